/*
 * Builds release items from a feed through XMLParser callbacks. Starting an item opens a release,
 * a read element's text gathers in currentValue, and ending an element stores the trimmed text
 * into the open release, which is appended when its item ends. Oversized data is refused before
 * parsing, and a limit error during parsing discards everything read.
 */
#include "Sparkle/SUAppcast.h"

#include "Foundation/StringTrimming.h"
#include "Foundation/SystemLog.h"
#include "Foundation/URLSession.h"

namespace Sparkle {

namespace {

// The elements whose text the reader takes.
bool isReadElement(const std::string& name)
{
    return name == "sparkle:shortVersionString" || name == "sparkle:version" || name == "link";
}

} // namespace

void SUAppcastReader::parse(const Foundation::Data& data)
{
    // This check runs before any parsing, so an oversized feed yields no releases and a
    // limitExceeded error.
    if (data.size() > Foundation::URLSession::maximumBodySize) {
        error = Foundation::XMLParserError{Foundation::XMLParserError::Code::limitExceeded,
                                           "it is larger than " + std::to_string(Foundation::URLSession::maximumBodySize) + " bytes"};
        Foundation::systemLog("The update feed is refused: %@", {error->description});
        return;
    }
    Foundation::XMLParser parser(data);
    // The parser gets a weak reference, so the reader must be held by a shared_ptr for
    // weak_from_this to give it a live delegate.
    parser.setDelegate(weak_from_this());
    if (parser.parse())
        return;
    error = parser.parserError();
    // Other parse errors keep what was read, while a limit error clears it.
    if (error->code == Foundation::XMLParserError::Code::limitExceeded) {
        releases.clear();
        openRelease.reset();
        versions.clear();
        Foundation::systemLog("The update feed is refused: %@", {error->description});
    }
}

void SUAppcastReader::parserDidStartElement(Foundation::XMLParser&, const std::string& elementName,
                                            const std::optional<std::string>&,
                                            const std::optional<std::string>& qualifiedName,
                                            const std::map<std::string, std::string>& attributes)
{
    // The qualified name is preferred, so namespaced elements such as sparkle:version match with
    // their prefix.
    currentElement = qualifiedName.value_or(elementName);
    currentValue.clear();
    if (currentElement == "item") {
        // A new item replaces any item still open, dropping it unsaved.
        openRelease = SUAppcastItem{};
    } else if (currentElement == "enclosure" && openRelease) {
        // The enclosure's url attribute becomes the open release's download address; an enclosure
        // outside an item is ignored.
        if (const auto url = attributes.find("url"); url != attributes.end())
            openRelease->fileURL = url->second;
    }
}

void SUAppcastReader::parserFoundCharacters(Foundation::XMLParser&, const std::string& string)
{
    // Other elements' text is never read, so it is not kept.
    if (isReadElement(currentElement))
        currentValue += string;
}

void SUAppcastReader::parserDidEndElement(Foundation::XMLParser&, const std::string& elementName,
                                          const std::optional<std::string>&,
                                          const std::optional<std::string>& qualifiedName)
{
    const std::string text(Foundation::trimmingWhitespaceAndNewlines(currentValue));
    // Short versions are collected in versions even outside an item, while the other elements are
    // stored only into an open release.
    if (currentElement == "sparkle:shortVersionString") {
        versions.push_back(text);
        if (openRelease)
            openRelease->displayVersionString = text;
    } else if (openRelease && currentElement == "sparkle:version") {
        openRelease->versionString = text;
    } else if (openRelease && currentElement == "link") {
        openRelease->infoURL = text;
    }
    // Ending an item with no open release adds nothing.
    if (qualifiedName.value_or(elementName) == "item" && openRelease) {
        releases.push_back(*openRelease);
        openRelease.reset();
    }
}

} // namespace Sparkle
