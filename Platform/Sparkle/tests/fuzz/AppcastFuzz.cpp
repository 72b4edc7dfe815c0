// Update feeds as a server may send them, to the reader the updater and the editor's check share:
// what it lists is then compared, and offered to the user, without ever opening anything but a
// web address.
#include "Sparkle/SPUStandardUserDriver.h"
#include "Sparkle/SPUUpdater.h"
#include "Sparkle/SUAppcast.h"
#include "Sparkle/SUStandardVersionComparator.h"

#include "AppKit/NSAlert.h"
#include "AppKit/NSWorkspace.h"
#include "Foundation/SystemLog.h"
#include "Foundation/URLSession.h"

#include "fuzz/FuzzTarget.h"

#include <algorithm>

namespace {

using namespace Sparkle;

int sign(int order) { return (order > 0) - (order < 0); }

// No release is newer than its own version, and of two releases at most one is newer than the
// other. A release with a short version against an installed version without one stands apart:
// a host that does not know its version is offered any release.
void requireNewerIsAnOrder(const std::vector<SUAppcastItem>& releases)
{
    // The first few releases, so that a long feed stays quick to check.
    const std::size_t checked = std::min<std::size_t>(releases.size(), 16);
    for (std::size_t i = 0; i < checked; ++i) {
        const SUAppcastItem& a = releases[i];
        Fuzz::require(!SPUUpdater::isNewer(a, a.displayVersionString, a.versionString), "no version is newer than itself");
        for (std::size_t j = i + 1; j < checked; ++j) {
            const SUAppcastItem& b = releases[j];
            if (a.displayVersionString.empty() != b.displayVersionString.empty())
                continue;
            Fuzz::require(!(SPUUpdater::isNewer(a, b.displayVersionString, b.versionString)
                            && SPUUpdater::isNewer(b, a.displayVersionString, a.versionString)),
                          "of two versions at most one is newer");
        }
    }
}

// Whether the reader has written a refusal to the log since the last input.
bool refusalLogged = false;

Fuzz::Outcome readFeed(Fuzz::Input input)
{
    // The user always takes the first button; any address opened is checked, never opened.
    static const bool screenStandsIn = [] {
        AppKit::NSAlert::setModalRunner([](const AppKit::NSAlert&) { return AppKit::NSAlertFirstButtonReturn; });
        AppKit::NSWorkspace::shared().setURLOpenerForTesting([](const Foundation::URL& url) {
            std::string lowered = url.scheme().value_or("");
            for (char& c : lowered)
                c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
            Fuzz::require(lowered == "http" || lowered == "https", "only a web address from the feed is opened");
            return true;
        });
        Foundation::setSystemLogSink([](std::string_view line) { refusalLogged |= line.starts_with("The update feed is refused: "); });
        return true;
    }();
    (void)screenStandsIn;
    refusalLogged = false;

    const auto reader = std::make_shared<SUAppcastReader>();
    reader->parse(Foundation::Data(input.begin(), input.end()));
    const std::vector<SUAppcastItem>& releases = reader->items();
    if (refusalLogged)
        Fuzz::require(releases.empty() && reader->shortVersionStrings().empty(), "a refused feed lists nothing");
    if (releases.empty() && reader->shortVersionStrings().empty())
        return Fuzz::Outcome::refused;
    Fuzz::require(input.size() <= Foundation::URLSession::maximumBodySize, "a feed past the body cap is refused");

    if (const std::optional<SUAppcastItem> newest = SPUUpdater::newestRelease(releases)) {
        for (const SUAppcastItem& release : releases) {
            const std::string& a = release.displayVersionString;
            const std::string& b = newest->displayVersionString;
            Fuzz::require(sign(SUStandardVersionComparator::compareVersion(a, b)) ==
                              -sign(SUStandardVersionComparator::compareVersion(b, a)),
                          "versions compare the same both ways round");
        }
        requireNewerIsAnOrder(releases);
        SPUStandardUserDriver("Zentrope", "1.2.0", "7").showUpdateFound(*newest);
    }
    return Fuzz::Outcome::accepted;
}

} // namespace

const Fuzz::Target Fuzz::target{
    .name = "appcast",
    .run = readFeed,
    .tokens = {"<rss>", "</rss>", "<channel>", "</channel>", "<item>", "</item>", "<sparkle:shortVersionString>",
               "</sparkle:shortVersionString>", "<sparkle:version>", "</sparkle:version>", "<link>", "</link>",
               "<enclosure url=\"https://zentrope.example/Zentrope.zip\"/>", "<enclosure url=\"file:///bin/sh\"/>",
               "<link>file:///usr/bin/xterm</link>", "<link>javascript:alert(1)</link>", "<link>HTTPS://a.example/</link>",
               "<title>", "</title>", "<description><![CDATA[<p>notes</p>]]></description>", "<x>", "</x>", "<![CDATA[",
               "]]>", "<!--", "-->", "&amp;", "&#0;", "&#x10FFFF;", "&e;", "&f;", "%p;",
               "<!DOCTYPE rss [<!ENTITY e \"eeeeeeeeeeeeeeee\">]>",
               "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">",
               "<!DOCTYPE rss [<!ENTITY e SYSTEM \"file:///dev/zero\">]>",
               "<!DOCTYPE rss [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
               "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", "\xef\xbb\xbf", "\xff\xfe", " sparkle:version=\"9\"",
               "1.2.3", "99999999999999999999999", "1..2", ".", "1.0b2", "-1", "\xc3\xa9"},
    .maximumInputSize = 64 * 1024,
    .minimumAcceptedShare = 0.05,
};
