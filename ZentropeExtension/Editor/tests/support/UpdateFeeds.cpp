/*
 * Builds update-feed text for tests. Each item is wrapped in a release with a title and an
 * enclosure, inside an RSS channel that declares the sparkle namespace.
 */
#include "UpdateFeeds.h"

namespace Zentrope {

std::string feedWithItems(const std::vector<std::string>& items)
{
    std::string feed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="https://zentrope.example/xml-namespaces"><channel><title>Zentrope</title>)";
    for (const std::string& item : items) {
        // The item is inserted unescaped, so a test can place malformed markup such as "<broken>"
        // inside a release.
        feed += "<item><title>Zentrope</title>" + item;
        feed += R"(<enclosure url="https://zentrope.example/Zentrope.zip" length="1"/></item>)";
    }
    return feed + "</channel></rss>\n";
}

std::string versionElement(std::string_view version)
{
    return "<sparkle:shortVersionString>" + std::string(version) + "</sparkle:shortVersionString>";
}

std::string feedListing(std::initializer_list<std::string_view> versions)
{
    std::vector<std::string> items;
    for (std::string_view version : versions) {
        // One release for each version, in the order given, so tests control which version comes
        // first.
        items.push_back(versionElement(version));
    }
    return feedWithItems(items);
}

} // namespace Zentrope
