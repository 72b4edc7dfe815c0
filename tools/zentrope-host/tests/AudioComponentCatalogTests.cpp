/*
 * Tests that findAudioComponents walks an application bundle's PlugIns folder, reading each
 * extension's Info.plist, and returns one entry per accepted audio component in listed order, and
 * that findAudioComponent picks one by type, subtype and manufacturer. The helpers write a minimal
 * Info.plist, and optionally the executable it names, into a TemporaryFolder. Each case then
 * varies only the bundle suffix, whether the executable exists and the component entries.
 */
#include "zentrope-host/AudioComponentCatalog.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zentrope;
using Testing::TemporaryFolder;

namespace {

std::string extensionInfo(std::string_view executable, std::string_view components)
{
    // Raw strings keep the XML quotes unescaped; the executable name and the joined component
    // dictionaries are spliced into the AudioComponents array.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>CFBundleExecutable</key>
    <string>)" + std::string(executable) + R"(</string>
    <key>NSExtension</key>
    <dict>
        <key>NSExtensionAttributes</key>
        <dict>
            <key>AudioComponents</key>
            <array>)" + std::string(components) + R"(</array>
        </dict>
    </dict>
</dict>
</plist>
)";
}

std::string component(std::string_view type, std::string_view subtype, std::string_view name)
{
    // Manufacturer and version are fixed, so callers vary only type, subtype and name; a subtype
    // under four characters gives a malformed entry.
    return "<dict><key>type</key><string>" + std::string(type) + "</string><key>subtype</key><string>"
           + std::string(subtype) + "</string><key>manufacturer</key><string>Vnhl</string><key>name</key><string>"
           + std::string(name) + "</string><key>version</key><integer>65538</integer></dict>";
}

// An application bundle with the given extensions: name → (executable named in Info.plist,
// whether that file exists, components).
void addExtension(const TemporaryFolder& folder, std::string_view name, std::string_view executable,
                  bool executableExists, std::string_view components)
{
    const std::string contents = "Zentrope.app/Contents/PlugIns/" + std::string(name) + "/Contents/";
    folder.write(contents + "Info.plist", extensionInfo(executable, components));
    // Info.plist is written either way, so the bundle still looks like an extension; only its
    // MacOS file is left out.
    if (executableExists) {
        folder.write(contents + "MacOS/" + std::string(executable), "code");
    }
}

} // namespace

TEST(AudioComponentCatalog, findsEveryWellFormedComponentOfEveryExtension)
{
    const TemporaryFolder folder;
    addExtension(folder, "Zentrope.appex", "Zentrope", true,
                 component("aufx", "zntp", "Varnholt: Zentrope") + component("aufx", "zn", "Bad subtype")
                     + component("aumu", "synt", "Varnholt: Synth"));
    addExtension(folder, "Absent.appex", "Absent", false, component("aufx", "absn", "No executable"));
    addExtension(folder, "Other.plugin", "Other", true, component("aufx", "othr", "Not an extension"));

    const auto components = findAudioComponents(folder / "Zentrope.app");

    // Two, both from Zentrope.appex: the "zn" subtype, the bundle with no executable and the
    // ".plugin" bundle are expected to be left out.
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].name, "Varnholt: Zentrope");
    EXPECT_EQ(describe(components[0].description), "aufx zntp Vnhl");
    EXPECT_EQ(components[0].description.componentType, 0x61756678u);
    EXPECT_EQ(components[0].version, 65538u);
    EXPECT_EQ(components[0].extensionBundle, folder / "Zentrope.app/Contents/PlugIns/Zentrope.appex");
    EXPECT_EQ(components[0].executable, folder / "Zentrope.app/Contents/PlugIns/Zentrope.appex/Contents/MacOS/Zentrope");
    EXPECT_EQ(components[1].name, "Varnholt: Synth");
}

TEST(AudioComponentCatalog, findsAComponentByItsThreeCodes)
{
    const TemporaryFolder folder;
    addExtension(folder, "Zentrope.appex", "Zentrope", true,
                 component("aufx", "othr", "Varnholt: Other") + component("aufx", "zntp", "Varnholt: Zentrope"));
    // Flags and mask are zero; the second listed component must be found by the three codes alone.
    const AudioToolbox::AudioComponentDescription zentrope{*fourCharCode("aufx"), *fourCharCode("zntp"),
                                                           *fourCharCode("Vnhl"), 0, 0};
    const AudioToolbox::AudioComponentDescription missing{*fourCharCode("aufx"), *fourCharCode("nope"),
                                                          *fourCharCode("Vnhl"), 0, 0};

    EXPECT_EQ(findAudioComponent(folder / "Zentrope.app", zentrope)->name, "Varnholt: Zentrope");
    EXPECT_FALSE(findAudioComponent(folder / "Zentrope.app", missing));
    // A bundle that does not exist yields an empty list, not an error.
    EXPECT_TRUE(findAudioComponents(folder / "Nowhere.app").empty());
}
