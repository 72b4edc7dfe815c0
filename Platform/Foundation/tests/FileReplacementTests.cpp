#include "Foundation/FileReplacement.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What the system was asked to put on disk: the file or folder, and which file the destination
// under watch was at that moment.
struct Synchronised {
    ino_t item;
    bool folder;
    ino_t destinationThen; // 0 while there is none
};
std::vector<Synchronised> synchronised;
fs::path watchedDestination;

ino_t inodeOf(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// Every fsync of this program passes through here on its way to the system.
extern "C" int fsync(int descriptor)
{
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (fstat(descriptor, &status) == 0)
        synchronised.push_back({status.st_ino, S_ISDIR(status.st_mode), inodeOf(watchedDestination)});
    return systemFsync(descriptor);
}

namespace {

std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything the folder holds, folders' contents too (links not followed), as sorted relative paths.
std::string everything(const Testing::TemporaryFolder& folder)
{
    std::vector<std::string> names;
    std::vector<fs::path> folders{folder.path()};
    while (!folders.empty()) {
        const fs::path inside = folders.back();
        folders.pop_back();
        for (const auto& item : fs::directory_iterator(inside)) {
            names.push_back(item.path().lexically_relative(folder.path()).string());
            if (item.symlink_status().type() == fs::file_type::directory)
                folders.push_back(item.path());
        }
    }
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

} // namespace

// The new file goes where the path's links lead, keeps the mode (and, for the superuser, the
// owner) of the file it replaces, is on disk before it is renamed into place, and its folder's
// entry after; nothing is left beside it. A path that cannot be looked at, or a replacement that
// fails or is given up, leaves everything as it was.
TEST(FileReplacement, replacesTheFileWhereItsLinksLeadDurablyKeepingItsAttributesOrLeavesAllAsItWas)
{
    const bool superuser = geteuid() == 0;
    const auto userFile = [superuser](const Testing::TemporaryFolder& folder, const char* file, mode_t mode) {
        folder.write(file, "old");
        ASSERT_EQ(chmod((folder / file).c_str(), mode), 0);
        if (superuser) {
            ASSERT_EQ(chown((folder / file).c_str(), 65534, 65534), 0);
        }
    };
    struct Row {
        const char* name;
        std::function<void(const Testing::TemporaryFolder&)> prepare;
        const char* path;       // as the caller names it
        bool committed;
        int error;              // what the replacement throws; 0 for none
        const char* written;    // where the new text ends up; null where the old one stays
        mode_t mode;            // 0: a new file's
        const char* everything; // what the folder holds afterwards
    };
    const Row rows[] = {
        {"a new file", [](const auto&) {}, "take", true, 0, "take", 0, "take"},
        {"a private file", [&](const auto& folder) { userFile(folder, "take", 0600); }, "take", true, 0, "take", 0600, "take"},
        {"a file behind a relative link and an absolute one",
         [&](const auto& folder) {
             userFile(folder, "takes/take", 0640);
             fs::create_directory(folder / "links");
             fs::create_symlink("../takes/take", folder / "links/take");
             fs::create_symlink(folder / "links/take", folder / "latest");
         },
         "latest", true, 0, "takes/take", 0640, "latest links links/take takes takes/take"},
        {"a link to a file not there yet",
         [](const auto& folder) {
             fs::create_directory(folder / "takes");
             fs::create_symlink("takes/next", folder / "next");
         },
         "next", true, 0, "takes/next", 0, "next takes takes/next"},
        {"a loop of links", [](const auto& folder) { fs::create_symlink("loop", folder / "loop"); }, "loop", true, ELOOP,
         nullptr, 0, "loop"},
        {"a missing folder", [](const auto&) {}, "nowhere/take", true, ENOENT, nullptr, 0, ""},
        {"a folder in the file's place", [](const auto& folder) { fs::create_directory(folder / "take"); }, "take", true,
         EISDIR, nullptr, 0, "take"},
        {"given up before it is committed", [&](const auto& folder) { userFile(folder, "take", 0600); }, "take", false, 0,
         nullptr, 0, "take"},
    };
    const mode_t mask = umask(0);
    umask(mask);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Testing::TemporaryFolder folder;
        row.prepare(folder);
        const std::string before = contents(folder / row.path);
        watchedDestination = row.written ? folder / row.written : fs::path();
        synchronised.clear();

        int error = 0;
        try {
            Foundation::FileReplacement replacement(folder / row.path);
            replacement.write("new");
            if (row.committed)
                replacement.commit();
        } catch (const std::system_error& failure) {
            error = failure.code().value();
        }

        EXPECT_EQ(error, row.error) << std::strerror(error);
        EXPECT_EQ(everything(folder), row.everything) << "something was left beside the file, or a link replaced";
        if (!row.written) {
            EXPECT_EQ(contents(folder / row.path), before);
            continue;
        }
        const fs::path written = folder / row.written;
        EXPECT_EQ(contents(written), "new");
        struct stat status {};
        ASSERT_EQ(stat(written.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, row.mode ? row.mode : 0666 & ~mask);
        if (superuser && row.mode) {
            EXPECT_EQ(status.st_uid, 65534u);
            EXPECT_EQ(status.st_gid, 65534u);
        }
        const ino_t folderInode = inodeOf(written.parent_path());
        const auto fileOnDiskBeforeItsRename = std::find_if(synchronised.begin(), synchronised.end(), [&](const Synchronised& s) {
            return !s.folder && s.item == status.st_ino && s.destinationThen != status.st_ino;
        });
        EXPECT_NE(fileOnDiskBeforeItsRename, synchronised.end()) << "the new file was not on disk before it was put in place";
        EXPECT_TRUE(std::any_of(fileOnDiskBeforeItsRename, synchronised.end(), [&](const Synchronised& s) {
            return s.folder && s.item == folderInode && s.destinationThen == status.st_ino;
        })) << "the folder's new entry was not put on disk after the rename";
    }
}
