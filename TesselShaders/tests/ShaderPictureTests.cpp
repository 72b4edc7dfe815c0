#include "TesselShaders/AboutShader.h"
#include "TesselShaders/AudioWaveformShader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

using namespace Metal;
namespace Waveform = TesselShaders::AudioWaveform;

namespace {

constexpr int width = 400;
constexpr int height = 300;

// The picture as the renderer's pipeline shades it, pixel by pixel.
std::vector<float4> picture(std::uint32_t seed, float time, int w = width, int h = height)
{
    const Waveform::Inputs inputs({float(w), float(h)}, seed, time);
    std::vector<float4> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(Waveform::shade({x + 0.5f, y + 0.5f, 0, 1}, inputs));
    return pixels;
}

float brightness(float4 colour) { return colour.x + colour.y + colour.z; }

} // namespace

TEST(AudioWaveformShader, theSameSeedAndTimeGiveTheSameImageAndADifferentSeedAnother)
{
    EXPECT_EQ(picture(7, 3.25f), picture(7, 3.25f));
    EXPECT_NE(picture(7, 3.25f), picture(8, 3.25f));
    EXPECT_NE(picture(7, 3.25f), picture(7, 4.25f)) << "time moves the strands";
}

TEST(AudioWaveformShader, eachStrandIsBrightestWhereItsCentreLinePassesAndTheGroundIsDark)
{
    for (const std::uint32_t seed : {1u, 2024u, 0xdeadbeefu}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Waveform::Inputs inputs({width, height}, seed, 10);
        const std::vector<float4> pixels = picture(seed, 10);
        const auto at = [&](int x, int y) { return brightness(pixels[std::size_t(y * width + x)]); };

        // In columns across the picture, a strand far from the others peaks within a pixel of its
        // centre line.
        int checked = 0;
        for (int column = 20; column < width - 20; column += 20) {
            for (int strand = 0; strand < Waveform::strandCount; ++strand) {
                const float centre = Waveform::strandCentre(inputs, strand, column + 0.5f);
                bool alone = centre > 12 && centre < height - 12;
                for (int other = 0; other < Waveform::strandCount; ++other) {
                    if (other != strand && std::fabs(Waveform::strandCentre(inputs, other, column + 0.5f) - centre) < 12)
                        alone = false;
                }
                if (!alone)
                    continue;
                int brightest = int(centre) - 10;
                for (int y = int(centre) - 10; y <= int(centre) + 10; ++y) {
                    if (at(column, y) > at(column, brightest))
                        brightest = y;
                }
                EXPECT_NEAR(brightest + 0.5f, centre, 1.0f) << "strand " << strand << ", column " << column;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);

        // At the left and right edges every strand meets the middle line.
        for (const int edge : {0, width - 1}) {
            int brightest = 0;
            for (int y = 0; y < height; ++y) {
                if (at(edge, y) > at(edge, brightest))
                    brightest = y;
            }
            EXPECT_NEAR(brightest, height / 2, 2) << "column " << edge;
        }
        for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_LT(at(x, y), 0.2f) << x << ", " << y;
    }
}

TEST(AudioWaveformShader, aZeroSizeNeverGivesAnythingButFiniteColours)
{
    for (const float2 size : {float2{0, 0}, float2{0, 300}, float2{-5, 0}}) {
        const Waveform::Inputs inputs(size, 3, 1);
        const float4 colour = Waveform::shade({0.5f, 0.5f, 0, 1}, inputs);
        EXPECT_TRUE(std::isfinite(colour.x) && std::isfinite(colour.y) && std::isfinite(colour.z));
        EXPECT_EQ(colour.w, 1);
    }
}

TEST(AudioWaveformShader, longRunsKeepTheStrandsMoving)
{
    // After a day of running, a tenth of a second still moves the picture.
    EXPECT_NE(picture(5, 86400.0f), picture(5, 86400.1f));
}

namespace {

// The About picture's colours as designed: the mist between its dark and light violet by the
// square of the noise, the logo's own colour over it, and a shimmer on the logo's half-covered edge.
constexpr float3 mistDark = {0.012f, 0.006f, 0.030f};
constexpr float3 mistLight = {0.090f, 0.040f, 0.170f};
constexpr float3 shimmer = {0.70f, 0.45f, 1.10f};

float3 mistAt(float noise) { return mistDark + (mistLight - mistDark) * (noise * noise); }

// One pixel of the About picture, 200 by 100 pixels, with textures of one colour each (none: unbound).
float3 aboutPixel(float2 point, const MTLTexture* logo, const MTLTexture* noise)
{
    const float2 resolution{200, 100};
    const float time = 7.5f;
    FragmentArguments arguments;
    arguments.bindBytes(0, std::as_bytes(std::span(&resolution, 1)));
    arguments.bindBytes(1, std::as_bytes(std::span(&time, 1)));
    arguments.bindTexture(0, logo);
    arguments.bindTexture(1, noise);
    return TesselShaders::About::shade({point.x, point.y, 0, 1}, TesselShaders::About::Inputs(arguments)).xyz();
}

std::shared_ptr<MTLTexture> plainTexture(float4 colour)
{
    auto texture = std::make_shared<MTLTexture>(MTLTextureDescriptor{MTLPixelFormat::rgba16Float, 4, 4});
    texture->fill(colour);
    return texture;
}

void expectColour(float3 shown, float3 expected, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(shown.x, expected.x, 1e-5f);
    EXPECT_NEAR(shown.y, expected.y, 1e-5f);
    EXPECT_NEAR(shown.z, expected.z, 1e-5f);
}

} // namespace

TEST(AboutShader, theLogoFillsThreeFifthsOfTheShorterSideInTheMiddleOfTheMist)
{
    // Colours a half float holds exactly.
    const float noise = 0.5f;
    const float3 logoColour{0.75f, 0.625f, 0.25f};
    const auto noiseTexture = plainTexture({noise, noise, noise, 1});
    const auto opaqueLogo = plainTexture({logoColour.x, logoColour.y, logoColour.z, 1});
    // The logo's square: 60 pixels across the middle of 200 by 100, from x 70 to 130, y 20 to 80.
    expectColour(aboutPixel({100.5f, 50.5f}, opaqueLogo.get(), noiseTexture.get()), logoColour, "the middle");
    expectColour(aboutPixel({70.5f, 20.5f}, opaqueLogo.get(), noiseTexture.get()), logoColour, "the logo's top left");
    expectColour(aboutPixel({129.5f, 79.5f}, opaqueLogo.get(), noiseTexture.get()), logoColour, "the logo's bottom right");
    for (const float2 outside : {float2{69.5f, 50.5f}, float2{130.5f, 50.5f}, float2{100.5f, 19.5f}, float2{100.5f, 80.5f},
                                 float2{0.5f, 0.5f}, float2{199.5f, 99.5f}})
        expectColour(aboutPixel(outside, opaqueLogo.get(), noiseTexture.get()), mistAt(noise), "outside the logo");

    // A half-covered logo pixel is its edge: half logo, half mist, and the shimmer by the grain squared.
    const auto halfLogo = plainTexture({logoColour.x, logoColour.y, logoColour.z, 0.5f});
    const float3 mist = mistAt(noise);
    expectColour(aboutPixel({100.5f, 50.5f}, halfLogo.get(), noiseTexture.get()),
                 mist + (logoColour - mist) * 0.5f + shimmer * (noise * noise), "the logo's edge");

    // Without textures there is only the darkest mist.
    expectColour(aboutPixel({100.5f, 50.5f}, nullptr, nullptr), mistDark, "no textures");
}
