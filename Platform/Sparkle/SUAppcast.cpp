#include "Sparkle/SUAppcast.h"

#include "Foundation/StringTrimming.h"
#include "Foundation/XMLParser.h"

namespace Sparkle {

void SUAppcastReader::parse(const Foundation::Data& data)
{
    Foundation::XMLParser parser(data);
    parser.setDelegate(weak_from_this());
    parser.parse();
}

void SUAppcastReader::parserDidStartElement(Foundation::XMLParser&, const std::string& elementName,
                                            const std::optional<std::string>&,
                                            const std::optional<std::string>& qualifiedName,
                                            const std::map<std::string, std::string>& attributes)
{
    currentElement = qualifiedName.value_or(elementName);
    currentValue.clear();
    if (currentElement == "item") {
        openRelease = SUAppcastItem{};
    } else if (currentElement == "enclosure" && openRelease) {
        if (const auto url = attributes.find("url"); url != attributes.end())
            openRelease->fileURL = url->second;
    }
}

void SUAppcastReader::parserFoundCharacters(Foundation::XMLParser&, const std::string& string) { currentValue += string; }

void SUAppcastReader::parserDidEndElement(Foundation::XMLParser&, const std::string& elementName,
                                          const std::optional<std::string>&,
                                          const std::optional<std::string>& qualifiedName)
{
    const std::string text(Foundation::trimmingWhitespaceAndNewlines(currentValue));
    if (currentElement == "sparkle:shortVersionString") {
        versions.push_back(text);
        if (openRelease)
            openRelease->displayVersionString = text;
    } else if (openRelease && currentElement == "sparkle:version") {
        openRelease->versionString = text;
    } else if (openRelease && currentElement == "link") {
        openRelease->infoURL = text;
    }
    if (qualifiedName.value_or(elementName) == "item" && openRelease) {
        releases.push_back(*openRelease);
        openRelease.reset();
    }
}

} // namespace Sparkle
