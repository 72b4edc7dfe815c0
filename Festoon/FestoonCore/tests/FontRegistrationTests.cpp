/*
 * Checks that the kit's fonts, registered from its resource bundle, are found by their family
 * names and come from the expected font files.
 */
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "Festoon/FestoonCore/FontRegistration.h"
#include "Festoon/FestoonCore/tests/support/FontMatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A folder that does not exist makes registration fail; registration from the built extension's
// bundle must succeed.
TEST(RegisterFonts, makesTheKitsThreeFontsFromItsBundleAvailableByTheirNames)
{
    EXPECT_FALSE(Festoon::registerFonts("/nonexistent/Fonts"));
    useBuiltExtensionAsMainBundle();
    ASSERT_TRUE(Festoon::registerFonts());
    // The main bundle is reset straight after registration so that later tests do not inherit it.
    Foundation::Bundle::setMainForTesting(nullptr);

    // The path is made canonical so it can be compared with the file path the font match reports.
    const std::filesystem::path fonts =
        std::filesystem::canonical(ZENTROPE_APPEX_BUNDLE_DIR "/Contents/Resources/Festoon_FestoonCore.bundle/Fonts");

    // The family "Rocket" is served from the LeagueSpartan-Bold file; the two Dosis families come
    // from files of their own names.
    const std::pair<std::string, std::string> cases[] = {
        {"Rocket", "LeagueSpartan-Bold.otf"}, {"Dosis-Light", "Dosis-Light.otf"}, {"Dosis-Medium", "Dosis-Medium.otf"}};
    for (const auto& [family, file] : cases) {
        const FontMatch match = bestFontMatch(family);
        EXPECT_EQ(match.family, family);
        EXPECT_EQ(match.file, fonts / file) << family;
    }
    // Frees fontconfig's process-wide state, which the leak checker would otherwise report.
    FcFini();
}

} // namespace
