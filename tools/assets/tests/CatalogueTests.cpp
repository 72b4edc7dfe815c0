/*
 * Checks the built asset catalogues against the names the code expects. catalogues() lists each
 * bundle with the pictures and colours it must hold. Three parameterised tests check each
 * picture's manifest and PNG sizes at both scales, that no extra manifests exist, and the colour
 * table's names and values. A separate test runs the generator again into a temporary folder and
 * compares every file byte for byte with the built resources.
 */
#include "Festoon/FestoonCore/IntegerExtensions.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Foundation/Bundle.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The built extension's resource folder, set by the build.
const fs::path resources = ZENTROPE_APPEX_RESOURCES_DIR;

struct CatalogueCase {
    std::string name;
    fs::path folder;   // the bundle folder that holds Assets/
    std::vector<std::string> images;
    std::vector<std::string> colours;
};

// Names come from the kit's generated symbols, so a symbol whose picture name changes shows up as
// a missing file.
std::vector<std::string> kitImages()
{
    using namespace Festoon::ImageResources;
    std::vector<std::string> names;
    for (auto symbol : {chaosButtonYellow, chaosButtonYellowDown, chaosButtonGreyOff, chaosButtonGreyOffDown,
                        chaosButtonGreyOnYellow, chaosButtonGreyOnYellowDown, chaosButtonGreyOnBlue,
                        chaosButtonGreyOnBlueDown, chaosButtonGreyOnRed, chaosButtonGreyOnRedDown, chaosButtonGreyOnWhite,
                        chaosButtonGreyOnWhiteDown, chaosButtonNarrowGreyOff, chaosButtonNarrowGreyOffDown,
                        chaosButtonNarrowGreyOnYellow, chaosButtonNarrowGreyOnYellowDown, chaosButtonSmallYellowLeft,
                        chaosButtonSmallYellowLeftDown, chaosButtonSmallYellowRight, chaosButtonSmallYellowRightDown,
                        modernButton, modernButtonDown, modernButtonOn, modernButtonOnDown, retroButton, retroButtonDown,
                        settingsButton, settingsButtonDown, varnholtLogo})
        names.emplace_back(symbol().name);
    return names;
}

std::vector<std::string> kitColours()
{
    using namespace Festoon::ColorResources;
    std::vector<std::string> names;
    for (auto symbol : {pluginGrey, pluginBlue, pluginYellow, pluginRed, pluginPurple, tinyDialLabel, chaosYellowText,
                        chaosToggleText, chaosToggleTextPressed, buttonText, background, tabSelected, tabUnselected,
                        versionInfo, updateBackground})
        names.emplace_back(symbol().name);
    return names;
}

std::vector<std::string> knobFrames(const std::string& stem)
{
    std::vector<std::string> names;
    // 51 frames per dial, numbered from 1; the padding of the index is left to paddedIndexString.
    for (int frame = 1; frame <= 51; ++frame)
        names.push_back("knobs/" + stem + "_" + Festoon::paddedIndexString(frame));
    return names;
}

std::vector<CatalogueCase> catalogues()
{
    // The kit's symbols are made from its bundle, found from the built extension.
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(resources.parent_path().parent_path()));
    std::vector<CatalogueCase> cases = {
        {"kit", resources / "Festoon_FestoonCore.bundle", kitImages(), kitColours()},
        {"smallGreyDial", resources / "Festoon_FestoonChaosDial.bundle", knobFrames("chaos-dial-grey"), {}},
        {"largeBlueDial", resources / "Festoon_FestoonLargeDialBlue.bundle", knobFrames("chaos-dial-large-blue"), {}},
        {"largeRedDial", resources / "Festoon_FestoonLargeDialRed.bundle", knobFrames("chaos-dial-large-red"), {}},
        {"largeGreyDial", resources / "Festoon_FestoonLargeDialGrey.bundle", knobFrames("chaos-dial-large-grey"), {}},
        {"editor",
         resources,
         {"background", "monster1-eyebrows", "monster2-eyebrows", "monster1-teeth-sawtooth", "monster1-teeth-square",
          "monster1-teeth-triangle", "monster2-teeth-sawtooth", "monster2-teeth-square", "monster2-teeth-triangle",
          "waveform-sawtooth", "waveform-square", "waveform-triangle", "per-channel-pitch-on", "per-channel-pitch-off",
          "per-channel-pitch-on-down", "per-channel-pitch-off-down", "button-preset", "varnholt-logo"},
         {"values", "version"}},
    };
    Foundation::Bundle::setMainForTesting(nullptr);
    return cases;
}

// Width and height from a PNG file's header chunk.
std::array<std::uint32_t, 2> pngSize(const fs::path& file)
{
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length, its type "IHDR"
    // at byte 12, and big-endian width and height at 16 and 20. A short file or another chunk
    // gives {0, 0}, which fails the size checks.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR")
        return {0, 0};
    auto word = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 | std::uint32_t(header[at + 2]) << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

nlohmann::json readJson(const fs::path& file)
{
    std::ifstream in(file);
    // Parsing without exceptions turns a missing or broken file into a discarded value, so
    // is_object() fails the test instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

class Catalogue : public testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, holdsEveryNamedPictureAtBothScalesWithItsManifest)
{
    const fs::path assets = GetParam().folder / "Assets";
    for (const std::string& name : GetParam().images) {
        SCOPED_TRACE(name);
        const nlohmann::json manifest = readJson(assets / (name + ".json"));
        ASSERT_TRUE(manifest.is_object());
        const auto size = manifest.value("size", nlohmann::json::array());
        // A missing "size" yields an empty array, which fails this check before the indexing
        // below.
        ASSERT_TRUE(size.size() == 2 && size[0].is_number_integer() && size[1].is_number_integer());
        EXPECT_GT(size[0].get<int>(), 0);
        EXPECT_GT(size[1].get<int>(), 0);
        // "template" must be absent or false; "capInsets", when present, must have four entries.
        EXPECT_EQ(manifest.value("template", false), false);
        EXPECT_EQ(manifest.value("capInsets", std::vector<double>(4, 0)).size(), 4u);

        // Each scale's PNG must be exactly the manifest size times the scale: a size of [28, 28]
        // needs 28 × 28 and 56 × 56.
        for (const auto& [file, scale] : {std::pair{name + ".png", 1u}, std::pair{name + "@2x.png", 2u}}) {
            const auto [width, height] = pngSize(assets / file);
            EXPECT_EQ(width, size[0].get<std::uint32_t>() * scale) << file;
            EXPECT_EQ(height, size[1].get<std::uint32_t>() * scale) << file;
        }
    }
}

TEST_P(Catalogue, holdsNothingBeyondTheNamedPictures)
{
    const fs::path assets = GetParam().folder / "Assets";
    size_t manifests = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        manifests += entry.path().extension() == ".json" && entry.path().filename() != "colors.json";
    EXPECT_EQ(manifests, GetParam().images.size());
}

TEST_P(Catalogue, holdsExactlyTheNamedColoursAsSrgbComponents)
{
    const nlohmann::json table = readJson(GetParam().folder / "Assets/colors.json");
    ASSERT_TRUE(table.is_object());
    // With the size equal to the list and every listed name present, the table holds no other
    // colours.
    EXPECT_EQ(table.size(), GetParam().colours.size());
    for (const std::string& name : GetParam().colours) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table.contains(name));
        const nlohmann::json& colour = table[name];
        ASSERT_EQ(colour.size(), 4u);
        for (const nlohmann::json& component : colour) {
            EXPECT_GE(component.get<double>(), 0);
            EXPECT_LE(component.get<double>(), 1);
        }
    }
}

// Each instance is named after its case, such as
// Bundles/Catalogue.holdsNothingBeyondTheNamedPictures/kit.
INSTANTIATE_TEST_SUITE_P(Bundles, Catalogue, testing::ValuesIn(catalogues()),
                         [](const testing::TestParamInfo<CatalogueCase>& info) { return info.param.name; });

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetGenerator, drawsTheSameBytesOnEveryRun)
{
    const Testing::TemporaryFolder again;
    // Paths are single-quoted for the shell; the arguments are the generate command, the output
    // folder and the font file.
    const std::string command =
        std::string("'") + ZENTROPE_ASSET_GENERATOR + "' generate '" + again.path().string() + "' '" + ZENTROPE_LETTERING_FONT + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(again.path())) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), again.path());
        // Each generated file is compared with the file at the same relative path in the built
        // resources.
        EXPECT_EQ(contents(entry.path()), contents(resources / relative)) << relative;
        ++compared;
    }
    // Every picture's two scales and manifest, and the six catalogues' colour tables.
    EXPECT_EQ(compared, (29 + 4 * 51 + 18) * 3 + 6u);
}

} // namespace
