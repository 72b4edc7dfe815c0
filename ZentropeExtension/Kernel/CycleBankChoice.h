#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Zentrope {

// The pieces of a cycle-bank frame choice. All run on the render thread.
namespace detail {

// One step of the 32-bit xorshift generator (shifts 13 left, 17 right, 5 left).
constexpr std::uint32_t xorshift32(std::uint32_t state) noexcept
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A draw in [0, 1) from the low 24 bits of a generator state.
constexpr float unitDraw(std::uint32_t state) noexcept
{
    return static_cast<float>(state & 0xFFFFFFu) * 0x1p-24f;
}

// Index of the first weight at which the running sum reaches draw × (sum of all weights), or
// the last index when rounding keeps every running sum below it. weights is not empty.
std::size_t pickWeighted(std::span<const float> weights, float draw) noexcept;

// The up to seven frames with the smallest distances among those offered, ranked by distance and,
// among equal distances, by their position in the list of candidates. Frames may be offered in
// any order: the seven kept and their ranks are those of offering the whole list in its order.
class NearestFrames {
public:
    static constexpr std::size_t capacity = 7;

    // Takes the frame when fewer than seven are held or it ranks before the last one held.
    void offer(std::size_t frame, float distance, std::uint64_t position) noexcept
    {
        if (!wouldTake(distance, position))
            return;
        std::size_t rank = count < capacity ? count++ : capacity - 1;
        for (; rank > 0 && ranksBefore(distance, position, rank - 1); --rank)
            entries[rank] = entries[rank - 1];
        entries[rank] = {frame, distance, position};
    }

    // Whether a frame at this distance and list position would be taken.
    bool wouldTake(float distance, std::uint64_t position) const noexcept
    {
        return count < capacity || ranksBefore(distance, position, capacity - 1);
    }

    std::size_t size() const noexcept { return count; }
    std::size_t frame(std::size_t rank) const noexcept { return entries[rank].frame; }
    float distance(std::size_t rank) const noexcept { return entries[rank].distance; }

private:
    struct Entry {
        std::size_t frame;
        float distance;
        std::uint64_t position;
    };

    bool ranksBefore(float distance, std::uint64_t position, std::size_t rank) const noexcept
    {
        const Entry& held = entries[rank];
        return distance < held.distance || (distance == held.distance && position < held.position);
    }

    std::array<Entry, capacity> entries; // the first count are in use
    std::size_t count = 0;
};

} // namespace detail

} // namespace Zentrope
