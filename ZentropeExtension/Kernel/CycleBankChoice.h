#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

// The up to seven frames offered so far with the smallest distances, ascending by distance;
// among equal distances the one offered first stays first.
class NearestFrames {
public:
    static constexpr std::size_t capacity = 7;

    // Takes the frame when fewer than seven are held or it is strictly nearer than the farthest.
    void offer(std::size_t frame, float distance) noexcept
    {
        std::size_t position = count;
        if (count < capacity)
            ++count;
        else if (distance < distances[capacity - 1])
            position = capacity - 1;
        else
            return;
        for (; position > 0 && distances[position - 1] > distance; --position) {
            frames[position] = frames[position - 1];
            distances[position] = distances[position - 1];
        }
        frames[position] = frame;
        distances[position] = distance;
    }

    std::size_t size() const noexcept { return count; }
    std::size_t frame(std::size_t rank) const noexcept { return frames[rank]; }
    float distance(std::size_t rank) const noexcept { return distances[rank]; }

private:
    std::array<std::size_t, capacity> frames{};
    std::array<float, capacity> distances{};
    std::size_t count = 0;
};

} // namespace detail
