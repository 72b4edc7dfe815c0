#pragma once

#include "Foundation/Data.h"
#include "Foundation/XMLParser.h"
#include "Foundation/XMLParserDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sparkle {

// One release that a feed lists.
struct SUAppcastItem {
    std::string displayVersionString;   // its "sparkle:shortVersionString", "" when it has none
    std::string versionString;          // its "sparkle:version" (the build), "" when it has none
    std::optional<std::string> infoURL; // its "link": the release's page
    std::optional<std::string> fileURL; // its enclosure's "url": the download
};

// Reads an appcast feed (RSS with the update framework's elements): the releases it lists, and
// every "sparkle:shortVersionString" element's text in document order, inside a release or not.
// It reads versions from elements only, not from enclosure attributes. An element's text is what
// came since the last element started, trimmed of whitespace and newlines, taken when an element
// ends while the last one started was a version: so a version with markup nested in it is not
// taken. Malformed XML stops the reading; what was read before stays, but a release left open is
// dropped. A feed larger than URLSession::maximumBodySize, or one the XML parser refuses (it
// declares an entity or nests too deeply), is refused whole, with a line in the system log: the
// reader then lists nothing. readError() says which of these befell the feed. Create with
// std::make_shared; one feed per reader, on one thread.
class SUAppcastReader : public Foundation::XMLParserDelegate, public std::enable_shared_from_this<SUAppcastReader> {
public:
    void parse(const Foundation::Data& data);

    // The releases, in document order.
    const std::vector<SUAppcastItem>& items() const noexcept { return releases; }
    const std::vector<std::string>& shortVersionStrings() const noexcept { return versions; }
    // Why the feed was not read whole: refused (limitExceeded, for any of the reasons above) or
    // malformed, with the parser's description ("malformed XML at line 3: mismatched tag");
    // none when it was read to its end.
    const std::optional<Foundation::XMLParserError>& readError() const noexcept { return error; }

    void parserDidStartElement(Foundation::XMLParser& parser, const std::string& elementName,
                               const std::optional<std::string>& namespaceURI,
                               const std::optional<std::string>& qualifiedName,
                               const std::map<std::string, std::string>& attributes) override;
    void parserFoundCharacters(Foundation::XMLParser& parser, const std::string& string) override;
    void parserDidEndElement(Foundation::XMLParser& parser, const std::string& elementName,
                             const std::optional<std::string>& namespaceURI,
                             const std::optional<std::string>& qualifiedName) override;

private:
    std::vector<SUAppcastItem> releases;
    std::optional<SUAppcastItem> openRelease;
    std::vector<std::string> versions;
    std::string currentElement;
    std::string currentValue;
    std::optional<Foundation::XMLParserError> error;
};

} // namespace Sparkle
