/*
 * Checks the URL helpers: relativePath walks from a base directory to a target through "..",
 * relativeURL resolves that relative path, the name helpers strip extensions and leading slashes,
 * and modificationDate reads a file's date from disk.
 */
#include "Lintel/Extensions/URLOperations.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace Lintel {
namespace {

using Foundation::URL;

// Builds file URLs from absolute paths, the only kind relativePath answers for.
URL file(const char* path) { return URL::fileURLWithPath(path); }

TEST(URLOperations, relativePathWalksUpFromTheBaseAndDownToTheTarget)
{
    struct Case {
        URL url;
        URL base;
        std::optional<std::string> expected;
    };
    // The fifth row shows paths are standardized first: /a/./b/../c becomes /a/c, one step up from
    // /a/B. The last two rows show that any non-file URL, as target or base, gives no answer.
    const Case cases[] = {
        {file("/a/b/c/d.txt"), file("/a/b"), "c/d.txt"},
        {file("/a/b/c"), file("/a/x"), "../b/c"},
        {file("/Users/x/Docs/a.txt"), file("/Users/x/Music"), "../Docs/a.txt"},
        {file("/a/b"), file("/a/b"), ""},
        {file("/a/./b/../c"), file("/a/B"), "../c"},
        {*URL::withString("https://host/a/b"), file("/a"), std::nullopt},
        {file("/a/b"), *URL::withString("https://host/a"), std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.url.absoluteString() + " from " + row.base.absoluteString());
        EXPECT_EQ(relativePath(row.url, row.base), row.expected);
    }
    // The relative URL carries no base here, so its path resolves against the process's working
    // directory.
    EXPECT_EQ(relativeURL(file("/a/b/c/d.txt"), file("/a/b"))->path(),
              (std::filesystem::current_path() / "c/d.txt").string());
}

// ".gz" goes from both places in a.gz.b.gz, a dotfile loses only its leading dot, and a name
// without a dot or with a space is kept as it is.
TEST(URLOperations, namesLoseEveryExtensionAndPathsTheirLeadingSlash)
{
    EXPECT_EQ(nameWithoutExtension(file("/x/archive.tar.gz")), "archive.tar");
    EXPECT_EQ(nameWithoutExtension(file("/x/a.gz.b.gz")), "a.b");
    EXPECT_EQ(nameWithoutExtension(file("/x/README")), "README");
    EXPECT_EQ(nameWithoutExtension(file("/x/.bashrc")), "bashrc");
    EXPECT_EQ(nameWithoutExtension(file("/x/my file.txt")), "my file");
    EXPECT_EQ(pathWithoutLeadingSlash(file("/tmp/a")), "tmp/a");
}

// A file written just now must report a date within a minute of the clock. Once the file is
// removed, the call throws std::system_error rather than returning an empty value.
TEST(URLOperations, modificationDateComesFromTheFileOrFails)
{
    const Testing::TemporaryFolder folder;
    const auto path = folder.write("modified.txt", "x");
    const auto date = modificationDate(URL::fileURLWithPath(path.string()));
    ASSERT_TRUE(date);
    EXPECT_LT(std::abs(date->timeIntervalSinceNow()), 60);
    std::filesystem::remove(path);
    EXPECT_THROW(modificationDate(URL::fileURLWithPath(path.string())), std::system_error);
}

} // namespace
} // namespace Lintel
