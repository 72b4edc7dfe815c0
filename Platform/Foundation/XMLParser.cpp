/*
 * Runs a BoundedXMLReader over the parser's bytes, turns the reader's callbacks into delegate
 * calls, and records why a failed pass failed. DelegateForwarder adapts the reader's C-string
 * events to the delegate's string and map arguments and passes the parser itself along. parse()
 * maps the reader's limit flag to an error code.
 */
#include "Foundation/XMLParser.h"

#include "Foundation/detail/BoundedXMLReader.h"

#include <map>

namespace Foundation {
namespace {

// The public limit and the reader's must agree, so that the documented maximumDepth is the one
// enforced.
static_assert(XMLParser::maximumDepth == detail::BoundedXMLReader::maximumDepth);

// Passes what the reader finds on to the delegate, with the parser.
class DelegateForwarder : public detail::BoundedXMLReader::Handler {
public:
    DelegateForwarder(XMLParser& parser, XMLParserDelegate& delegate) : parser_(parser), delegate_(delegate) {}

    void startElement(const char* name, const char** attributes) override
    {
        std::map<std::string, std::string> attributeMap;
        // Attributes arrive as a null-terminated list of name and value pairs; emplace keeps the
        // first of any repeated name.
        for (const char** pair = attributes; pair[0] != nullptr; pair += 2) {
            attributeMap.emplace(pair[0], pair[1]);
        }
        delegate_.parserDidStartElement(parser_, name, std::nullopt, std::nullopt, attributeMap);
    }

    void endElement(const char* name) override { delegate_.parserDidEndElement(parser_, name, std::nullopt, std::nullopt); }

    void characters(std::string_view text) override { delegate_.parserFoundCharacters(parser_, std::string(text)); }

private:
    XMLParser& parser_;
    XMLParserDelegate& delegate_;
};

} // namespace

bool XMLParser::parse()
{
    // The delegate is kept alive for the whole pass.
    const std::shared_ptr<XMLParserDelegate> delegate = delegate_.lock();
    // With no live delegate, events go to a plain XMLParserDelegate, whose methods do nothing, so
    // the pass still checks the document.
    XMLParserDelegate silent;
    DelegateForwarder forwarder(*this, delegate ? *delegate : silent);
    detail::BoundedXMLReader reader(forwarder);
    if (reader.parse(std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()))) {
        // Clears an error from an earlier pass, so that parserError() describes only the last one.
        error_.reset();
        return true;
    }
    error_ = XMLParserError{reader.exceededLimit() ? XMLParserError::Code::limitExceeded : XMLParserError::Code::malformed,
                            reader.failure()};
    return false;
}

} // namespace Foundation
