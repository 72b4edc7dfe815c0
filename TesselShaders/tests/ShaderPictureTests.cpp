#include "TesselShaders/AudioWaveformShader.h"

#include <gtest/gtest.h>

#include <cmath>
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
