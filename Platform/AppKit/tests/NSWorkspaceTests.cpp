#include "AppKit/NSWorkspace.h"
#include "testing/PollUntil.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using AppKit::NSWorkspace;

namespace {

// Sets PATH for as long as the object lives.
class SearchPath {
public:
    explicit SearchPath(const fs::path& folder) : saved_(std::getenv("PATH")) { setenv("PATH", folder.c_str(), 1); }
    ~SearchPath() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

// The lines of the file once it exists (waiting up to 30 seconds, for a sanitizer build on a busy
// machine).
std::vector<std::string> linesOnceWritten(const fs::path& file)
{
    EXPECT_TRUE(Testing::pollUntil([&] { return fs::exists(file); }, 30)) << file << " was not written";
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(NSWorkspace, handsTheURLToTheDesktopsOpenerAsOneArgument)
{
    const Testing::TemporaryFolder folder;
    fs::create_directories(folder / "bin");
    const fs::path opened = folder / "opened";
    // Stands in for the desktop's opener: writes its arguments, one a line, into `opened`.
    std::ofstream(folder / "bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << opened.string()
                                          << ".part'\nexec /bin/mv '" << opened.string() << ".part' '"
                                          << opened.string() << "'\n";
    fs::permissions(folder / "bin/xdg-open", fs::perms::owner_all);
    const std::string address = "https://zentrope.example/a?b=c&d='e'#f";

    {
        const SearchPath path(folder / "bin");
        EXPECT_TRUE(NSWorkspace::shared().open(*Foundation::URL::withString(address)));
    }
    EXPECT_EQ(linesOnceWritten(opened), std::vector<std::string>{address});

    {
        const SearchPath path(folder.path());
        EXPECT_FALSE(NSWorkspace::shared().open(*Foundation::URL::withString(address)));
    }
}
