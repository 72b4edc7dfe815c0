/*
 * Tests Bundle: opening a program bundle with a Contents folder or a plain folder, looking up
 * resources, and reading Info.plist with refusals logged. It also covers finding a bundle path
 * from an executable path, replacing the main bundle for testing, and bundleFor mapping a code
 * address to its module's bundle, including a shared library copied into an extension and loaded
 * from there.
 */
#include "Foundation/Bundle.h"
#include "Foundation/PropertyListReader.h"
#include "Foundation/SystemLog.h"
#include "testing/TemporaryFolder.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using Foundation::Bundle;
using Testing::TemporaryFolder;

namespace {

// The version is a string and the build number an integer, so the test can check that an integer
// value is not handed back as text.
constexpr std::string_view extensionInfo = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>CFBundleShortVersionString</key>
    <string>1.0.0</string>
    <key>CFBundleVersion</key>
    <integer>7</integer>
</dict>
</plist>
)";

} // namespace

TEST(Bundle, opensAProgramBundleWithItsContentsFolder)
{
    const TemporaryFolder folder;
    folder.write("Zentrope.app/PlugIns/ZentropeExtension.appex/Contents/Info.plist", extensionInfo);
    const fs::path square = folder.write("Zentrope.app/PlugIns/ZentropeExtension.appex/Contents/Resources/square.bin", "bank");
    fs::create_directories(folder.path() / "Zentrope.app/PlugIns/ZentropeExtension.appex/Contents/MacOS");

    const auto bundle = Bundle::open(folder.path() / "Zentrope.app/PlugIns/ZentropeExtension.appex");

    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundlePath(), folder.path() / "Zentrope.app/PlugIns/ZentropeExtension.appex");
    EXPECT_EQ(bundle->resourcePath(), bundle->bundlePath() / "Contents/Resources");
    // Lookup needs both the name and the extension to match: a missing name or another extension
    // each give nullopt.
    EXPECT_EQ(bundle->pathForResource("square", "bin"), square);
    EXPECT_EQ(bundle->pathForResource("triangle", "bin"), std::nullopt);
    EXPECT_EQ(bundle->pathForResource("square", "wav"), std::nullopt);
    ASSERT_NE(bundle->infoDictionary(), nullptr);
    EXPECT_EQ(*bundle->objectForInfoDictionaryKey("CFBundleShortVersionString")->string(), "1.0.0");
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleVersion")->string(), nullptr) << "a number is not text";
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleName"), nullptr);
}

TEST(Bundle, opensAPlainFolderThatHoldsItsResourcesItself)
{
    const TemporaryFolder folder;
    // With no Contents folder, resources are looked up in the bundle folder itself, and the name
    // may include a subfolder.
    const fs::path colors = folder.write("Festoon_FestoonCore.bundle/Assets/colors.json", "{}");

    const auto bundle = Bundle::open(folder.path() / "Festoon_FestoonCore.bundle");

    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->resourcePath(), bundle->bundlePath());
    EXPECT_EQ(bundle->pathForResource("Assets/colors", "json"), colors);
    // An empty extension looks up the name as given, and a folder is found as well as a file.
    EXPECT_EQ(bundle->pathForResource("Assets", ""), folder.path() / "Festoon_FestoonCore.bundle/Assets");
    EXPECT_EQ(bundle->infoDictionary(), nullptr);
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleShortVersionString"), nullptr);
}

TEST(Bundle, hasNoInfoDictionaryWhenItsInfoPlistIsRefusedAndLogsWhy)
{
    const TemporaryFolder folder;
    // Four ways a plist is refused: a mismatched tag, a top-level array, a string that alone fills
    // maximumPropertyListSize so the file goes past it, and an entity declaration.
    const std::pair<const char*, std::string> bundles[] = {
        {"Broken", "<plist><dict><key>a</key></plist>"},
        {"Listed", "<plist><array><string>a</string></array></plist>"},
        {"Large", "<plist><string>" + std::string(Foundation::maximumPropertyListSize, 'x') + "</string></plist>"},
        {"Entity", "<!DOCTYPE plist [<!ENTITY a \"a\">]><plist><dict><key>a</key><string>&a;</string></dict></plist>"},
    };
    std::vector<std::string> log;
    // Log lines are captured for the loop only, and the previous sink is put back afterwards so
    // other tests keep theirs.
    const auto previous = Foundation::setSystemLogSink([&log](std::string_view line) { log.emplace_back(line); });
    for (const auto& [name, contents] : bundles) {
        const fs::path file = folder.write(std::string(name) + ".bundle/Info.plist", contents);
        EXPECT_EQ(Bundle::open(file.parent_path())->infoDictionary(), nullptr) << name;
    }
    Foundation::setSystemLogSink(previous);

    const std::string folderText = folder.path().string();
    // Each refused file logs exactly one line with its full path, in the order the array lists
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{
                       folderText + "/Broken.bundle/Info.plist is not read: malformed XML at line 1: mismatched tag",
                       folderText + "/Listed.bundle/Info.plist is not read: it holds no dictionary",
                       folderText + "/Large.bundle/Info.plist is not read: it is larger than 1048576 bytes",
                       folderText + "/Entity.bundle/Info.plist is not read: it declares an entity, and entities are not expanded",
                   }));
}

TEST(Bundle, opensNothingWhereThereIsNoFolder)
{
    const TemporaryFolder folder;
    folder.write("file.bundle", "not a folder");

    EXPECT_EQ(Bundle::open(folder.path() / "missing.bundle"), nullptr);
    // A file with a bundle-like name is not a folder, so it opens nothing, just as a missing path
    // does.
    EXPECT_EQ(Bundle::open(folder.path() / "file.bundle"), nullptr);
}

TEST(Bundle, findsTheBundleOfAnExecutableFromItsFolder)
{
    // An executable inside Contents/MacOS maps to the folder above Contents. Any other executable
    // maps to its own folder, including one in a MacOS folder that is not under Contents.
    const std::pair<fs::path, fs::path> cases[] = {
        {"/opt/Zentrope.app/Contents/MacOS/Zentrope", "/opt/Zentrope.app"},
        {"/opt/Zentrope.app/Contents/PlugIns/ZentropeExtension.appex/Contents/MacOS/libZentropeExtension.so",
         "/opt/Zentrope.app/Contents/PlugIns/ZentropeExtension.appex"},
        {"/opt/build/tests/FoundationTests", "/opt/build/tests"},
        {"/opt/build/MacOS/tool", "/opt/build/MacOS"},
    };
    for (const auto& [executable, bundle] : cases) {
        EXPECT_EQ(Foundation::detail::bundlePathForExecutable(executable), bundle) << executable;
    }
}

TEST(Bundle, mainBundleIsTheTestProgramsFolderUnlessReplacedForTesting)
{
    // canonical resolves the /proc/self/exe link to the real path of the test binary.
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    ASSERT_NE(Bundle::main(), nullptr);
    EXPECT_EQ(Bundle::main()->bundlePath(), programFolder);

    const TemporaryFolder folder;
    folder.write("Zentrope.app/Contents/Info.plist", extensionInfo);
    Bundle::setMainForTesting(Bundle::open(folder.path() / "Zentrope.app"));
    EXPECT_EQ(Bundle::main()->bundlePath(), folder.path() / "Zentrope.app");
    // Passing nullptr ends the replacement, and main returns to the program's own folder.
    Bundle::setMainForTesting(nullptr);
    EXPECT_EQ(Bundle::main()->bundlePath(), programFolder);
}

TEST(Bundle, findsTheBundleThatHoldsAModulesCode)
{
    // A static variable's address lies inside this program's image, so bundleFor maps it to the
    // main bundle.
    static const int markerInThisProgram = 0;
    ASSERT_NE(Bundle::bundleFor(&markerInThisProgram), nullptr);
    EXPECT_EQ(Bundle::bundleFor(&markerInThisProgram)->bundlePath(), Bundle::main()->bundlePath());
    EXPECT_EQ(Bundle::bundleFor(nullptr), nullptr);

    // A copy of a shared library placed as an extension's executable and loaded from there.
    Dl_info library{};
    // dladdr gives the file of the shared library that defines XML_ParserCreate; that file is
    // copied to an extension's MacOS folder.
    ASSERT_NE(dladdr(dlsym(RTLD_DEFAULT, "XML_ParserCreate"), &library), 0);
    const TemporaryFolder folder;
    const fs::path appex = folder.path() / "Zentrope.app/Contents/PlugIns/ZentropeExtension.appex";
    fs::create_directories(appex / "Contents/MacOS");
    fs::copy_file(library.dli_fname, appex / "Contents/MacOS/libZentropeExtension.so");
    void* handle = dlopen((appex / "Contents/MacOS/libZentropeExtension.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();

    // The address is looked up through the copy's handle, so it lies in the copy, which bundleFor
    // resolves to the appex.
    const auto bundle = Bundle::bundleFor(dlsym(handle, "XML_ParserCreate"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundlePath(), appex);
    EXPECT_EQ(bundle->resourcePath(), appex / "Contents/Resources");
    dlclose(handle);
}
