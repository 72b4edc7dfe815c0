#include "ZentropeExtension/Kernel/CycleBankOscillator.h"

#include "ZentropeExtension/Kernel/CycleBankChoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace Zentrope {

namespace {

constexpr std::uint32_t fallbackSeed = 0x7A6B5C4D;
constexpr double lowestFrequency = 0.000001;
// Half the note window in whole notes, rounded up: 12 for a spread of 2400 cents.
constexpr int noteRadius = std::max(1, static_cast<int>((CycleBankOscillator::spread + 199.0) / 200.0));
constexpr int highestNote = CycleBankFormat::highestNote;
constexpr std::size_t windowSize = 2 * noteRadius + 1;
constexpr float infinity = std::numeric_limits<float>::infinity();

std::uint32_t clockSeed() noexcept
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks >> 32) ^ static_cast<std::uint32_t>(ticks);
}

} // namespace

std::size_t detail::pickWeighted(std::span<const float> weights, float draw) noexcept
{
    float sum = 0.0f;
    for (const float weight : weights)
        sum += weight;
    const float threshold = sum * draw;
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= threshold)
            return i;
    }
    return weights.size() - 1;
}

CycleBankOscillator::CycleBankOscillator() noexcept
{
    setRandomState(clockSeed());
}

void CycleBankOscillator::setRandomState(std::uint32_t state) noexcept
{
    choiceRandomState = state != 0 ? state : fallbackSeed;
}

void CycleBankOscillator::setOutputRate(double rate) noexcept
{
    playbackRate = rate >= 1.0 ? rate : 1.0;
}

void CycleBankOscillator::reserve(std::size_t frameCount, std::size_t sampleCount)
{
    bankFrames.reserve(frameCount);
    bankSamples.reserve(sampleCount);
}

void CycleBankOscillator::restart() noexcept
{
    currentFrameIndex = bankFrames.size();
    nextFrameIndex = bankFrames.size();
    cyclePhase = 0.0;
}

void CycleBankOscillator::copyBank(const CycleBankOscillator& source) noexcept
{
    if (&source != this) {
        bankSamples.assign(source.bankSamples.begin(), source.bankSamples.end());
        bankFrames.assign(source.bankFrames.begin(), source.bankFrames.end());
    }
    bankNoteMap = source.bankNoteMap;
    noteLengthSpans = source.noteLengthSpans;
    bankFileRate = source.bankFileRate;
    restart();
}

float CycleBankOscillator::render(double note, double frequency) noexcept
{
    if (!hasBank())
        return 0.0f;
    const double rate = std::max(playbackRate, 1.0);
    // Beyond the output rate a period would end more than once per sample; such a frequency,
    // like a value that is not finite, comes only from a fault upstream.
    if (!std::isfinite(note) || !std::isfinite(frequency) || frequency > rate)
        return 0.0f;

    const double f = std::max(frequency, lowestFrequency);
    const auto period = static_cast<float>(bankFileRate / f);
    const double n = std::clamp(note, 0.0, static_cast<double>(highestNote));
    ensureFrames(n, period);

    const double a = sampleFrame(bankFrames[currentFrameIndex], cyclePhase);
    const double b = sampleFrame(bankFrames[nextFrameIndex], cyclePhase);
    const double g = std::clamp(cyclePhase, 0.0, 1.0);
    const double w = (3.0 - 2.0 * g) * g * g;
    const auto out = static_cast<float>(b * w + (1.0 - w) * a);

    cyclePhase += f / rate;
    while (cyclePhase >= 1.0) {
        cyclePhase -= 1.0;
        currentFrameIndex = nextFrameIndex;
        nextFrameIndex = chooseFrame(n, period);
    }
    return out;
}

void CycleBankOscillator::ensureFrames(double note, float period) noexcept
{
    if (currentFrameIndex >= bankFrames.size())
        currentFrameIndex = chooseFrame(note, period);
    if (nextFrameIndex >= bankFrames.size())
        nextFrameIndex = chooseFrame(note, period);
}

float CycleBankOscillator::sampleFrame(const CycleFrame& frame, double phase) const noexcept
{
    const std::uint64_t length = frame.length;
    if (length == 0 || bankSamples.empty() || !std::isfinite(phase))
        return 0.0f;
    // x lies in 0..length (it reaches length only by rounding), so i needs no division.
    const double x = static_cast<double>(length) * (phase - std::floor(phase));
    std::uint64_t i = static_cast<std::uint64_t>(x);
    if (i >= length)
        i = 0;
    const std::uint64_t j = i + 1 == length ? 0 : i + 1;
    const std::uint64_t size = bankSamples.size();
    const float a = frame.start + i < size ? bankSamples[frame.start + i] : 0.0f;
    const float b = frame.start + j < size ? bankSamples[frame.start + j] : a;
    // In double, so that two finite samples near the float range's ends cannot overflow between them.
    const double span = static_cast<double>(b) - static_cast<double>(a);
    return static_cast<float>(a + span * (x - std::floor(x)));
}

std::size_t CycleBankOscillator::chooseFrame(double note, float period) noexcept
{
    if (bankFrames.empty() || !std::isfinite(note))
        return 0;

    // The candidates are the frames of the notes in the window, listed by note. They go straight
    // into the nearest seven, each with its place in that list, so the seven and their ranks are
    // those of the whole list offered in order. Notes are visited by the least distance their
    // frames can have, and the walk ends at the first note that cannot better the seven: most
    // frames are never looked at. The log-lengths and their spans were taken at load.
    const float target = std::log(period > 1.0f ? period : 1.0f);
    detail::NearestFrames nearest;
    const auto offer = [&](std::size_t frame, std::uint64_t position) {
        nearest.offer(frame, std::fabs(bankFrames[frame].logLength - target), position);
    };

    const auto centre = static_cast<int>(std::round(std::clamp(note, 0.0, static_cast<double>(highestNote))));
    const auto low = static_cast<std::size_t>(std::max(centre - noteRadius, 0));
    const auto high = static_cast<std::size_t>(std::min(centre + noteRadius, highestNote));
    std::array<std::uint64_t, windowSize> listPosition;
    std::array<float, windowSize> leastDistance;
    std::uint64_t candidateCount = 0;
    for (std::size_t i = 0; i <= high - low; ++i) {
        const NoteFrameRange range = bankNoteMap[low + i];
        const LogLengthSpan span = noteLengthSpans[low + i];
        listPosition[i] = candidateCount;
        candidateCount += range.count;
        leastDistance[i] = range.count == 0 ? infinity : std::max({span.shortest - target, target - span.longest, 0.0f});
    }

    if (candidateCount == 0) {
        // No note in the window has frames: every frame is a candidate.
        for (std::size_t frame = 0; frame < bankFrames.size(); ++frame)
            offer(frame, frame);
    } else {
        for (;;) {
            // The nearest note left; among equals the lowest, whose frames come first in the list.
            std::size_t i = 0;
            for (std::size_t j = 1; j <= high - low; ++j)
                if (leastDistance[j] < leastDistance[i])
                    i = j;
            if (leastDistance[i] == infinity || !nearest.wouldTake(leastDistance[i], listPosition[i]))
                break;
            leastDistance[i] = infinity;
            const NoteFrameRange range = bankNoteMap[low + i];
            for (std::uint32_t k = 0; k < range.count; ++k)
                offer(std::size_t{range.first} + k, listPosition[i] + k);
        }
    }

    if (nearest.size() == 1)
        return nearest.frame(0);

    std::array<float, detail::NearestFrames::capacity> weights;
    for (std::size_t rank = 0; rank < nearest.size(); ++rank)
        weights[rank] = std::max(0.0001f, bankFrames[nearest.frame(rank)].weight / (12.0f * nearest.distance(rank) + 0.002f));
    choiceRandomState = detail::xorshift32(choiceRandomState);
    const std::size_t pick = detail::pickWeighted({weights.data(), nearest.size()}, detail::unitDraw(choiceRandomState));
    return nearest.frame(pick);
}

} // namespace Zentrope
