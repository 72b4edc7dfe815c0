#include "zentrope-host/AudioComponentCatalog.h"
#include "zentrope-host/HostCommands.h"
#include "zentrope-host/HostedAudioUnit.h"

#include "support/HostProgram.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The file fontconfig picks when a text asks for the family by name.
std::filesystem::path fileChosenFor(const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    std::filesystem::path file;
    FcChar8* value = nullptr;
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &value) == FcResultMatch)
        file = reinterpret_cast<const char*>(value);
    FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return file;
}

TEST(PluginLoading, makesTheEditorsFontsFromTheExtensionsBundleKnownToTheHostProcess)
{
    ASSERT_NE(fileChosenFor("Rocket").filename(), "LeagueSpartan-Bold.otf") << "known before the plug-in is loaded";
    const HostedAudioUnit hosted =
        instantiateAudioUnit(*findAudioComponent(builtApplicationBundle(), pluginComponentDescription()));
    for (const auto& [family, file] : {std::pair{"Rocket", "LeagueSpartan-Bold.otf"}, {"Dosis-Light", "Dosis-Light.otf"},
                                       {"Dosis-Medium", "Dosis-Medium.otf"}}) {
        const std::filesystem::path chosen = fileChosenFor(family);
        EXPECT_EQ(chosen.filename(), file) << family;
        EXPECT_TRUE(chosen.string().starts_with(hosted.component.extensionBundle.string())) << chosen;
    }
}

} // namespace
