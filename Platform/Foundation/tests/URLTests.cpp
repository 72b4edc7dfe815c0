#include "Foundation/URL.h"

#include <gtest/gtest.h>

using Foundation::URL;

namespace {

struct URLCase {
    const char* text;
    bool valid;
    std::optional<std::string> scheme;
    std::optional<std::string> host;
};

} // namespace

TEST(URL, splitsSchemeAndHostAndRefusesTextThatIsNoURL)
{
    const URLCase cases[] = {
        {"https://updates.zentrope.example/zentrope/zentrope.xml", true, "https", "updates.zentrope.example"},
        {"zentrope://openAndUpdate", true, "zentrope", "openAndUpdate"},
        {"http://user:secret@127.0.0.1:8080/feed?x=1#top", true, "http", "127.0.0.1"},
        {"http://[::1]:8080/", true, "http", "[::1]"},
        {"file:///tmp/feed.xml", true, "file", std::nullopt},
        {"mailto:someone@zentrope.example", true, "mailto", std::nullopt},
        {"relative/path%20with%2Fescapes", true, std::nullopt, std::nullopt},
        {"1http://x", true, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"https://zentrope.example/a b", false, std::nullopt, std::nullopt},
        {"https://zentrope.example/\n", false, std::nullopt, std::nullopt},
        {"https://zentrope.example/100%", false, std::nullopt, std::nullopt},
        {"https://zentrope.example/%4g", false, std::nullopt, std::nullopt},
        {"https://zentrope.example/\"quoted\"", false, std::nullopt, std::nullopt},
    };
    for (const URLCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<URL> url = URL::withString(c.text);
        ASSERT_EQ(url.has_value(), c.valid);
        if (url) {
            EXPECT_EQ(url->absoluteString(), c.text);
            EXPECT_EQ(url->scheme(), c.scheme);
            EXPECT_EQ(url->host(), c.host);
        }
    }
}

TEST(URL, standardizingResolvesDotsAndKeepsWhatTheURLMeans)
{
    const std::pair<const char*, const char*> cases[] = {
        {"file:///a/./b/../c", "file:///a/c"},
        {"https://h.example/a/../../b?x=../y#z", "https://h.example/b?x=../y#z"},
        {"a/b/../c/", "a/c/"},
        {"ntro/../pe://openAndUpdate", "./pe:/openAndUpdate"},
        {"./b:c", "./b:c"},
    };
    for (const auto& [text, standardized] : cases) {
        SCOPED_TRACE(text);
        const URL url = URL::withString(text)->standardized();
        EXPECT_EQ(url.absoluteString(), standardized);
        EXPECT_EQ(url.scheme(), URL::withString(text)->scheme());
    }
}
