/*
 * Checks that instantiating the plug-in's audio unit makes the fonts in its extension bundle the
 * ones fontconfig picks in this process. The test first checks that the "Rocket" family does not
 * already resolve to the bundled file, then loads the unit found in the built application bundle.
 * For each family it checks the chosen file's name and that its path lies under the extension
 * bundle.
 */
#include "zentrope-host/AudioComponentCatalog.h"
#include "zentrope-host/HostCommands.h"
#include "zentrope-host/HostedAudioUnit.h"

#include "support/HostProgram.h"

#include "Festoon/FestoonCore/tests/support/FontMatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Zentrope;

namespace {

TEST(PluginLoading, makesTheEditorsFontsFromTheExtensionsBundleKnownToTheHostProcess)
{
    // Without this precondition, a font already installed on the machine could pass the checks
    // below without the plug-in doing anything.
    ASSERT_NE(bestFontMatch("Rocket").file.filename(), "LeagueSpartan-Bold.otf") << "known before the plug-in is loaded";
    // The hosted unit stays alive for the whole loop, so every match below is made while the
    // plug-in is loaded.
    const HostedAudioUnit hosted =
        instantiateAudioUnit(*findAudioComponent(builtApplicationBundle(), pluginComponentDescription()));
    for (const auto& [family, file] : {std::pair{"Rocket", "LeagueSpartan-Bold.otf"}, {"Dosis-Light", "Dosis-Light.otf"},
                                       {"Dosis-Medium", "Dosis-Medium.otf"}}) {
        const std::filesystem::path chosen = bestFontMatch(family).file;
        EXPECT_EQ(chosen.filename(), file) << family;
        // A plain prefix test on the path strings, so a file with the right name from anywhere
        // else fails here.
        EXPECT_TRUE(chosen.string().starts_with(hosted.component.extensionBundle.string())) << chosen;
    }
    // Frees fontconfig's process-wide state, which the leak checker would otherwise report.
    FcFini();
}

} // namespace
