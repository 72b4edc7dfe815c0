/*
 * Parses an XML property list into a PropertyListValue tree by handling the element callbacks of a
 * bounded XML reader. readPropertyList refuses oversized input before any parsing, then lets a
 * fresh PropertyListBuilder drive the reader over the whole text. The builder keeps a stack of
 * open containers. Start tags push a container or begin collecting scalar text. End tags turn the
 * collected text or the finished container into a value, then hand it to the container beneath or
 * make it the root. The first violation sets a failure flag and stops the reader, and callbacks
 * that still arrive then do nothing.
 */
#include "Foundation/PropertyListReader.h"

#include "Foundation/detail/BoundedXMLReader.h"

#include <charconv>
#include <vector>

namespace Foundation {
namespace {

// Builds values from expat's callbacks: open containers on a stack, scalar text gathered until
// its element closes. The first thing that does not fit a property list fails the whole read.
class PropertyListBuilder : public detail::BoundedXMLReader::Handler {
public:
    void startElement(const char* elementName, const char**) override
    {
        const std::string_view name = elementName;
        if (failed_) {
            return;
        }
        // collectingText_ is true only between a key or scalar start tag and its end tag, so any
        // element nested inside one is refused.
        if (collectingText_) {
            fail(); // scalars hold text only
        } else if (name == "plist") {
            // A plist tag is allowed once, as the outermost element: a second one, or one inside a
            // container or after the root value, fails.
            if (sawPlist_ || !containers_.empty() || root_) {
                fail();
            }
            sawPlist_ = true;
        } else if (name == "dict" || name == "array") {
            containers_.push_back({name == "dict", {}, {}, std::nullopt});
        } else if (name == "key") {
            // A key needs an open dictionary whose previous key already has its value, so two keys
            // in a row fail here.
            if (containers_.empty() || !containers_.back().isDictionary || containers_.back().pendingKey) {
                fail();
            }
            beginText();
        } else if (name == "string" || name == "integer" || name == "real" || name == "true" || name == "false") {
            beginText();
        } else {
            fail();
        }
    }

    void endElement(const char* elementName) override
    {
        const std::string_view name = elementName;
        if (failed_ || name == "plist") {
            return;
        }
        // The popped container's value goes to the container below it, or becomes the root when
        // none is left.
        if (name == "dict" || name == "array") {
            Container container = std::move(containers_.back());
            containers_.pop_back();
            if (container.pendingKey) {
                fail(); // a key without its value
            } else if (container.isDictionary) {
                deliver(PropertyListValue(std::move(container.dictionary)));
            } else {
                deliver(PropertyListValue(std::move(container.array)));
            }
            return;
        }
        collectingText_ = false;
        if (name == "key") {
            // The top of containers_ is a dictionary here, because startElement refused a key
            // anywhere else.
            containers_.back().pendingKey = std::move(text_);
        } else if (name == "string") {
            deliver(PropertyListValue(std::move(text_)));
        } else if (name == "integer") {
            deliverNumber<std::int64_t>();
        } else if (name == "real") {
            deliverNumber<double>();
        } else {
            // Only true and false reach this branch, since every other name was refused at its
            // start tag.
            deliver(PropertyListValue(name == "true"));
        }
    }

    void characters(std::string_view characters) override
    {
        if (collectingText_) {
            text_ += characters;
        }
    }

    // The document's value; nothing, and why in `refusal`, when it is none.
    std::optional<PropertyListValue> read(std::string_view xml, std::string& refusal)
    {
        // A failure reported by the reader, such as nesting too deep, is passed on in its own
        // words and takes precedence over the generic refusal.
        const bool wellFormed = reader_.parse(xml);
        if (!reader_.failure().empty()) {
            refusal = reader_.failure();
            return std::nullopt;
        }
        // The read also yields nothing when the XML is not well formed, a container is still open,
        // or the plist holds no value.
        if (!wellFormed || !containers_.empty() || !root_) {
            refusal = "it is no property list";
            return std::nullopt;
        }
        return std::move(root_);
    }

private:
    // One open dict or array: only the member matching isDictionary is filled, and pendingKey
    // holds a key read but not yet paired with a value.
    struct Container {
        bool isDictionary;
        PropertyListValue::Array array;
        PropertyListValue::Dictionary dictionary;
        std::optional<std::string> pendingKey;
    };

    void beginText()
    {
        collectingText_ = true;
        text_.clear();
    }

    template <class Number>
    void deliverNumber()
    {
        // Surrounding white space and one leading '+' are accepted, but from_chars must consume
        // the rest exactly. " +42 " gives 42, while "42x", "", an out-of-range integer, or "1.5"
        // inside <integer> (it stops at the '.') fail.
        std::string_view digits = text_;
        const auto first = digits.find_first_not_of(" \t\r\n");
        const auto last = digits.find_last_not_of(" \t\r\n");
        digits = first == std::string_view::npos ? std::string_view() : digits.substr(first, last - first + 1);
        if (!digits.empty() && digits.front() == '+') {
            digits.remove_prefix(1);
        }
        Number number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            fail();
            return;
        }
        deliver(PropertyListValue(number));
    }

    // Outside any container a value becomes the root, once. In an array it is appended. In a
    // dictionary it pairs with the pending key, and a repeated key replaces the earlier value.
    void deliver(PropertyListValue value)
    {
        if (containers_.empty()) {
            if (root_) {
                fail(); // one value per property list
            } else {
                root_ = std::move(value);
            }
            return;
        }
        Container& container = containers_.back();
        if (!container.isDictionary) {
            container.array.push_back(std::move(value));
        } else if (!container.pendingKey) {
            fail(); // a value without its key
        } else {
            container.dictionary.insert_or_assign(std::move(*container.pendingKey), std::move(value));
            container.pendingKey.reset();
        }
    }

    // Only the first failure stops the reader; later calls find failed_ already set.
    void fail()
    {
        if (!failed_) {
            failed_ = true;
            reader_.stop();
        }
    }

    detail::BoundedXMLReader reader_{*this};
    std::vector<Container> containers_;
    std::optional<PropertyListValue> root_;
    std::string text_;
    bool collectingText_ = false;
    bool sawPlist_ = false;
    bool failed_ = false;
};

} // namespace

std::optional<PropertyListValue> readPropertyList(std::string_view xml, std::string* refusal)
{
    std::string reason;
    std::optional<PropertyListValue> value;
    // The size check comes before parsing. With the limit 1 << 20, a text of 1,048,577 bytes is
    // refused without being read.
    if (xml.size() > maximumPropertyListSize) {
        reason = "it is larger than " + std::to_string(maximumPropertyListSize) + " bytes";
    } else {
        value = PropertyListBuilder().read(xml, reason);
    }
    // refusal is written only when no value came back, and it may be null.
    if (!value && refusal) {
        *refusal = std::move(reason);
    }
    return value;
}

} // namespace Foundation
