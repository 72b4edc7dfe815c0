/*
 * Tests that SimpleSparklerChecker reports the first shortVersionString of greatest weight. The
 * checker trims whitespace around a version and ignores other elements, other namespaces,
 * attributes and versions holding markup. Versions read before the XML breaks are kept, and text
 * that is not XML yields no version.
 */
#include "ZentropeExtension/Editor/SimpleSparklerChecker.h"

#include "support/UpdateFeeds.h"

#include <gtest/gtest.h>

using namespace Zentrope;

TEST(SimpleSparklerChecker, picksTheFirstVersionOfGreatestWeight)
{
    struct Case {
        const char* name;
        std::string feed;
        std::optional<std::string> latest;
    };
    const Case cases[] = {
        {"newest in the middle", feedListing({"1.2.0", "1.3.0", "1.1.0"}), "1.3.0"},
        {"first of equal weight", feedListing({"1.10", "1.9.100"}), "1.10"},
        {"trimmed", feedListing({"\n    2.0\t\n  "}), "2.0"},
        {"no versions", feedListing({}), std::nullopt},
        {"other elements and attributes only",
         feedWithItems({"<sparkle:version>9.0</sparkle:version>",
                        "<sparkle:ShortVersionString>9.0</sparkle:ShortVersionString>",
                        "<other:shortVersionString>9.0</other:shortVersionString>",
                        R"(<enclosure sparkle:shortVersionString="9.0"/>)"}),
         std::nullopt},
        {"nested markup", feedWithItems({versionElement("9.<b>0</b>")}), std::nullopt},
        {"malformed after a version", feedWithItems({versionElement("2.0"), "<broken>", versionElement("3.0")}), "2.0"},
        {"not XML", "version: 3.0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh checker for each case, so no latest version carries over from an earlier feed.
        const auto checker = std::make_shared<SimpleSparklerChecker>();
        checker->parse(Foundation::Data(c.feed.begin(), c.feed.end()));
        EXPECT_EQ(checker->latestVersion(), c.latest);
    }
}
