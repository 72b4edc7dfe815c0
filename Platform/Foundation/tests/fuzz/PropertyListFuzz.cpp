// Property lists as the bundles' Info.plist files hold them: the reader either gives a value
// within its limits or says why it gives none.
#include "Foundation/PropertyListReader.h"
#include "Foundation/XMLParser.h"

#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace {

using Foundation::PropertyListValue;

// The levels of arrays and dictionaries, counting the value itself.
int depthOf(const PropertyListValue& value)
{
    // depthOf counts nesting: a scalar gives 1, an array holding a scalar gives 2, and an empty
    // dictionary gives 1.
    int deepest = 0;
    if (const auto* array = value.array()) {
        for (const PropertyListValue& element : *array)
            deepest = std::max(deepest, depthOf(element));
    } else if (const auto* dictionary = value.dictionary()) {
        for (const auto& [key, element] : *dictionary)
            deepest = std::max(deepest, depthOf(element));
    }
    return deepest + 1;
}

Fuzz::Outcome readPropertyList(Fuzz::Input input)
{
    // The fuzz bytes are viewed as text without copying; they may hold NULs or bytes that are not
    // UTF-8.
    const std::string_view xml(reinterpret_cast<const char*>(input.data()), input.size());
    std::string refusal;
    // refusal is filled in only when no value comes back.
    const std::optional<PropertyListValue> value = Foundation::readPropertyList(xml, &refusal);
    if (!value) {
        // An empty reason together with no value breaks the contract.
        Fuzz::require(!refusal.empty(), "a property list given nothing for is refused with a reason");
        return Fuzz::Outcome::refused;
    }
    // The size limit is checked only for accepted input: anything larger must have been refused
    // above.
    Fuzz::require(xml.size() <= Foundation::maximumPropertyListSize, "a property list past the size limit is refused");
    // The <plist> element holds the value: it lies one level below the limit at most.
    Fuzz::require(depthOf(*value) < Foundation::XMLParser::maximumDepth, "a property list past the depth limit is refused");
    // Requires equality to hold for every accepted value, including reals read from tokens such as
    // nan or inf.
    Fuzz::require(*value == *value, "a value equals itself");
    return Fuzz::Outcome::accepted;
}

} // namespace

// The tokens seed mutations with plist tags, comments, CDATA, character references, DOCTYPE and
// entity forms, encoding declarations, raw byte sequences and integer and real edge values. Inputs
// are capped at 64 KiB, and minimumAcceptedShare is set to 0.02.
const Fuzz::Target Fuzz::target{
    .name = "property-list",
    .run = readPropertyList,
    .tokens = {"<plist>", "</plist>", "<dict>", "</dict>", "<array>", "</array>", "<key>", "</key>", "<key>k</key>",
               "<string>", "</string>", "<integer>", "</integer>", "<real>", "</real>", "<true/>", "<false/>",
               "<data>AAAA</data>", "<dict/>", "<array/>", "<string/>", "<![CDATA[", "]]>", "<!--", "-->", "&amp;",
               "&lt;", "&#0;", "&#x10FFFF;", "&#xD800;", "&e;", "&f;", "%p;",
               "<!DOCTYPE plist [<!ENTITY e \"eeeeeeeeeeeeeeee\">]>",
               "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">",
               "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///dev/zero\">]>",
               "<!DOCTYPE plist [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]>",
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://localhost/PropertyList-1.0.dtd\">",
               "<!ATTLIST dict version CDATA \"1.0\">", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<?xml version=\"1.0\" standalone=\"yes\"?>",
               "\xef\xbb\xbf", "\xff\xfe", "\xc3\xa9", "\xf4\x90\x80\x80", " xmlns:x=\"urn:x\" x:a=\"b\"",
               "-9223372036854775809", "9223372036854775807", "1e400", "0x1p3", "+", "-", "nan", "inf"},
    .maximumInputSize = 64 * 1024,
    .minimumAcceptedShare = 0.02,
};
