/*
 * Tests how CycleBankOscillator chooses frames and plays them, using banks from the shared test
 * helpers. The cases cover the xorshift generator, the weighted pick, the nearest-seven ranking,
 * interpolated sampling within a frame, the window of twelve notes either side with its fallback
 * to every frame, pitch accuracy, silence on non-finite or out-of-range input, copying banks, and
 * making no allocations after reserve. choiceFromTheWholeList rebuilds the choice over a full
 * candidate list and is compared draw by draw with chooseFrame on random banks.
 */
#include "CycleBankTestBanks.h"

#include "ZentropeExtension/CycleBankFormat/CycleBankFormat.h"
#include "ZentropeExtension/Kernel/CycleBankChoice.h"

#include "testing/AllocationHook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>

using namespace Zentrope;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CycleBankChoice, xorshiftFromStateOneGives0x42021)
{
    // The static_assert proves at compile time that xorshift32 can be evaluated as a constant;
    // choosing between two frames advances the state by exactly one step.
    static_assert(detail::xorshift32(1) == 0x42021u);
    CycleBankOscillator bank = sineBank({{60, 20}, {60, 30}}, 1);
    bank.chooseFrame(60, 25);
    EXPECT_EQ(bank.randomState(), 0x42021u);
}

TEST(CycleBankChoice, pickWeightedReturnsTheFirstEntryWhoseRunningSumReachesTheThreshold)
{
    struct Case {
        std::vector<float> weights;
        float draw;
        std::size_t expected;
    };
    // The threshold is draw × the sum of the weights: with {1, 3} the sum is 4, so a draw of 0.3
    // gives 1.2 and index 1, while 0.25 gives exactly 1 and index 0, because reaching the
    // threshold counts.
    const std::vector<Case> cases{
        {{1, 3}, 0.3f, 1},  // threshold 1.2 is above 1, reached at 4
        {{1, 3}, 0.0f, 0},
        {{1, 3}, 0.25f, 0}, // threshold 1 is reached exactly at the first
        {{1, 3}, std::nextafter(1.0f, 0.0f), 1},
        {{2, 1, 1}, 0.6f, 1},
        {{1, 3}, std::nanf(""), 1}, // a threshold no sum reaches falls to the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.weights.size() << " weights");
        // A NaN draw makes every comparison with the threshold false, so the pick falls through to
        // the last index.
        EXPECT_EQ(detail::pickWeighted(c.weights, c.draw), c.expected);
    }
}

TEST(CycleBankChoice, nearestFramesKeepsTheSevenSmallestDistancesEarlierInTheListFirstOnTies)
{
    // (frame, distance, list position), offered out of list order.
    const std::vector<std::tuple<std::size_t, float, std::uint64_t>> offers{
        {0, 0.5f, 0}, {1, 0.2f, 11}, {2, 0.2f, 2}, {3, 0.9f, 3}, {4, 0.1f, 4}, {5, 0.3f, 5}, {6, 0.4f, 6},
        {7, 0.9f, 7},  // ties with the last held, later in the list: passed over
        {8, 0.2f, 8},  // replaces frame 3 and ranks between the 0.2s by position
        {9, 0.5f, 9},  // ties with the last held, later in the list: passed over
        {10, 0.4f, 1}, // ties with frame 6, earlier in the list: ranks before it and drops frame 0
    };
    // Ties are decided by list position, not by the order in which frames are offered, so frame
    // 10, offered last, still ranks before frame 6.
    detail::NearestFrames nearest;
    for (const auto& [frame, distance, position] : offers)
        nearest.offer(frame, distance, position);
    std::vector<std::size_t> frames;
    for (std::size_t rank = 0; rank < nearest.size(); ++rank)
        frames.push_back(nearest.frame(rank));
    // By distance and then by position: 4 (0.1), then 2, 8 and 1 (all 0.2, at positions 2, 8 and
    // 11), 5 (0.3), then 10 and 6 (both 0.4, at positions 1 and 6); frames 0, 3, 7 and 9 are left
    // out.
    EXPECT_EQ(frames, (std::vector<std::size_t>{4, 2, 8, 1, 5, 10, 6}));
}

TEST(CycleBankOscillator, sampleFrameInterpolatesAndWrapsOntoTheFramesStart)
{
    CycleBankWriter writer(44100);
    writer.addFrame(60, std::vector<float>{10, 20, 30, 40}, 1.0f);
    const CycleBankOscillator bank = loadedBank(writer);
    const CycleFrame frame = bank.frames()[0];

    struct Case {
        const char* what;
        CycleFrame frame;
        double phase;
        float expected;
    };
    // Phase × length gives the read position: 0.9 × 4 = 3.6, so the value is 40 + 0.6 × (10 − 40)
    // = 22, interpolating from sample 3 back round to sample 0; 1.25 and −0.25 wrap to positions 1
    // and 3.
    const std::vector<Case> cases{
        {"phase 0", frame, 0.0, 10},
        {"phase 0.5", frame, 0.5, 30},
        {"phase 0.9 between sample 3 and sample 0", frame, 0.9, 22},
        {"phase 1.25 as 0.25", frame, 1.25, 20},
        {"phase -0.25 as 0.75", frame, -0.25, 40},
        {"a phase that is not a number", frame, nan, 0},
        {"an infinite phase", frame, inf, 0},
        {"a frame of length 0", CycleFrame{0, 0, 60, 1, 0}, 0.5, 0},
        {"a frame reaching past the samples", CycleFrame{2, 4, 60, 1, 0}, 0.375, 40}, // sample 3, then the missing sample 4 holds it
        {"a frame starting past the samples", CycleFrame{4, 4, 60, 1, 0}, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(bank.sampleFrame(c.frame, c.phase), c.expected, 1e-5);
    }
}

// Frame lengths around a period of 22 file samples, by log distance: 24, 20, 17, 29, 14, 35 and
// 43 are the seven nearest; 11, 52 and 8 are not. A perfect 22 at note 80 lies outside the window.
TEST(CycleBankOscillator, choosesOnlyTheSevenNearestFramesFromNotesInTheWindow)
{
    // 60.3 rounds to 60, so the window covers notes 48 to 72; 3,000 draws are enough to reach
    // every one of the seven candidates.
    CycleBankOscillator bank = sineBank(
        {{60, 8}, {60, 11}, {60, 14}, {60, 17}, {60, 20}, {50, 24}, {49, 29}, {72, 35}, {72, 43}, {71, 52}, {80, 22}}, 987654);
    std::map<std::uint32_t, int> chosen;
    for (int draw = 0; draw < 3000; ++draw)
        ++chosen[bank.frames()[bank.chooseFrame(60.3, 22.0f)].length];

    std::set<std::uint32_t> lengths;
    for (const auto& [length, count] : chosen)
        lengths.insert(length);
    EXPECT_EQ(lengths, (std::set<std::uint32_t>{14, 17, 20, 24, 29, 35, 43}));
    // The nearer a length, the more often it is drawn.
    EXPECT_GT(chosen[24], chosen[17]);
    EXPECT_GT(chosen[17], chosen[43]);
}

// The frame choice as first described: every candidate of the window gathered into a list, each
// offered in turn to the nearest seven, then the weighted draw.
std::size_t choiceFromTheWholeList(const CycleBankOscillator& bank, double note, float period, std::uint32_t& state)
{
    const auto& frames = bank.frames();
    std::vector<std::size_t> candidates;
    // For example, a note of 60.3 gives centre 60; the loop then covers notes 48 to 72, cut off at
    // 0 and 127.
    const int centre = static_cast<int>(std::round(std::clamp(note, 0.0, 127.0)));
    for (int m = std::max(centre - 12, 0); m <= std::min(centre + 12, 127); ++m)
        for (std::size_t k = 0; k < bank.noteMap()[m].count; ++k)
            candidates.push_back(bank.noteMap()[m].first + k);
    // No frame in the window means every frame in the bank becomes a candidate.
    if (candidates.empty())
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
            candidates.push_back(frame);

    // The period is floored at 1, so the target log is never negative and never the log of zero.
    const float target = std::log(std::max(period, 1.0f));
    std::vector<std::pair<std::size_t, float>> best;
    for (const std::size_t candidate : candidates) {
        const float distance = std::fabs(std::log(static_cast<float>(frames[candidate].length)) - target);
        if (best.size() < 7)
            best.emplace_back(candidate, distance);
        else if (distance < best[6].second)
            best[6] = {candidate, distance};
        else
            continue;
        // The stable sort keeps earlier candidates ahead on equal distance, and a later tie is
        // never better than best[6], so it never gets in.
        std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    // A single candidate returns without a draw, leaving the random state unchanged.
    if (best.size() == 1)
        return best[0].first;

    std::vector<float> weights;
    float sum = 0;
    for (const auto& [frame, distance] : best) {
        // For example, a frame of weight 1 at distance 0 gets 1 / 0.002 = 500, and at distance 0.5
        // it gets 1 / 6.002 ≈ 0.167; the floor of 0.0001 keeps every weight positive.
        weights.push_back(std::max(0.0001f, frames[frame].weight / (12.0f * distance + 0.002f)));
        sum += weights.back();
    }
    state = detail::xorshift32(state);
    const float threshold = sum * detail::unitDraw(state);
    float running = 0;
    for (std::size_t rank = 0; rank < best.size(); ++rank) {
        running += weights[rank];
        if (running >= threshold)
            return best[rank].first;
    }
    // Reached only when rounding or a NaN keeps the running sum below the threshold.
    return best.back().first;
}

// Random banks with many equal lengths (ties between notes), notes crowded or sparse, and note
// ranges made to overlap, played at random notes and periods.
TEST(CycleBankOscillator, choosesExactlyAsTheWholeCandidateListWould)
{
    // A fixed seed makes a failure repeatable, and the trace reports it together with the trial
    // number.
    constexpr std::uint32_t seed = 77;
    std::mt19937 random(seed);
    const auto below = [&](std::uint32_t bound) { return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random); };
    const std::uint32_t lengths[]{4, 5, 6, 8, 10, 20, 50};

    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", bank " << trial);
        CycleBankWriter writer(44100);
        const std::uint32_t frameCount = 1 + below(40);
        const std::uint32_t lowestNote = below(120);
        const std::uint32_t noteSpread = 1 + below(60);
        for (std::uint32_t i = 0; i < frameCount; ++i)
            writer.addFrame(static_cast<std::uint16_t>(std::min(127u, lowestNote + below(noteSpread))), sineCycle(lengths[below(7)]),
                            0.001f + static_cast<float>(below(3000)) / 1000.0f);
        std::vector<std::uint8_t> bytes = writer.bytes();
        const std::uint64_t noteMap = CycleBankHeader::read(bytes.data()).noteMapOffset;
        // Up to three note records are overwritten with ranges that stay within the frames but can
        // overlap other notes, so one frame can appear several times in the reference's list.
        for (std::uint32_t overlaps = below(4); overlaps > 0; --overlaps) {
            const std::uint32_t first = below(frameCount + 1);
            const std::uint64_t record = noteMap + below(128) * CycleBankFormat::noteRecordSize;
            LittleEndian::store(bytes.data() + record + CycleBankFormat::NoteField::first, first);
            LittleEndian::store(bytes.data() + record + CycleBankFormat::NoteField::count, below(frameCount - first + 1));
        }

        CycleBankOscillator bank;
        ASSERT_TRUE(bank.load(bytes));
        // trial + 1 keeps every starting state non-zero.
        bank.setRandomState(trial + 1);
        std::uint32_t referenceState = bank.randomState();
        for (int query = 0; query < 50; ++query) {
            // Notes run from −5 to 134.9, past both ends of 0 to 127, and periods from e⁰ = 1 up
            // to e^4.99 ≈ 147.
            const double note = static_cast<double>(below(1400)) / 10.0 - 5.0;
            const float period = std::exp(static_cast<float>(below(500)) / 100.0f);
            ASSERT_EQ(bank.chooseFrame(note, period), choiceFromTheWholeList(bank, note, period, referenceState))
                << "note " << note << ", period " << period;
            // The states must match after each query, so both sides make the same number of draws.
            ASSERT_EQ(bank.randomState(), referenceState);
        }
    }
}

TEST(CycleBankOscillator, theNoteWindowSpansTwelveNotesAroundTheRoundedNote)
{
    struct Case {
        double played;
        std::uint16_t perfectNote;
        bool inWindow;
    };
    const std::vector<Case> cases{
        {60, 48, true}, {60, 72, true}, {60, 47, false}, {60, 73, false},
        {60.5, 73, true}, {60.5, 48, false}, // halves round away from zero
        {-5, 12, true}, {-5, 13, false},     // notes clamp to 0..127
        {1e300, 115, true}, {1e300, 114, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << c.played << ", perfect frame at " << c.perfectNote);
        // The anchor frame sits at the rounded, clamped note, so the window is never empty and the
        // fallback to all frames cannot bring in the perfect frame; for example, 1e300 clamps to
        // 127, giving a window of 115 to 127.
        const auto anchor = static_cast<std::uint16_t>(std::clamp(std::round(c.played), 0.0, 127.0));
        CycleBankOscillator bank = sineBank({{anchor, 100}, {c.perfectNote, 22}});
        int perfect = 0;
        for (int draw = 0; draw < 200; ++draw)
            perfect += bank.frames()[bank.chooseFrame(c.played, 22.0f)].length == 22 ? 1 : 0;
        if (c.inWindow) {
            EXPECT_GT(perfect, 190);
        } else {
            EXPECT_EQ(perfect, 0);
        }
    }
}

TEST(CycleBankOscillator, withNoFrameNearTheNoteChoosesAmongAllFramesByLength)
{
    // Note 40's window, 28 to 52, holds no frame, so both frames compete and the length of 200
    // exactly matches the period.
    CycleBankOscillator bank = sineBank({{100, 10}, {110, 200}});
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(bank.chooseFrame(40, 200.0f), 1u);
}

TEST(CycleBankOscillator, aSingleFrameIsAlwaysChosenWithoutADraw)
{
    CycleBankOscillator bank = sineBank({{60, 50}}, 4242);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(bank.chooseFrame(60, 50.0f), 0u);
    // The state is unchanged, which shows that no draw was made.
    EXPECT_EQ(bank.randomState(), 4242u);
}

TEST(CycleBankOscillator, aSingleSineFramePlaysTheSineAtTheAskedFrequency)
{
    struct Case {
        double outputRate;
        double frequency;
    };
    for (const Case c : {Case{44100, 441}, Case{48000, 440}, Case{96000, 1234.5}}) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz at " << c.outputRate << " Hz");
        CycleBankOscillator bank = sineBank({{69, 100}});
        bank.setOutputRate(c.outputRate);
        int risingCrossings = 0;
        float previous = 0;
        double largestError = 0;
        // One second of output, so the number of rising zero crossings should come out close to
        // the frequency in hertz.
        for (int n = 0; n < static_cast<int>(c.outputRate); ++n) {
            const float sample = bank.render(69, c.frequency);
            largestError = std::max(largestError, std::fabs(sample - std::sin(2.0 * std::numbers::pi * c.frequency * n / c.outputRate)));
            risingCrossings += previous < 0 && sample >= 0 ? 1 : 0;
            previous = sample;
        }
        // Linear interpolation of a 100-point sine strays at most (2π/100)²/8 ≈ 4.9e-4 from it.
        EXPECT_LT(largestError, 5.5e-4);
        EXPECT_NEAR(risingCrossings, std::floor(c.frequency), 1);
    }
}

TEST(CycleBankOscillator, aFrequencyOfZeroHoldsThePhaseAndTheFrames)
{
    CycleBankOscillator bank = sineBank({{60, 40}, {60, 41}, {61, 40}});
    // The first render picks the frames; with the phase held near 0, every later sample stays
    // close to sin 0.
    bank.render(60, 0);
    const std::size_t current = bank.currentFrame();
    const std::size_t next = bank.nextFrame();
    const std::uint32_t state = bank.randomState();
    for (int i = 0; i < 44100; ++i)
        ASSERT_NEAR(bank.render(60, 0), 0.0f, 1e-4);
    EXPECT_LT(bank.phase(), 2e-6);
    EXPECT_EQ(bank.currentFrame(), current);
    EXPECT_EQ(bank.nextFrame(), next);
    EXPECT_EQ(bank.randomState(), state);
}

TEST(CycleBankOscillator, anEmptyBankPlaysSilence)
{
    CycleBankOscillator bank;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bank.render(60, 440), 0.0f);
    EXPECT_EQ(bank.chooseFrame(60, 100), 0u);
    EXPECT_EQ(bank.phase(), 0.0);
}

// Such values would reach a float-to-integer conversion, which C++ leaves undefined for them.
TEST(CycleBankOscillator, aNoteOrFrequencyOutOfRangeGivesSilenceWithoutAdvancing)
{
    struct Case {
        double note;
        double frequency;
        bool plays;
    };
    // Huge but finite notes clamp into range and still play, as does a huge negative frequency;
    // non-finite values give silence without changing phase or frames.
    const std::vector<Case> cases{
        {nan, 440, false}, {inf, 440, false}, {-inf, 440, false},
        {60, nan, false},  {60, inf, false},  {60, -inf, false},
        {60, 44100.5, false}, {60, 1e300, false},
        {1e300, 440, true}, {-1e300, 440, true}, {60, 22050, true}, {60, -1e300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << c.note << ", " << c.frequency << " Hz");
        CycleBankOscillator bank = sineBank({{0, 40}, {60, 40}, {60, 41}, {127, 4}});
        for (int i = 0; i < 25; ++i)
            bank.render(60, 440);
        const double phase = bank.phase();
        const std::size_t current = bank.currentFrame();
        const std::size_t next = bank.nextFrame();
        const float sample = bank.render(c.note, c.frequency);
        if (c.plays) {
            EXPECT_TRUE(std::isfinite(sample));
            EXPECT_NE(bank.phase(), phase);
        } else {
            EXPECT_EQ(sample, 0.0f);
            EXPECT_EQ(bank.phase(), phase);
            EXPECT_EQ(bank.currentFrame(), current);
            EXPECT_EQ(bank.nextFrame(), next);
        }
    }
}

TEST(CycleBankOscillator, copyBankTakesTheBankAndRestartsButKeepsRateAndRandomState)
{
    CycleBankWriter writer(22050);
    writer.addFrame(40, sineCycle(30), 0.5f);
    writer.addFrame(41, sineCycle(31), 2.0f);
    const CycleBankOscillator source = loadedBank(writer);

    CycleBankOscillator playing = sineBank({{60, 100}});
    playing.setOutputRate(48000);
    for (int i = 0; i < 30; ++i)
        playing.render(60, 441);
    playing.setRandomState(777);
    // copyBank replaces the samples, frames, note map and file rate, and resets the phase and both
    // frame positions, while the output rate and the random state stay as they were.
    playing.copyBank(source);

    EXPECT_EQ(playing.samples(), source.samples());
    ASSERT_EQ(playing.frames().size(), 2u);
    EXPECT_EQ(playing.frames()[1].weight, 2.0f);
    EXPECT_EQ(playing.noteMap()[41].first, 1u);
    EXPECT_EQ(playing.fileRate(), 22050.0);
    EXPECT_EQ(playing.currentFrame(), 2u);
    EXPECT_EQ(playing.nextFrame(), 2u);
    EXPECT_EQ(playing.phase(), 0.0);
    EXPECT_EQ(playing.outputRate(), 48000.0);
    EXPECT_EQ(playing.randomState(), 777u);

    playing.render(40, 100);
    // Copying a bank onto itself keeps its contents and still restarts playback.
    playing.copyBank(playing);
    EXPECT_EQ(playing.samples(), source.samples());
    EXPECT_EQ(playing.phase(), 0.0);
    EXPECT_EQ(playing.currentFrame(), 2u);
}

TEST(CycleBankOscillator, playingAndSwitchingBanksAllocateNothingOnceReserved)
{
    std::vector<std::pair<std::uint16_t, std::size_t>> manyFrames;
    for (std::uint16_t note = 0; note < 128; ++note)
        for (std::size_t variant = 0; variant < 4; ++variant)
            manyFrames.emplace_back(note, 4 + note % 40 + variant);
    const CycleBankOscillator large = sineBank(manyFrames);
    const CycleBankOscillator small = sineBank({{60, 100}, {61, 95}});

    CycleBankOscillator playing;
    // Room for the largest bank is reserved before counting starts, so the copies below fit into
    // storage that already exists.
    playing.reserve(large.frames().size(), large.samples().size());
    AllocationHook::Counter allocations;
    for (const CycleBankOscillator* bank : {&small, &large, &small, &large}) {
        playing.copyBank(*bank);
        for (const double note : {127.0, 60.0, 24.0})
            for (int i = 0; i < 2000; ++i)
                playing.render(note, 440.0 * std::exp2((note - 69.0) / 12.0));
    }
    EXPECT_EQ(allocations.count(), 0u);
}

} // namespace
