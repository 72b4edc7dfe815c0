#include "Foundation/URLError.h"
#include "Foundation/URLSession.h"
#include "Foundation/testing/LocalHTTPServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Foundation::LocalHTTPServer;
using Foundation::URL;
using Foundation::URLError;
using Foundation::URLSession;

namespace {

std::string load(const std::string& address)
{
    const Foundation::Data body = URLSession::shared().data(*URL::withString(address));
    return {body.begin(), body.end()};
}

URLError::Code failureOf(const std::string& address)
{
    try {
        load(address);
    } catch (const URLError& error) {
        return error.code();
    }
    ADD_FAILURE() << address << " loaded";
    return URLError::Code::unknown;
}

} // namespace

TEST(URLSession, loadsAServedBodyWhateverItsStatus)
{
    for (const int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        const LocalHTTPServer server("<rss>feed</rss>", status);

        EXPECT_EQ(load(server.url("/zentrope/zentrope.xml")), "<rss>feed</rss>");
        EXPECT_EQ(server.requestCount(), 1);
    }
}

TEST(URLSession, loadsAFileURL)
{
    const fs::path file = fs::temp_directory_path() / ("URLSessionTests-" + std::to_string(getpid()) + ".xml");
    std::ofstream(file) << "<rss/>";

    EXPECT_EQ(load("file://" + file.string()), "<rss/>");
    fs::remove(file);
    EXPECT_EQ(failureOf("file://" + file.string()), URLError::Code::fileDoesNotExist);
}

TEST(URLSession, takesABodyUpToItsLimitAndRefusesALargerOneHoweverItEnds)
{
    using BodyEnd = LocalHTTPServer::BodyEnd;
    for (const BodyEnd bodyEnd : {BodyEnd::announcedLength, BodyEnd::connectionClose}) {
        SCOPED_TRACE(bodyEnd == BodyEnd::announcedLength ? "announced length" : "until close");
        const LocalHTTPServer fits(std::string(URLSession::maximumBodySize, 'x'), 200, bodyEnd);
        const LocalHTTPServer tooLarge(std::string(URLSession::maximumBodySize + 1, 'x'), 200, bodyEnd);

        EXPECT_EQ(load(fits.url("/")).size(), URLSession::maximumBodySize);
        EXPECT_EQ(failureOf(tooLarge.url("/")), URLError::Code::dataLengthExceedsMaximum);
    }
}

TEST(URLSession, throwsForAnAddressItCannotLoad)
{
    EXPECT_EQ(failureOf(LocalHTTPServer::unreachableURL()), URLError::Code::cannotConnectToHost);
    EXPECT_EQ(failureOf("zentrope://openAndUpdate"), URLError::Code::unsupportedURL);
    EXPECT_EQ(failureOf("ftp://127.0.0.1/feed.xml"), URLError::Code::unsupportedURL);
}
