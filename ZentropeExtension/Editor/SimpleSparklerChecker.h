#pragma once

#include "Foundation/Data.h"
#include "Foundation/XMLParserDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Collects the versions that an appcast feed lists in its "sparkle:shortVersionString" elements
// and picks the newest. Create with std::make_shared; one check uses one checker, on one thread.
class SimpleSparklerChecker : public Foundation::XMLParserDelegate,
                              public std::enable_shared_from_this<SimpleSparklerChecker> {
public:
    // Reads the feed, collecting its versions in document order. Malformed XML stops the reading;
    // the versions collected until then stay.
    void parse(const Foundation::Data& data);

    // The version of greatest weight (convertVersionToWeight), the earliest of those that tie;
    // nothing when the feed listed none.
    std::optional<std::string> latestVersion() const;

    void parserDidStartElement(Foundation::XMLParser& parser, const std::string& elementName,
                               const std::optional<std::string>& namespaceURI,
                               const std::optional<std::string>& qualifiedName,
                               const std::map<std::string, std::string>& attributes) override;
    void parserFoundCharacters(Foundation::XMLParser& parser, const std::string& string) override;
    // Takes the text collected since the last element start when that element was a version,
    // whatever element ends now.
    void parserDidEndElement(Foundation::XMLParser& parser, const std::string& elementName,
                             const std::optional<std::string>& namespaceURI,
                             const std::optional<std::string>& qualifiedName) override;

private:
    std::vector<std::string> versions_;
    std::string currentElement_;
    std::string currentValue_;
};
