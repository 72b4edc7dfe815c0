#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "Festoon/FestoonCore/FontRegistration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct Match {
    std::string family;
    std::filesystem::path file;
};

// What fontconfig picks when a text asks for the family by name.
Match bestMatch(const std::string& family)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    Match match;
    FcChar8* value = nullptr;
    if (font != nullptr && FcPatternGetString(font, FC_FAMILY, 0, &value) == FcResultMatch)
        match.family = reinterpret_cast<const char*>(value);
    if (font != nullptr && FcPatternGetString(font, FC_FILE, 0, &value) == FcResultMatch)
        match.file = reinterpret_cast<const char*>(value);
    FcPatternDestroy(font);
    FcPatternDestroy(pattern);
    return match;
}

TEST(RegisterFonts, makesTheKitsThreeFontsFromItsBundleAvailableByTheirNames)
{
    EXPECT_FALSE(Festoon::registerFonts("/nonexistent/Fonts"));
    useBuiltExtensionAsMainBundle();
    ASSERT_TRUE(Festoon::registerFonts());
    Foundation::Bundle::setMainForTesting(nullptr);

    const std::filesystem::path fonts =
        std::filesystem::canonical(ZENTROPE_APPEX_BUNDLE_DIR "/Contents/Resources/Festoon_FestoonCore.bundle/Fonts");

    const std::pair<std::string, std::string> cases[] = {
        {"Rocket", "LeagueSpartan-Bold.otf"}, {"Dosis-Light", "Dosis-Light.otf"}, {"Dosis-Medium", "Dosis-Medium.otf"}};
    for (const auto& [family, file] : cases) {
        const Match match = bestMatch(family);
        EXPECT_EQ(match.family, family);
        EXPECT_EQ(match.file, fonts / file) << family;
    }
    // Frees fontconfig's process-wide state, which the leak checker would otherwise report.
    FcFini();
}

} // namespace
