/*
 * Tests a processor that holds several models in slots, plays one of them or the dry input (index
 * -1), and crossfades linearly whenever the selection changes. The fixture feeds one continuous
 * varied stereo signal through the slots block by block, tracking how far in it is. Each result is
 * compared with lone ModelProcessor references of the same models. A reference only matches its
 * slot if it has been given exactly the blocks that slot has processed, so each test feeds its
 * references in step with the slots. The file ends with a check of AudioUtils' decibel conversion.
 */
#include "ModelEngine/AudioUtils.h"
#include "ModelEngine/MultiModelProcessor.h"
#include "ModelEngine/tests/EngineFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

using namespace ModelEngineTesting;
using Varnholt::ModelProcessor;
using Varnholt::MultiModelProcessor;

namespace {

// Shared by the slots and their references; with a set-up maximum of 4096, every block in the
// fixture tests fits in one pass.
constexpr double sampleRate = 48000.0;
constexpr int maximumFrames = 4096;

struct Block {
    std::vector<float> left;
    std::vector<float> right;
};

// Three slots with models A, B and C at 48 kHz, fed one varied stereo signal block by block.
// References are lone processors of the same models that the test feeds the same blocks.
class Slots : public testing::Test {
protected:
    // The texts must be filled before prepare reads them; seeds 31, 32 and 33 give models A, B and
    // C.
    Slots()
    {
        for (int slot = 0; slot < 3; ++slot)
            texts[static_cast<std::size_t>(slot)] = documentText(randomWeights(31 + static_cast<unsigned>(slot)));
        prepare(slots);
    }

    // Loads models A, B and C into slots 0 to 2 and sets them up.
    void prepare(MultiModelProcessor& processor) const
    {
        for (int slot = 0; slot < 3; ++slot) {
            const std::string& text = texts[static_cast<std::size_t>(slot)];
            processor.loadModel(slot, text.data(), static_cast<std::uint32_t>(text.size()));
        }
        processor.setupProcessing(sampleRate, maximumFrames);
        // The references get the same threshold, so any difference from a reference can only come
        // from processing state or the fade.
        processor.setInputLimiterThreshold(0.95f);
    }

    std::unique_ptr<ModelProcessor> reference(int slot)
    {
        // A fresh processor with no history: it stands in for its slot only once it has been given
        // the blocks the slot has already run.
        auto processor = makeProcessor(texts[static_cast<std::size_t>(slot)], sampleRate, maximumFrames);
        processor->setInputLimiterThreshold(0.95f);
        return processor;
    }

    // The next n input samples.
    Block input(int n)
    {
        // Rebuilds the signal up to position + n with fixed seeds and keeps the last n samples: at
        // position 700, n = 500 gives samples 700 to 1199. Only process advances position, so
        // calling input twice without process returns the same block.
        const std::vector<float> left = variedSignal(position + static_cast<std::size_t>(n), 40);
        const std::vector<float> right = variedSignal(position + static_cast<std::size_t>(n), 41);
        return {{left.end() - n, left.end()}, {right.end() - n, right.end()}};
    }

    // The next n samples through the slots, in place.
    Block process(const Block& in)
    {
        Block out = in;
        float* buffers[] = {out.left.data(), out.right.data()};
        // Input and output are the same buffers, so the slots run in place.
        slots.processStereo(buffers, buffers, static_cast<int>(out.left.size()));
        position += out.left.size();
        return out;
    }

    // Out of place and without touching position, so a reference can be fed a block the slots have
    // already played.
    static Block through(ModelProcessor& processor, const Block& in)
    {
        Block out{std::vector<float>(in.left.size()), std::vector<float>(in.right.size())};
        const float* inputs[] = {in.left.data(), in.right.data()};
        float* outputs[] = {out.left.data(), out.right.data()};
        processor.processStereo(inputs, outputs, static_cast<int>(in.left.size()));
        return out;
    }

    MultiModelProcessor slots{3};
    std::array<std::string, 3> texts;
    std::size_t position = 0;
};

// new * w + old * (1 - w), w = 1 - c / length for the sample with c samples of the fade left.
void expectCrossfade(const Block& actual, const Block& newSide, const Block& oldSide, int fadeStart, int length)
{
    // fadeStart is the fade sample of the block's first sample. With length 2048: s = 0 gives w =
    // 0 (old side alone), s = 1024 gives w = 0.5, s = 2047 gives w = 2047/2048, and from s = 2048
    // on w = 1 (new side alone).
    for (std::size_t i = 0; i < actual.left.size(); ++i) {
        const int s = fadeStart + static_cast<int>(i);
        float w = 1.0f;
        if (s < length)
            w = 1.0f - static_cast<float>(length - s) / static_cast<float>(length);
        ASSERT_NEAR(actual.left[i], newSide.left[i] * w + oldSide.left[i] * (1.0f - w), 1e-6f) << "fade sample " << s;
        ASSERT_NEAR(actual.right[i], newSide.right[i] * w + oldSide.right[i] * (1.0f - w), 1e-6f) << "fade sample " << s;
    }
}

struct FadeCase {
    const char* name;
    // The slots faded from and to; -1 for none, the dry input.
    int source;
    int target;
    int blockSize;
};

// Combines the Slots fixture with one FadeCase per instance.
class Crossfade : public Slots, public testing::WithParamInterface<FadeCase> {};

TEST_P(Crossfade, startsWithTheOldSideAloneAndEndsWithTheNewAloneAcrossBlocks)
{
    const auto [name, source, target, blockSize] = GetParam();
    std::array<std::unique_ptr<ModelProcessor>, 2> models{reference(0), reference(1)};
    // The side of a slot, or the dry input, for the next block.
    const auto side = [&](int slot, const Block& in) {
        // Calling side on a slot feeds that slot's reference the block, so it must be called once
        // per block for each side that is playing.
        return slot == -1 ? in : through(*models[static_cast<std::size_t>(slot)], in);
    };
    // A fade of 0 makes the first selection play at full level at once; only the source's
    // reference sees the warm-up block.
    slots.setActiveModel(source, 0);
    const Block warmUp = input(blockSize);
    ASSERT_EQ(process(warmUp).left, side(source, warmUp).left) << "the first selection plays at full level";

    slots.setActiveModel(target, 2048);
    int fadeStart = 0;
    // Blocks of 512 take six passes, blocks of 700 take five and one block of 4096 takes one. In
    // every case the 2048-sample fade ends inside the run and at least one sample after it is
    // checked.
    while (fadeStart < 3000) {
        const Block in = input(blockSize);
        const Block out = process(in);
        const Block oldSide = side(source, in);
        const Block newSide = side(target, in);
        expectCrossfade(out, newSide, oldSide, fadeStart, 2048);
        if (fadeStart == 0) {
            EXPECT_EQ(out.left[0], oldSide.left[0]) << "the first sample after the switch is the old side alone";
        }
        // The last fade sample, 2047, lies in whichever block spans it; it is checked more tightly
        // than the 1e-6 tolerance used elsewhere.
        if (fadeStart <= 2047 && 2047 < fadeStart + blockSize) {
            const auto i = static_cast<std::size_t>(2047 - fadeStart);
            EXPECT_FLOAT_EQ(out.left[i], newSide.left[i] * 2047.0f / 2048.0f + oldSide.left[i] / 2048.0f);
        }
        fadeStart += blockSize;
    }
    EXPECT_EQ(slots.activeIndex(), target);
    EXPECT_EQ(slots.fadeRemaining(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fades, Crossfade,
                         testing::Values(FadeCase{"aToBInBlocksOf512", 0, 1, 512}, FadeCase{"aToBInBlocksOf700", 0, 1, 700},
                                         FadeCase{"aToBInOneBlockOf4096", 0, 1, 4096},
                                         FadeCase{"aToNoneInBlocksOf700", 0, -1, 700},
                                         FadeCase{"noneToAInBlocksOf512", -1, 0, 512},
                                         FadeCase{"noneToBInOneBlockOf4096", -1, 1, 4096}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switched off, a slot stops where it was; switched on again, it resumes from there, the fade
// from the dry input hiding what it left off with.
TEST_F(Slots, aSlotSwitchedOnAgainResumesItsStateUnderAFadeFromTheDryInput)
{
    const auto modelA = reference(0);
    slots.setActiveModel(0, 0);
    const Block played = input(700);
    process(played);
    // modelA sees only the 700 samples slot 0 played. The 1500 dry samples that follow pass it by,
    // leaving it where slot 0 stopped.
    through(*modelA, played);
    slots.setActiveModel(-1, 0);
    process(input(1500));

    slots.setActiveModel(0, 1024);
    for (int fadeStart = 0; fadeStart < 1500; fadeStart += 500) {
        const Block in = input(500);
        // The old side is the dry block itself, and the new side is model A resuming from its
        // state after the first 700 samples.
        expectCrossfade(process(in), through(*modelA, in), in, fadeStart, 1024);
    }
}

TEST_F(Slots, changeDuringAFadeDropsTheFadingOutSlotAndFadesOutTheOneThatWasFadingIn)
{
    // Slot 0 has no reference because, once dropped, its output no longer appears.
    const auto modelB = reference(1);
    const auto modelC = reference(2);
    slots.setActiveModel(0, 0);
    process(input(500));
    slots.setActiveModel(1, 2048);
    for (int i = 0; i < 2; ++i) {
        const Block in = input(500);
        process(in);
        through(*modelB, in);
    }
    // Two blocks of 500 into a 2048-sample fade leave 2048 - 1000 = 1048.
    EXPECT_EQ(slots.fadeRemaining(), 1048);

    // The new length replaces what was left of the old fade; B, which was fading in, becomes the
    // side fading out.
    slots.setActiveModel(2, 1024);
    EXPECT_EQ(slots.fadeRemaining(), 1024);
    for (int fadeStart = 0; fadeStart < 1500; fadeStart += 500) {
        const Block in = input(500);
        const Block out = process(in);
        expectCrossfade(out, through(*modelC, in), through(*modelB, in), fadeStart, 1024);
    }
    EXPECT_EQ(slots.activeIndex(), 2);
    EXPECT_EQ(slots.fadeRemaining(), 0);
}

// Slots set up for 512 frames given blocks of 4096 fade as if given the same audio in blocks of
// 512: the fade runs on across the slices of a block and ends inside one.
TEST(MultiModelProcessor, blocksBeyondTheSetUpMaximumFadeAsTheirSlicesWould)
{
    // The same audio runs once in blocks of 4096 (outputs[0]) and once in blocks of 512
    // (outputs[1]).
    const std::string textA = documentText(randomWeights(45));
    const std::string textB = documentText(randomWeights(46));
    std::array<Block, 2> outputs;
    for (const int blockSize : {4096, 512}) {
        MultiModelProcessor slots(2);
        slots.loadModel(0, textA.data(), static_cast<std::uint32_t>(textA.size()));
        slots.loadModel(1, textB.data(), static_cast<std::uint32_t>(textB.size()));
        slots.setupProcessing(sampleRate, 512);
        slots.setActiveModel(0, 0);
        Block& out = outputs[blockSize == 512 ? 1 : 0];
        out = {variedSignal(3 * 4096, 47), variedSignal(3 * 4096, 48)};
        for (std::size_t start = 0; start < out.left.size(); start += static_cast<std::size_t>(blockSize)) {
            // At sample 4096 the 3000-sample fade starts, ending at 7096. That is 3000 samples
            // into the second 4096 block, inside its sixth slice of 512.
            if (start == 4096)
                slots.setActiveModel(1, 3000);
            float* buffers[] = {out.left.data() + start, out.right.data() + start};
            slots.processStereo(buffers, buffers, blockSize);
        }
        EXPECT_EQ(slots.fadeRemaining(), 0);
    }
    // Exact equality: slicing a block must not change a single bit.
    EXPECT_EQ(outputs[0].left, outputs[1].left);
    EXPECT_EQ(outputs[0].right, outputs[1].right);
}

TEST_F(Slots, fadeOfZeroSwitchesAtOnce)
{
    const auto modelB = reference(1);
    slots.setActiveModel(0, 0);
    process(input(512));
    slots.setActiveModel(1, 0);
    EXPECT_EQ(slots.fadeRemaining(), 0);
    const Block in = input(512);
    // modelB has seen nothing, so slot 1 switched to with no fade must sound like a fresh B.
    EXPECT_EQ(process(in).left, through(*modelB, in).left);
}

TEST_F(Slots, reselectingTheActiveSlotDuringAFadeChangesNothing)
{
    // Prepared identically and switched identically; only slots gets the reselection, so any
    // change it causes shows against twin.
    MultiModelProcessor twin(3);
    prepare(twin);
    for (auto* processor : {&slots, &twin}) {
        processor->setActiveModel(0, 0);
        processor->setActiveModel(1, 1024);
    }
    for (int b = 0; b < 4; ++b) {
        if (b == 1)
            slots.setActiveModel(1, 300);
        const Block in = input(512);
        Block twinOut = in;
        float* buffers[] = {twinOut.left.data(), twinOut.right.data()};
        twin.processStereo(buffers, buffers, 512);
        EXPECT_EQ(process(in).left, twinOut.left) << "block " << b;
        EXPECT_EQ(slots.fadeRemaining(), twin.fadeRemaining());
    }
}

TEST_F(Slots, resetKeepsTheSelectionAndARunningFade)
{
    slots.setActiveModel(0, 0);
    process(input(512));
    slots.setActiveModel(1, 2048);
    process(input(512));
    slots.reset();
    EXPECT_EQ(slots.activeIndex(), 1);
    // After 512 of a 2048-sample fade, 1536 remain, and reset keeps them.
    EXPECT_EQ(slots.fadeRemaining(), 1536);
}

TEST(MultiModelProcessor, refusedUnloadedAndInvalidSlotsPlayTheDryInput)
{
    MultiModelProcessor slots(2);
    testing::internal::CaptureStderr();
    // Slot 0 is refused a document that is not weights; the error text it prints is captured and
    // thrown away.
    slots.loadModel(0, "{\"not\": \"weights\"}", 18);
    testing::internal::GetCapturedStderr();
    const std::string text = documentText(randomWeights(42));
    // With two slots, -1, 2 and 1 << 30 are out of range; slot 1 is never loaded.
    for (const int invalid : {-1, 2, 1 << 30})
        slots.loadModel(invalid, text.data(), static_cast<std::uint32_t>(text.size()));
    slots.setupProcessing(44100.0, 256);

    const std::vector<float> left = variedSignal(256, 43);
    const std::vector<float> right = variedSignal(256, 44);
    for (const int slot : {0, 1, 2, -7}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        slots.setActiveModel(slot, 0);
        expectOutputEqualsInput(slots, left, right);
        // The requested index is reported as active even where it is unloaded or out of range.
        EXPECT_EQ(slots.activeIndex(), slot);
    }
}

TEST(MultiModelProcessor, negativeSlotCountIsRefusedWithTheVectorLengthError)
{
    // The test expects std::length_error, which std::vector throws for a size beyond its max_size.
    // A count of zero slots is accepted.
    EXPECT_THROW(MultiModelProcessor(-1), std::length_error);
    EXPECT_NO_THROW(MultiModelProcessor(0));
}

TEST(AudioUtils, decibelToScaleIsTenToTheDecibelsOverTwenty)
{
    // For example, -6 dB gives 10^(-6/20) = 10^-0.3 ≈ 0.501187, and +20 dB gives 10.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-20.0f, 0.1f}, {-6.0f, 0.501187f}, {-60.0f, 0.001f},
                                             {20.0f, 10.0f}};
    for (const auto& [decibels, scale] : cases)
        EXPECT_FLOAT_EQ(Varnholt::AudioUtils::decibelToScale(decibels), scale) << decibels << " dB";
}

} // namespace
