#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zentrope {

// The plug-in's parameters by address: the one list that the kernel, the editor and the host
// share. Code names an address and does no arithmetic on them; every table with one row per
// parameter gives each row its address and is tied to this list by
// static_assert(listsEveryAddressInOrder(table)).
enum ParameterAddress : std::uint64_t {
    oscillatorOneWaveform = 0,
    oscillatorOneOctave = 1,
    oscillatorOnePitch = 2, // cents
    oscillatorOneGlide = 3, // percent
    oscillatorTwoWaveform = 4,
    oscillatorTwoOctave = 5,
    oscillatorTwoPitch = 6,
    oscillatorTwoGlide = 7,
    oscillatorOneLevel = 8, // dB
    oscillatorTwoLevel = 9,
    dryLevel = 10,
    distortion = 11,          // below 0.5 off, below 1.5 model A, else model B
    triggerSensitivity = 12,  // linear RMS threshold
    perChannelPitch = 13,     // on from 0.5
    pitchEnvelopeAmount = 14, // semitones
    // ms: the pitch envelope's decay time, shown as "Decay". The envelope has no rise of its own:
    // it jumps at each note's attack and falls back from there, and the identifier names that
    // attack bend rather than its time. It stays, since hosts keep saved values under it.
    pitchEnvelopeAttack = 15,
};

inline constexpr std::size_t parameterCount = 16;

// Whether `rows` has one row per parameter, the row of each address at that index (a row names
// its address in its member `address`).
template <class Row, std::size_t rowCount>
constexpr bool listsEveryAddressInOrder(const std::array<Row, rowCount>& rows) noexcept
{
    if (rowCount != parameterCount)
        return false;
    for (std::size_t index = 0; index < rowCount; ++index)
        if (rows[index].address != index)
            return false;
    return true;
}

} // namespace Zentrope
