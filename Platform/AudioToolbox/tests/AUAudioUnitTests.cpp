/*
 * Tests the unit's lifecycle, its defaults, its bus format rules and the render-call checks, using
 * a unit whose internal block counts frames and answers a fixed status. Death tests run a callback
 * inside the render block to show that a lifecycle call, a lock or an allocation there stops the
 * program.
 */
#include "AudioToolbox/AUAudioUnit.h"
#include "AudioToolbox/OSStatusError.h"
#include "AudioToolbox/RenderCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

using namespace AudioToolbox;

namespace {

// A unit whose internal block records that it ran, does what a test asks of it, and answers a
// fixed status.
class RecordingUnit : public AUAudioUnit {
public:
    RecordingUnit() : AUAudioUnit(AudioComponentDescription{0x61756678, 0x7a6e7470, 0x566e686c, 0, 0}) {}

    std::shared_ptr<AUAudioUnitBusArray> outputBusses() override { return outputs; }

    AUInternalRenderBlock internalRenderBlock() override
    {
        return [this](AudioUnitRenderActionFlags*, const AudioTimeStamp*, AUAudioFrameCount frameCount, std::int64_t,
                      AudioBufferList*, const AURenderEvent*, const AURenderPullInputBlock*) {
            renderedFrames += frameCount;
            if (duringRender)
                duringRender();
            // Differs from noErr and from every kAudioUnitErr code, so a test can tell the
            // internal block's answer from the render block's own.
            return OSStatus{-50};
        };
    }

    // One stereo 44.1 kHz output bus; the bus test moves it to 48 kHz.
    std::shared_ptr<AUAudioUnitBusArray> outputs =
        AUAudioUnitBusArray::make(*this, AUAudioUnitBusType::output,
                                  {AUAudioUnitBus::make(AVAudioFormat::standardFormat(44100, 2))});
    AUAudioFrameCount renderedFrames = 0;
    std::function<void()> duringRender;
};

OSStatus render(const AURenderBlock& block, AUAudioFrameCount frames)
{
    AudioUnitRenderActionFlags flags = 0;
    const AudioTimeStamp timestamp{};
    // One buffer with null data: the internal block never touches it.
    AudioBufferListStorage output(1);
    return block(&flags, &timestamp, frames, 0, output.get(), nullptr, nullptr);
}

// The status of the OSStatusError the call throws, or nothing when it throws none.
template <class Call>
std::optional<OSStatus> statusThrownBy(Call call)
{
    // Only OSStatusError is caught; any other exception propagates and fails the test.
    try {
        call();
    } catch (const OSStatusError& error) {
        return error.status();
    }
    return std::nullopt;
}

} // namespace

TEST(AUAudioUnit, rendersOnlyBetweenAllocationAndDeallocation)
{
    RecordingUnit unit;
    const AURenderBlock block = unit.renderBlock();

    EXPECT_EQ(render(block, 64), kAudioUnitErr_Uninitialized);
    unit.allocateRenderResources();
    EXPECT_TRUE(unit.renderResourcesAllocated());
    EXPECT_EQ(render(block, 64), -50) << "the internal block's own status";
    unit.deallocateRenderResources();
    EXPECT_FALSE(unit.renderResourcesAllocated());
    EXPECT_EQ(render(block, 64), kAudioUnitErr_Uninitialized);

    // Three calls of 64 frames each, but a total of 64: only the middle call ran.
    EXPECT_EQ(unit.renderedFrames, 64u) << "refused calls never reach the internal block";
}

TEST(AUAudioUnit, keepsItsDescriptionAndStartsWithThePlatformDefaults)
{
    RecordingUnit unit;
    EXPECT_EQ(unit.componentDescription().componentSubType, 0x7a6e7470u);
    // RecordingUnit overrides only outputBusses, so the input array comes from the base class,
    // empty.
    EXPECT_EQ(unit.inputBusses()->count(), 0u);
    EXPECT_EQ(unit.inputBusses()->busType(), AUAudioUnitBusType::input);
    EXPECT_EQ(unit.outputBusses()->count(), 1u);
    EXPECT_TRUE(unit.channelCapabilities().empty());
    // 512 is the unit's starting value; nothing in RecordingUnit sets it.
    EXPECT_EQ(unit.maximumFramesToRender(), 512u);
    EXPECT_FALSE(unit.shouldBypassEffect());
}

TEST(AUAudioUnitBus, refusesAMissingFormatAndFormatChangesWhileItsUnitIsAllocated)
{
    RecordingUnit unit;
    const std::shared_ptr<AUAudioUnitBus>& bus = (*unit.outputBusses())[0];
    const auto rate48k = AVAudioFormat::standardFormat(48000, 2);

    EXPECT_EQ(statusThrownBy([] { AUAudioUnitBus::make(nullptr); }), kAudioUnitErr_FormatNotSupported);
    EXPECT_EQ(statusThrownBy([&] { bus->setFormat(nullptr); }), kAudioUnitErr_FormatNotSupported);

    // Allocation locks the bus format until deallocateRenderResources.
    unit.allocateRenderResources();
    EXPECT_EQ(statusThrownBy([&] { bus->setFormat(rate48k); }), kAudioUnitErr_CannotDoInCurrentContext);
    EXPECT_EQ(bus->format()->sampleRate(), 44100);

    unit.deallocateRenderResources();
    EXPECT_EQ(statusThrownBy([&] { bus->setFormat(rate48k); }), std::nullopt);
    EXPECT_EQ(bus->format()->sampleRate(), 48000);
}

// A render call lasts as long as its outermost scope.
TEST(RenderCallScope, marksItsThreadUntilTheOutermostScopeEnds)
{
    EXPECT_FALSE(isInsideRenderCall());
    {
        const RenderCallScope outer;
        {
            // Its destructor restores true, not false, because the outer scope was open when it
            // began.
            const RenderCallScope nested; // a unit rendering inside another's render call
        }
        EXPECT_TRUE(isInsideRenderCall());
    }
    EXPECT_FALSE(isInsideRenderCall());
}

// The set-up and lifecycle calls belong outside rendering; a render block that reaches one stops
// the program, naming it.
TEST(AUAudioUnitDeathTest, stopsALifecycleCallMadeInsideARenderCall)
{
    // Each entry is tried twice: once from the test thread, where it must work, then from inside
    // the render block, where it must stop the program.
    const std::pair<const char*, std::function<void(RecordingUnit&)>> calls[] = {
        {"reset", [](RecordingUnit& unit) { unit.reset(); }},
        {"deallocateRenderResources", [](RecordingUnit& unit) { unit.deallocateRenderResources(); }},
        {"setMaximumFramesToRender", [](RecordingUnit& unit) { unit.setMaximumFramesToRender(1024); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        RecordingUnit unit;
        unit.allocateRenderResources();
        call(unit); // outside rendering, as the host calls it
        // Allocated again because the deallocateRenderResources entry has just undone it, and an
        // unallocated unit refuses the render before duringRender runs.
        unit.allocateRenderResources();
        unit.duringRender = [&unit, &call] { call(unit); };
        // The pattern is anchored at the start and names both the call and the file tag
        // AudioToolbox/AUAudioUnit.
        EXPECT_DEATH(render(unit.renderBlock(), 64),
                     std::string("^Fatal error: ") + name + " called inside a render call: file AudioToolbox/AUAudioUnit");
    }
}

// The render-path guard that the tests of rendering code link: inside a render call, an
// allocation or a lock stops the program.
TEST(RenderPathGuardDeathTest, stopsAnAllocationOrALockInsideARenderCall)
{
    RecordingUnit unit;
    unit.allocateRenderResources();
    std::mutex mutex;
    // std::mutex locks through pthread_mutex_lock, which the render-path guard replaces so that it
    // can check the flag.
    unit.duringRender = [&mutex] { const std::lock_guard lock(mutex); };
    EXPECT_DEATH(render(unit.renderBlock(), 64), "^Render path: a lock inside a render call\n");
    std::unique_ptr<int> made;
    unit.duringRender = [&made] { made = std::make_unique<int>(1); };
    EXPECT_DEATH(render(unit.renderBlock(), 64), "^Render path: an allocation inside a render call\n");
    // Over-aligned, so make_unique goes through the aligned operator new; the test shows that this
    // allocation is checked too.
    struct alignas(64) CacheLine {
        float samples[16];
    };
    std::unique_ptr<CacheLine> aligned;
    unit.duringRender = [&aligned] { aligned = std::make_unique<CacheLine>(); };
    EXPECT_DEATH(render(unit.renderBlock(), 64), "^Render path: an allocation inside a render call\n");

    // With no callback, and the lock taken outside rendering, neither check fires and the internal
    // block's status comes back.
    unit.duringRender = nullptr;
    const std::lock_guard outside(mutex);
    EXPECT_EQ(render(unit.renderBlock(), 64), -50);
}
