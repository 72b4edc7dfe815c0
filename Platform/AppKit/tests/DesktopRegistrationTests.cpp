#include "AppKit/detail/DesktopRegistration.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>


using namespace AppKit::detail;

namespace {

std::string lineStarting(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(start, 0) == 0)
            return line;
    }
    return {};
}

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
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/Zentrope.app/Contents/MacOS/Zentrope", "Exec=/opt/Zentrope.app/Contents/MacOS/Zentrope %u"},
        {"/home/a b/Zentrope", R"(Exec="/home/a b/Zentrope" %u)"},
        {"/tmp/100%/Zentrope", "Exec=/tmp/100%%/Zentrope %u"},
        {R"(/tmp/say "hi"/$HOME/back\slash)", R"(Exec="/tmp/say \\"hi\\"/\\$HOME/back\\\\slash" %u)"},
    };
    for (const auto& [path, exec] : cases) {
        SCOPED_TRACE(path);
        const std::string text = desktopEntryText({"com.varnholt.Zentrope", "Zentrope", path, std::nullopt, {"zentrope"}});
        EXPECT_EQ(lineStarting(text, "Exec="), exec);
        EXPECT_EQ(lineStarting(text, "MimeType="), "MimeType=x-scheme-handler/zentrope;");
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
    const Case cases[] = {
        {"no file", "", "[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"other groups only", "[Added Associations]\ntext/plain=vim.desktop",
         "[Added Associations]\ntext/plain=vim.desktop\n\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
        {"an earlier handler", "# mine\n[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/zentrope = old.desktop\n",
         "# mine\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\ntext/html=firefox.desktop\n"},
        {"the handler in another group stays",
         "[Removed Associations]\nx-scheme-handler/zentrope=old.desktop\n[Default Applications]\n",
         "[Removed Associations]\nx-scheme-handler/zentrope=old.desktop\n[Default Applications]\nx-scheme-handler/zentrope=z.desktop\n"},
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
    std::ofstream(folder / "dotfiles" / "mimeapps.list") << "[Default Applications]\ntext/html=firefox.desktop\n";
    std::filesystem::create_symlink(folder / "dotfiles" / "mimeapps.list", config / "mimeapps.list");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    const DesktopEntry entry{"com.varnholt.Zentrope", "Zentrope", "/opt/Zentrope.app/Contents/MacOS/Zentrope",
                             "/opt/Zentrope.app/Contents/Resources/Assets/AppIcon@2x.png", {"zentrope"}};
    EXPECT_EQ(registerWithDesktop(entry), std::nullopt);
    EXPECT_EQ(contents(data / "applications" / "com.varnholt.Zentrope.desktop"), desktopEntryText(entry));
    EXPECT_TRUE(std::filesystem::is_symlink(config / "mimeapps.list")) << "the link is kept";
    EXPECT_EQ(contents(folder / "dotfiles" / "mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/zentrope=com.varnholt.Zentrope.desktop\ntext/html=firefox.desktop\n");

    // The desktop's own tool finds the handler.
    FILE* query = popen("xdg-mime query default x-scheme-handler/zentrope 2>/dev/null", "r");
    ASSERT_NE(query, nullptr);
    char answer[256] = {};
    const std::size_t length = fread(answer, 1, sizeof(answer) - 1, query);
    pclose(query);
    EXPECT_EQ(std::string(answer, length), "com.varnholt.Zentrope.desktop\n");

    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}
