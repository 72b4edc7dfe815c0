#pragma once

#include <atomic>
#include <cmath>

namespace Zentrope {

// A one-pole glide towards a target. Any thread may set the time and target while the render
// thread steps the smoother; the time and the coefficient derived from it travel together in one
// lock-free atomic, so that two threads setting the time at once never leave the coefficient of
// one beside the time of the other. `current` belongs to the render thread, `sampleRate` to the
// lifecycle calls made outside rendering.
struct ParameterSmoother {
    struct Glide {
        float timeMs = 200.0f;     // time constant
        float coefficient = 0.0f;  // share of the remaining distance covered per step
    };
    static_assert(std::atomic<Glide>::is_always_lock_free);

    std::atomic<Glide> glide{Glide{}};
    float current = 0.0f;            // present value
    std::atomic<float> target{0.0f}; // value approached
    double sampleRate = 44100.0;     // Hz

    float time() const noexcept { return glide.load(std::memory_order_relaxed).timeMs; }
    float coefficient() const noexcept { return glide.load(std::memory_order_relaxed).coefficient; }

    // 1 - e^(-1000 / (sampleRate * ms)), in single precision.
    static float coefficientFor(double sampleRate, float timeMs) noexcept
    {
        return 1.0f - std::exp(-1000.0f / (static_cast<float>(sampleRate) * timeMs));
    }

    // Any thread: stores the time and recomputes the coefficient at the smoother's own rate.
    void setTime(float timeMs) noexcept
    {
        glide.store({timeMs, coefficientFor(sampleRate, timeMs)}, std::memory_order_relaxed);
    }

    // Outside rendering: a new rate, with the coefficient recomputed from the present time.
    void setSampleRate(double rate) noexcept
    {
        sampleRate = rate;
        setTime(time());
    }

    // Jumps to a value with nothing left to glide.
    void snapTo(float value) noexcept
    {
        current = value;
        target.store(value, std::memory_order_relaxed);
    }

    // Render thread: one step towards the target, landing on it once closer than 1e-5.
    [[zentrope::render_thread]]
    float step() noexcept
    {
        const float goal = target.load(std::memory_order_relaxed);
        current = (goal - current) * coefficient() + current;
        if (std::fabs(current - goal) < 0.00001f)
            current = goal;
        return current;
    }
};

} // namespace Zentrope
