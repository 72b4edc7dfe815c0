#include "ModelEngine/MultiModelProcessor.h"
#include "ModelEngine/tests/EngineFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every global allocation of this test binary goes through these, so a test can count the
// allocations a stretch of code makes.
namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocationCount{0};

void* allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    if (counting.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (size == 0)
        size = 1;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    void* pointer = allocate(size, alignment);
    if (pointer == nullptr)
        throw std::bad_alloc();
    return pointer;
}

// Counts the allocations made while it lives.
class AllocationCounter {
public:
    AllocationCounter()
    {
        allocationCount = 0;
        counting = true;
    }
    ~AllocationCounter() { counting = false; }
    long count() const { return allocationCount.load(); }
};

} // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t, const std::nothrow_t&) noexcept { std::free(pointer); }

namespace {

using namespace ModelEngineTesting;

class AllocationAtRate : public testing::TestWithParam<double> {};

TEST_P(AllocationAtRate, processStereoAllocatesNothingForBlocksUpToTheSetUpMaximum)
{
    const double sampleRate = GetParam();
    constexpr int maximumFrames = 1024;
    const std::string textA = documentText(randomWeights(50));
    const std::string textB = documentText(randomWeights(51));
    Varnholt::MultiModelProcessor slots(2);
    slots.loadModel(0, textA.data(), static_cast<std::uint32_t>(textA.size()));
    slots.loadModel(1, textB.data(), static_cast<std::uint32_t>(textB.size()));
    slots.setupProcessing(sampleRate, maximumFrames);
    const auto single = makeProcessor(textA, sampleRate, maximumFrames);
    const std::vector<float> left = variedSignal(maximumFrames, 52);
    const std::vector<float> right = variedSignal(maximumFrames, 53);
    std::vector<float> outLeft(maximumFrames), outRight(maximumFrames);
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};

    {
        const AllocationCounter counter;
        // Playing, fading from slot to slot over several blocks, fading to none.
        const std::pair<int, int> selections[] = {{0, 0}, {1, 2048}, {0, 700}, {-1, 1500}};
        for (const auto& [slot, fade] : selections) {
            slots.setActiveModel(slot, fade);
            for (const int frames : {1, 64, 512, 1000, maximumFrames}) {
                slots.processStereo(inputs, outputs, frames);
                single->processStereo(inputs, outputs, frames);
            }
        }
        EXPECT_EQ(counter.count(), 0);
    }
}

// A block beyond the set-up maximum runs as several of at most that size, so it allocates nothing
// either: neither a lone processor nor the slots while a fade runs on through it and ends in it.
TEST_P(AllocationAtRate, processStereoAllocatesNothingForBlocksBeyondTheSetUpMaximumEither)
{
    const double sampleRate = GetParam();
    constexpr int maximumFrames = 512;
    const std::string textA = documentText(randomWeights(54));
    const std::string textB = documentText(randomWeights(55));
    Varnholt::MultiModelProcessor slots(2);
    slots.loadModel(0, textA.data(), static_cast<std::uint32_t>(textA.size()));
    slots.loadModel(1, textB.data(), static_cast<std::uint32_t>(textB.size()));
    slots.setupProcessing(sampleRate, maximumFrames);
    slots.setActiveModel(0, 0);
    const auto single = makeProcessor(textA, sampleRate, maximumFrames);
    const std::vector<float> left = variedSignal(5 * maximumFrames, 56);
    const std::vector<float> right = variedSignal(left.size(), 57);
    std::vector<float> outLeft(left.size()), outRight(left.size());
    const float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};

    {
        const AllocationCounter counter;
        single->processStereo(inputs, outputs, 5 * maximumFrames);
        slots.processStereo(inputs, outputs, 2 * maximumFrames + 100);
        slots.setActiveModel(1, 3 * maximumFrames);
        slots.processStereo(inputs, outputs, 2 * maximumFrames + 100);
        EXPECT_EQ(slots.fadeRemaining(), maximumFrames - 100);
        slots.processStereo(inputs, outputs, 5 * maximumFrames);
        EXPECT_EQ(slots.fadeRemaining(), 0);
        EXPECT_EQ(counter.count(), 0);
    }

    const AllocationCounter counter;
    ::operator delete(::operator new(16));
    EXPECT_EQ(counter.count(), 1) << "the count sees an allocation";
}

INSTANTIATE_TEST_SUITE_P(Rates, AllocationAtRate, testing::Values(44100.0, 48000.0, 96000.0),
                         [](const auto& info) { return "at" + std::to_string(static_cast<int>(info.param)) + "Hz"; });

} // namespace
