#include "ZentropeExtension/Editor/SimpleSparklerChecker.h"

#include <gtest/gtest.h>

namespace {

std::string feedListing(std::initializer_list<std::string_view> versionElements)
{
    std::string feed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="https://zentrope.example/xml-namespaces"><channel><title>Zentrope</title>)";
    for (std::string_view element : versionElements) {
        feed += "<item><title>Release</title>";
        feed += element;
        feed += R"(<enclosure url="https://zentrope.example/Zentrope.zip" length="1"/></item>)";
    }
    return feed + "</channel></rss>";
}

std::string version(std::string_view text)
{
    return "<sparkle:shortVersionString>" + std::string(text) + "</sparkle:shortVersionString>";
}

} // namespace

TEST(SimpleSparklerChecker, picksTheFirstVersionOfGreatestWeight)
{
    struct Case {
        const char* name;
        std::string feed;
        std::optional<std::string> latest;
    };
    const Case cases[] = {
        {"newest in the middle", feedListing({version("1.2.0"), version("1.3.0"), version("1.1.0")}), "1.3.0"},
        {"first of equal weight", feedListing({version("1.10"), version("1.9.100")}), "1.10"},
        {"trimmed", feedListing({version("\n    2.0\t\n  ")}), "2.0"},
        {"no versions", feedListing({}), std::nullopt},
        {"other elements and attributes only",
         feedListing({"<sparkle:version>9.0</sparkle:version>", "<sparkle:ShortVersionString>9.0</sparkle:ShortVersionString>",
                      "<other:shortVersionString>9.0</other:shortVersionString>",
                      R"(<enclosure sparkle:shortVersionString="9.0"/>)"}),
         std::nullopt},
        {"nested markup", feedListing({version("9.<b>0</b>")}), std::nullopt},
        {"malformed after a version", feedListing({version("2.0"), "<broken>", version("3.0")}), "2.0"},
        {"not XML", "version: 3.0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checker = std::make_shared<SimpleSparklerChecker>();
        checker->parse(Foundation::Data(c.feed.begin(), c.feed.end()));
        EXPECT_EQ(checker->latestVersion(), c.latest);
    }
}
