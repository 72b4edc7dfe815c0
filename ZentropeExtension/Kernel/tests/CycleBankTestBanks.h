#pragma once

#include "ZentropeExtension/Kernel/CycleBankOscillator.h"
#include "cyclebank/CycleBankWriter.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zentrope {

// Small banks for the cycle-bank tests, built through the same writer as the shipped files.

// One period of a sine, length samples long.
inline std::vector<float> sineCycle(std::size_t length)
{
    std::vector<float> samples(length);
    for (std::size_t i = 0; i < length; ++i)
        samples[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length)));
    return samples;
}

// A bank loaded from what writer holds, with a fixed random state.
inline CycleBankOscillator loadedBank(const CycleBankWriter& writer, std::uint32_t randomState = 12345)
{
    CycleBankOscillator bank;
    bank.setRandomState(randomState);
    const bool loaded = bank.load(writer.bytes());
    if (!loaded)
        throw std::logic_error("a test bank failed to load");
    return bank;
}

// A bank of one frame per (note, length) pair, each one period of a sine.
inline CycleBankOscillator sineBank(const std::vector<std::pair<std::uint16_t, std::size_t>>& frames, std::uint32_t randomState = 12345)
{
    CycleBankWriter writer(44100);
    for (const auto& [note, length] : frames)
        writer.addFrame(note, sineCycle(length), 1.0f);
    return loadedBank(writer, randomState);
}

} // namespace Zentrope
