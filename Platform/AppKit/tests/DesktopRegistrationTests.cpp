/*
 * Tests desktop registration in three layers: the desktop entry text built from a DesktopEntry,
 * the merge of a default handler into a mimeapps.list text, and registerWithDesktop, which writes
 * both files and returns no value on success or a message on failure. The registration tests point
 * XDG_DATA_HOME and XDG_CONFIG_HOME at a temporary folder before each call, because the files land
 * under those folders, and unset them at the end. Together the cases show that registering
 * rewrites only what is out of date and writes through links. When it does rewrite, a file keeps
 * its mode and owner, and a file it cannot read is left in place.
 */
#include "AppKit/detail/DesktopRegistration.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace AppKit::detail;

namespace {

// Returns the first line of text that begins with start, or an empty string when none does, so a
// missing line fails the comparison and shows as empty. rfind with position 0 can only match at
// the start, so it tests a prefix.
std::string lineStarting(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0)
            return line;
    }
    return {};
}

// Reads the whole file. If the file cannot be opened nothing is read and the result is empty,
// which the loop-of-links case below relies on.
std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(DesktopRegistration, theEntryStartsTheProgramWithTheURLHoweverItsPathIsSpelled)
{
    // Each pair is a program path and the Exec line it must give. A plain path stays bare. A space
    // makes it quoted. A percent sign is doubled even when unquoted. Inside quotes, a quote, a
    // dollar sign and a backslash each get a backslash, and every backslash is then doubled again
    // for the entry's string escaping. So a single backslash in the path becomes four characters.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/Zentrope.app/Contents/MacOS/Zentrope", "Exec=/opt/Zentrope.app/Contents/MacOS/Zentrope %u"},
        {"/home/a b/Zentrope", R"(Exec="/home/a b/Zentrope" %u)"},
        {"/tmp/100%/Zentrope", "Exec=/tmp/100%%/Zentrope %u"},
        {R"(/tmp/say "hi"/$HOME/back\slash)", R"(Exec="/tmp/say \\"hi\\"/\\$HOME/back\\\\slash" %u)"},
    };
    for (const auto& [path, exec] : cases) {
        SCOPED_TRACE(path);
        // The fields are given in order: id, name, program path, no icon, and the URL schemes to
        // handle.
        const std::string text = desktopEntryText({"com.varnholt.Zentrope", "Zentrope", path, std::nullopt, {"zentrope"}});
        EXPECT_EQ(lineStarting(text, "Exec="), exec);
        // Each scheme becomes x-scheme-handler/<scheme> and is ended by a semicolon.
        EXPECT_EQ(lineStarting(text, "MimeType="), "MimeType=x-scheme-handler/zentrope;");
        // The entry must begin with its group header and the Type line, in that order.
        EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0u);
    }
}

TEST(DesktopRegistration, theDefaultHandlerIsSetAndEverythingElseKept)
{
    const std::vector<std::string> types = {"x-scheme-handler/zentrope"};
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // Worked merges. With no text, the group is created. Other groups are kept, and the new group
    // follows them after a blank line. An earlier default is dropped and the new line goes right
    // under the header, before the other defaults. A line in another group is not touched. When
    // the id is already first in the list, however spaced, the text comes back byte for byte, even
    // without a final newline. When it is only second, or a later line repeats the key, the key
    // ends with one line naming the id alone. CR LF endings are kept.
    const Case cases[] = {
        {"no file", "", "[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"other groups only", "[Added Associations]\ntext/plain=vim.desktop",
         "[Added Associations]\ntext/plain=vim.desktop\n\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"an earlier handler", "# mine\n[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/zentrope = old.desktop\n",
         "# mine\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\ntext/html=firefox.desktop\n"},
        {"the handler in another group stays",
         "[Removed Associations]\nx-scheme-handler/zentrope=old.desktop\n[Default Applications]\n",
         "[Removed Associations]\nx-scheme-handler/zentrope=old.desktop\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"the handler already, spelled otherwise", "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/zentrope = z.desktop;old.desktop;",
         "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/zentrope = z.desktop;old.desktop;"},
        {"the handler listed second", "[Default Applications]\nx-scheme-handler/zentrope=old.desktop;z.desktop;\n",
         "[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"the handler, and another default after it",
         "[Default Applications]\nx-scheme-handler/zentrope=z.desktop\nx-scheme-handler/zentrope=old.desktop\n",
         "[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"CR LF line ends", "# mine\r\n[Default Applications]\r\ntext/html=firefox.desktop\r\nx-scheme-handler/zentrope=old.desktop\r\n",
         "# mine\r\n[Default Applications]\r\nx-scheme-handler/zentrope=z.desktop\r\ntext/html=firefox.desktop\r\n"},
        {"CR LF line ends, the handler already", "[Default Applications]\r\nx-scheme-handler/zentrope=z.desktop\r\n",
         "[Default Applications]\r\nx-scheme-handler/zentrope=z.desktop\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withDefaultApplication(c.before, types, "z.desktop"), c.after);
    }
}

TEST(DesktopRegistration, registersInTheUsersFoldersAndTheDesktopFindsTheHandler)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path config = folder / "config";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(folder / "dotfiles");
    // The real list lives outside the config folder and already holds another type's default.
    std::ofstream(folder / "dotfiles" / "mimeapps.list") << "[Default Applications]\ntext/html=firefox.desktop\n";
    // The config folder reaches the list only through this link, so a write that replaced the link
    // with a new file would fail the link check below.
    std::filesystem::create_symlink(folder / "dotfiles" / "mimeapps.list", config / "mimeapps.list");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    const DesktopEntry entry{"com.varnholt.Zentrope", "Zentrope", "/opt/Zentrope.app/Contents/MacOS/Zentrope",
                             "/opt/Zentrope.app/Contents/Resources/Assets/AppIcon@2x.png", {"zentrope"}};
    // No value means success; a failure would come back as the message text.
    EXPECT_EQ(registerWithDesktop(entry), std::nullopt);
    // The desktop file is named after the id with .desktop appended and goes in the applications
    // folder under the data folder.
    EXPECT_EQ(contents(data / "applications" / "com.varnholt.Zentrope.desktop"), desktopEntryText(entry));
    EXPECT_TRUE(std::filesystem::is_symlink(config / "mimeapps.list")) << "the link is kept";
    EXPECT_EQ(contents(folder / "dotfiles" / "mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/zentrope=com.varnholt.Zentrope.desktop\ntext/html=firefox.desktop\n");

    // The desktop's own tool finds the handler.
    FILE* query = popen("xdg-mime query default x-scheme-handler/zentrope 2>/dev/null", "r");
    ASSERT_NE(query, nullptr);
    // Zeroed, and read with one byte to spare, so the answer stays a terminated string.
    char answer[256] = {};
    // The length that fread reports bounds the compared text, so nothing past the answer is
    // compared.
    const std::size_t length = fread(answer, 1, sizeof(answer) - 1, query);
    pclose(query);
    EXPECT_EQ(std::string(answer, length), "com.varnholt.Zentrope.desktop\n");

    // Each test leaves the environment as it found it.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}

// The user's files are theirs: registering again leaves them as they are, and a change keeps the
// mode, owner and group the user gave them, and the link through which the folder reaches them.
TEST(DesktopRegistration, theUsersFilesKeepTheirModeOwnerAndLinkAndAreLeftAloneWhenTheySaySoAlready)
{
    const std::filesystem::path desktopFile = "data/applications/com.varnholt.Zentrope.desktop";
    struct Case {
        const char* name;
        std::filesystem::path file;   // the file as the folder names it
        std::filesystem::path target; // where it is written: the same, or where its link leads
        mode_t mode;
    };
    // Each case puts one of the two files at a given mode, either in place or behind a link from
    // dotfiles.
    const Case cases[] = {
        {"a private list", "config/mimeapps.list", "config/mimeapps.list", 0600},
        {"a list reached through a link", "config/mimeapps.list", "dotfiles/mimeapps.list", 0640},
        {"a private desktop file", desktopFile, desktopFile, 0600},
        {"a desktop file reached through a link", desktopFile, "dotfiles/zentrope.desktop", 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::TemporaryFolder folder;
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        // Both files need a change: the list names another handler, and the desktop file a
        // program that has moved. This one is as the user keeps it.
        DesktopEntry entry{"com.varnholt.Zentrope", "Zentrope", "/elsewhere/Zentrope", std::nullopt, {"zentrope"}};
        // The list names another handler, so registering must rewrite it.
        folder.write("config/mimeapps.list", "# mine\n[Default Applications]\nx-scheme-handler/zentrope=other.desktop\n");
        folder.write(desktopFile, desktopEntryText(entry));
        std::filesystem::create_directories(folder / "dotfiles");
        // Moves the file to where the case keeps it. When target and file are the same path, it
        // stays where it is.
        std::filesystem::rename(folder / c.file, folder / c.target);
        if (c.target != c.file)
            std::filesystem::create_symlink(folder / c.target, folder / c.file);
        // The mode is set on the real file, which is where the kept mode is checked.
        ASSERT_EQ(chmod((folder / c.target).c_str(), c.mode), 0);
        // The superuser may keep another user's file theirs.
        const bool superuser = geteuid() == 0;
        if (superuser) {
            // Only the superuser can give a file away, so the owner check runs only then.
            ASSERT_EQ(chown((folder / c.target).c_str(), 65534, 65534), 0);
        }

        // A moved program makes the desktop file out of date, forcing a rewrite of it too.
        entry.executable = "/opt/Zentrope.app/Contents/MacOS/Zentrope";
        ASSERT_EQ(registerWithDesktop(entry), std::nullopt);
        struct stat written {};
        // lstat on the target, which is the real file, so the mode read is the file's and not a
        // link's.
        ASSERT_EQ(lstat((folder / c.target).c_str(), &written), 0);
        // Masking with 07777 keeps the permission and special bits and drops the file type.
        EXPECT_EQ(written.st_mode & 07777, c.mode);
        if (superuser) {
            EXPECT_EQ(written.st_uid, 65534u);
            EXPECT_EQ(written.st_gid, 65534u);
        }
        EXPECT_EQ(std::filesystem::is_symlink(folder / c.file), c.target != c.file) << "the link is kept";
        EXPECT_EQ(contents(folder / desktopFile), desktopEntryText(entry));
        EXPECT_EQ(contents(folder / "config/mimeapps.list"),
                  "# mine\n[Default Applications]\nx-scheme-handler/zentrope=com.varnholt.Zentrope.desktop\n");

        // Saying so already, both files stay untouched.
        struct stat list {};
        struct stat entryFile {};
        // stat follows links, so these inode numbers are those of the real files.
        ASSERT_EQ(stat((folder / "config/mimeapps.list").c_str(), &list), 0);
        ASSERT_EQ(stat((folder / desktopFile).c_str(), &entryFile), 0);
        const std::string listText = contents(folder / "config/mimeapps.list");
        ASSERT_EQ(registerWithDesktop(entry), std::nullopt);
        struct stat listAfter {};
        struct stat entryFileAfter {};
        ASSERT_EQ(stat((folder / "config/mimeapps.list").c_str(), &listAfter), 0);
        ASSERT_EQ(stat((folder / desktopFile).c_str(), &entryFileAfter), 0);
        // An unchanged inode shows the file was not replaced by a new file, as a write to a new
        // file renamed into place would do.
        EXPECT_EQ(listAfter.st_ino, list.st_ino) << "the list was replaced";
        EXPECT_EQ(entryFileAfter.st_ino, entryFile.st_ino) << "the desktop file was replaced";
        EXPECT_EQ(contents(folder / "config/mimeapps.list"), listText);
    }
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}

// A file of the user's that is there but cannot be read (a loop of links, a folder in its place)
// is never replaced: the other defaults a list holds would be lost. Registering says why.
TEST(DesktopRegistration, aUsersFileThatCannotBeReadIsNeverReplaced)
{
    const std::filesystem::path desktopFile = "data/applications/com.varnholt.Zentrope.desktop";
    struct Case {
        const char* name;
        std::filesystem::path file;
        bool loop; // else a folder
    };
    const Case cases[] = {
        {"mimeapps.list, a loop of links", "config/mimeapps.list", true},
        {"mimeapps.list, a folder", "config/mimeapps.list", false},
        {"the desktop file, a loop of links", desktopFile, true},
        {"the desktop file, a folder", desktopFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::TemporaryFolder folder;
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        const std::filesystem::path file = folder / c.file;
        std::filesystem::create_directories(file.parent_path());
        // A relative link whose target is its own name resolves to itself, so opening it gives
        // ELOOP.
        if (c.loop)
            std::filesystem::create_symlink(file.filename(), file);
        else
            folder.write(c.file / "mine", "kept");

        const DesktopEntry entry{"com.varnholt.Zentrope", "Zentrope", "/opt/Zentrope", std::nullopt, {"zentrope"}};
        // The message names the path as the folder spells it and the system's text for the error.
        EXPECT_EQ(registerWithDesktop(entry), "cannot read " + file.string() + ": " + std::strerror(c.loop ? ELOOP : EISDIR));
        EXPECT_EQ(std::filesystem::is_symlink(file), c.loop);
        // In the loop case nothing can be read through the path, so empty is expected. In the
        // folder case the file inside must survive.
        EXPECT_EQ(contents(file / "mine"), c.loop ? "" : "kept");
        std::size_t beside = 0;
        // Only the file itself may remain in its folder, so no new or temporary file was left
        // beside it.
        for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(file.parent_path()))
            ++beside;
        EXPECT_EQ(beside, 1u) << "something was left beside the file";
    }
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}
