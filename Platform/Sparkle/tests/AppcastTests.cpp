/*
 * Tests the feed reader on ordinary, nested, malformed and refused feeds, the version comparator
 * on paired cases both ways round, and the updater's choice of the newest release and its
 * newer-than-installed rule. Each feed goes through read(); refusals are also checked against the
 * system log through a temporary sink.
 */
#include "Sparkle/SPUUpdater.h"
#include "Sparkle/SUAppcast.h"
#include "Sparkle/SUStandardVersionComparator.h"

#include "Foundation/SystemLog.h"
#include "Foundation/URLSession.h"
#include "Foundation/XMLParser.h"

#include <gtest/gtest.h>

using namespace Sparkle;

namespace {

// A fresh reader per feed, made with make_shared as the reader requires, given the feed's bytes
// unchanged.
std::shared_ptr<SUAppcastReader> read(const std::string& feed)
{
    auto reader = std::make_shared<SUAppcastReader>();
    reader->parse(Foundation::Data(feed.begin(), feed.end()));
    return reader;
}

} // namespace

TEST(Appcast, readsEachReleaseWithItsVersionsPageAndDownload)
{
    // Versions carry whitespace and newlines around them to show trimming. The channel's own link
    // is set on neither release, as items[1] having no page shows. A version also sits outside any
    // release.
    const auto reader = read(R"(<?xml version="1.0"?>
<rss xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle"><channel>
  <link>https://zentrope.example/</link>
  <item><title>1.3</title>
    <sparkle:version> 7 </sparkle:version>
    <sparkle:shortVersionString>
      1.3.0
    </sparkle:shortVersionString>
    <link>https://zentrope.example/release/1.3.0</link>
    <enclosure url="https://zentrope.example/Zentrope-1.3.0.zip" length="1"/>
  </item>
  <item><sparkle:shortVersionString>1.2.0</sparkle:shortVersionString></item>
  <sparkle:shortVersionString>9.9</sparkle:shortVersionString>
</channel></rss>)");

    ASSERT_EQ(reader->items().size(), 2u);
    const SUAppcastItem& first = reader->items()[0];
    EXPECT_EQ(first.displayVersionString, "1.3.0");
    EXPECT_EQ(first.versionString, "7");
    EXPECT_EQ(first.infoURL, "https://zentrope.example/release/1.3.0");
    EXPECT_EQ(first.fileURL, "https://zentrope.example/Zentrope-1.3.0.zip");
    EXPECT_EQ(reader->items()[1].displayVersionString, "1.2.0");
    EXPECT_EQ(reader->items()[1].infoURL, std::nullopt);
    // Every version element in document order, one outside a release too; a version that is the
    // last element started is read again at each end that follows it.
    EXPECT_EQ(reader->shortVersionStrings(), (std::vector<std::string>{"1.3.0", "1.2.0", "1.2.0", "9.9", "9.9", "9.9"}));
}

TEST(Appcast, nestedMarkupAndMalformedDocumentsKeepWhatWasReadBefore)
{
    // "9." is followed by the start of <b>, so the last element started is no longer the version
    // when the version ends: nothing is taken, neither in the list nor in the release.
    const auto nested = read("<rss><item><sparkle:shortVersionString>9.<b>0</b></sparkle:shortVersionString></item></rss>");
    EXPECT_TRUE(nested->shortVersionStrings().empty());
    ASSERT_EQ(nested->items().size(), 1u);
    EXPECT_EQ(nested->items()[0].displayVersionString, "");

    // <broken> is never closed, so </item> is a mismatched tag. The second release is still open
    // then and is dropped, but its "3.0" was already taken when its version ended.
    const auto broken = read("<rss><item><sparkle:shortVersionString>2.0</sparkle:shortVersionString><enclosure/></item>"
                             "<item><sparkle:shortVersionString>3.0</sparkle:shortVersionString><broken></item>");
    EXPECT_EQ(broken->shortVersionStrings(), (std::vector<std::string>{"2.0", "3.0"}));
    ASSERT_EQ(broken->items().size(), 1u) << "the release left open is dropped";
    EXPECT_EQ(broken->items()[0].displayVersionString, "2.0");

    EXPECT_TRUE(read("not XML at all")->items().empty());
    // Two separate readers: the broken feed above and a text that is not XML at all. Each keeps
    // the parser's malformed description.
    for (const auto& [reader, description] : {std::pair{broken, "malformed XML at line 1: mismatched tag"},
                                               std::pair{read("not XML at all"), "malformed XML at line 1: syntax error"}}) {
        ASSERT_TRUE(reader->readError());
        EXPECT_EQ(reader->readError()->code, Foundation::XMLParserError::Code::malformed);
        EXPECT_EQ(reader->readError()->description, description);
    }
    // The nested markup is valid XML, so that reader has no error.
    EXPECT_FALSE(nested->readError()) << "read to its end";
}

TEST(Appcast, aFeedTooLargeTooDeepOrDeclaringEntitiesIsRefusedWholeWithALogLine)
{
    const std::string release = "<item><sparkle:shortVersionString>2.0</sparkle:shortVersionString></item>";
    // "<rss>" plus maximumDepth - 1 "<x>" opens exactly maximumDepth levels; the refused case adds
    // one more. Left unclosed, deep itself ends malformed.
    std::string deep = "<rss>" + release;
    for (int i = 1; i < Foundation::XMLParser::maximumDepth; ++i)
        deep += "<x>";
    // The first feed goes over URLSession::maximumBodySize through its comment alone. Each case
    // pairs a feed with the one log line it must cause.
    const std::pair<std::string, std::string> refused[] = {
        {"<rss>" + release + "<!--" + std::string(Foundation::URLSession::maximumBodySize, '-') + "--></rss>",
         "The update feed is refused: it is larger than 1048576 bytes"},
        {deep + "<x>", "The update feed is refused: it nests elements deeper than 64"},
        {R"(<!DOCTYPE rss [<!ENTITY v "3.0">]><rss><item><sparkle:shortVersionString>&v;</sparkle:shortVersionString></item></rss>)",
         "The update feed is refused: it declares an entity, and entities are not expanded"},
    };
    for (const auto& [feed, line] : refused) {
        SCOPED_TRACE(line);
        std::vector<std::string> log;
        // setSystemLogSink returns the sink it replaces. That sink is put back right after the
        // read, so only the reader's lines are caught.
        const auto previous = Foundation::setSystemLogSink([&log](std::string_view message) { log.emplace_back(message); });
        const auto reader = read(feed);
        Foundation::setSystemLogSink(previous);
        EXPECT_TRUE(reader->items().empty());
        EXPECT_TRUE(reader->shortVersionStrings().empty());
        EXPECT_EQ(log, std::vector<std::string>{line});
        ASSERT_TRUE(reader->readError());
        EXPECT_EQ(reader->readError()->code, Foundation::XMLParserError::Code::limitExceeded);
        // The error's description is the log line without its prefix.
        EXPECT_EQ("The update feed is refused: " + reader->readError()->description, line);
    }

    // The release closes before the run of <x> starts, so it is listed even though the document
    // never ends.
    const auto deepest = read(deep);
    EXPECT_EQ(deepest->items().size(), 1u) << "64 levels, then malformed: what was read stays";
}

TEST(Appcast, versionsCompareByTheirNumbersPartByPart)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1}, {"2", "2.0.0", 0}, {"1.2.3", "1.3", -1}, {"1.0b2", "1.0", 0},
        {"", "0", 0},       {"10", "9.99", 1}, {"99999999999999999999999", "1", 1}, {"1.0.1", "1.0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int order = SUStandardVersionComparator::compareVersion(c.a, c.b);
        // Only the sign of compareVersion is promised, so it is folded to -1, 0 or 1 first; the
        // reverse call checks that the order flips. "99999999999999999999999" saturates and still
        // comes after 1.
        EXPECT_EQ((order > 0) - (order < 0), c.order);
        const int reverse = SUStandardVersionComparator::compareVersion(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.order);
    }
}

TEST(Appcast, theNewestReleaseIsPickedAndComparedWithTheInstalledVersions)
{
    // Two releases share 1.10.0, with builds 9 and 12. 1.9.9 has the highest build but an older
    // version, and one release has no versions at all.
    const std::vector<SUAppcastItem> releases = {
        {"1.2.0", "5", {}, {}}, {"1.10.0", "9", "https://a.example/", {}}, {"", "", "https://none.example/", {}},
        {"1.10.0", "12", "https://b.example/", {}}, {"1.9.9", "40", {}, {}},
    };
    const auto newest = SPUUpdater::newestRelease(releases);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->infoURL, "https://b.example/") << "the later build of the newest version";
    // A list whose only release has no version gives no newest release.
    EXPECT_FALSE(SPUUpdater::newestRelease({{"", "", "https://none.example/", {}}}));

    struct Case {
        const char* name;
        SUAppcastItem release;
        const char* shortVersion;
        const char* version;
        bool newer;
    };
    // The cases fix the rule. Short versions decide first, compared part by part. Builds decide
    // only when the short versions are equal. A release without a short version goes by its build,
    // and an installed version that is unknown makes any release newer.
    const Case cases[] = {
        {"later version", {"1.3.0", "", {}, {}}, "1.2.0", "7", true},
        {"same version", {"1.2.0", "7", {}, {}}, "1.2.0", "7", false},
        {"same version, later build", {"1.2.0", "8", {}, {}}, "1.2.0", "7", true},
        {"earlier version, later build", {"1.1.0", "99", {}, {}}, "1.2.0", "7", false},
        {"installed version unknown", {"0.1", "", {}, {}}, "", "", true},
        {"builds only", {"", "8", {}, {}}, "1.2.0", "7", true},
        {"a part more than the installed version", {"1.0.1", "", {}, {}}, "1.0", "", true},
        {"a part fewer than the installed version", {"1.0", "", {}, {}}, "1.0.1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SPUUpdater::isNewer(c.release, c.shortVersion, c.version), c.newer);
    }
}
