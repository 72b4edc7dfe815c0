#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"
#include "ZentropeExtension/Kernel/tests/UnitRenderHost.h"
#include "ZentropeExtension/Kernel/tests/support/ModelDocuments.h"

#include "AudioToolbox/AVAudioFormat.h"
#include "AudioToolbox/OSStatusError.h"
#include "Foundation/SystemLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace AudioToolbox;
namespace fs = std::filesystem;

namespace {

// A unit that reads its banks from the built extension and loads the test weight documents.
std::shared_ptr<ZentropeAudioUnit> makeUnit()
{
    auto unit = std::make_shared<ZentropeAudioUnit>(AudioComponentDescription{}, 0);
    unit->kernel().setModelDocuments(testModelDocument(0), testModelDocument(1));
    unit->setExtensionBundle(Foundation::Bundle::open(ZENTROPE_APPEX_BUNDLE_DIR));
    return unit;
}

void setFormats(ZentropeAudioUnit& unit, double sampleRate, AVAudioChannelCount inputChannels = 2,
                AVAudioChannelCount outputChannels = 2)
{
    (*unit.inputBusses())[0]->setFormat(AVAudioFormat::standardFormat(sampleRate, inputChannels));
    (*unit.outputBusses())[0]->setFormat(AVAudioFormat::standardFormat(sampleRate, outputChannels));
}

// Collects what the unit writes to the system log while it lives.
class LogRecorder {
public:
    LogRecorder()
        : previous_(Foundation::setSystemLogSink([this](std::string_view message) { lines.emplace_back(message); }))
    {
    }
    ~LogRecorder() { Foundation::setSystemLogSink(previous_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> lines;

private:
    Foundation::SystemLogSink previous_;
};

// A bundle folder of its own holding copies of the shipped banks, removed at the end.
class TemporaryBankBundle {
public:
    TemporaryBankBundle()
        : folder_(fs::temp_directory_path()
                  / ("zentrope-unit-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                     + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : ZentropeAudioUnit::waveformNames) {
            fs::copy_file(fs::path(ZENTROPE_APPEX_BUNDLE_DIR) / "Contents/Resources" / (std::string(name) + ".bin"),
                          file(name));
        }
    }
    ~TemporaryBankBundle() { fs::remove_all(folder_); }
    TemporaryBankBundle(const TemporaryBankBundle&) = delete;
    TemporaryBankBundle& operator=(const TemporaryBankBundle&) = delete;

    fs::path file(const std::string& waveform) const { return folder_ / (waveform + ".bin"); }
    std::shared_ptr<Foundation::Bundle> bundle() const { return Foundation::Bundle::open(folder_); }

private:
    fs::path folder_;
};

} // namespace

TEST(ZentropeAudioUnit, newUnitHasOneStereoBusEachWayAtTheStandardRate)
{
    const auto unit = makeUnit();
    for (const auto& busses : {unit->inputBusses(), unit->outputBusses()}) {
        ASSERT_EQ(busses->count(), 1u);
        EXPECT_EQ((*busses)[0]->format()->sampleRate(), 44100.0);
        EXPECT_EQ((*busses)[0]->format()->channelCount(), 2u);
    }
    EXPECT_EQ(unit->inputBusses()->busType(), AUAudioUnitBusType::input);
    EXPECT_EQ(unit->outputBusses()->busType(), AUAudioUnitBusType::output);
    EXPECT_EQ(unit->channelCapabilities(), (std::vector<int>{-1, -2}));
    EXPECT_EQ(unit->maximumFramesToRender(), 1024u);
    EXPECT_FALSE(unit->shouldBypassEffect());
    EXPECT_FALSE(unit->renderResourcesAllocated());

    // Without a test's bundle the unit reads the bundle its code lives in: here the test program's.
    const ZentropeAudioUnit plain(AudioComponentDescription{}, 0);
    ASSERT_NE(plain.extensionBundle(), nullptr);
    EXPECT_EQ(plain.extensionBundle()->bundlePath(),
              Foundation::Bundle::bundleFor(reinterpret_cast<const void*>(&makeUnit))->bundlePath());
}

TEST(ZentropeAudioUnit, bypassIsTheEnginesFlag)
{
    const auto unit = makeUnit();
    unit->setShouldBypassEffect(true);
    EXPECT_TRUE(unit->kernel().getBypass());
    EXPECT_TRUE(unit->shouldBypassEffect());
    unit->kernel().setBypass(false);
    EXPECT_FALSE(unit->shouldBypassEffect());
}

TEST(ZentropeAudioUnit, allocationPreparesTheEngineAtTheOutputRateWithTheFrameLimit)
{
    const auto unit = makeUnit();
    setFormats(*unit, 48000);
    unit->setMaximumFramesToRender(4096);
    unit->allocateRenderResources();

    DSPKernel& kernel = unit->kernel();
    EXPECT_TRUE(unit->renderResourcesAllocated());
    EXPECT_EQ(kernel.sampleRate, 48000.0);
    EXPECT_EQ(kernel.glides[1][1].sampleRate, 48000.0);
    EXPECT_EQ(kernel.oscillators[1][1].outputRate(), 48000.0);
    EXPECT_EQ(kernel.maximumFramesToRender(), 4096u);
    EXPECT_EQ(kernel.dryBuffers[0].size(), 4096u);
    EXPECT_EQ(kernel.dryBuffers[1].size(), 4096u);
    ASSERT_NE(kernel.modelProcessor, nullptr);
    for (std::size_t waveform = 0; waveform < DSPKernel::waveformCount; ++waveform) {
        EXPECT_TRUE(kernel.sourceBank(waveform, 0).hasBank() && kernel.sourceBank(waveform, 1).hasBank()) << waveform;
    }
    EXPECT_TRUE(kernel.oscillators[0][0].hasBank()) << "the selected waveform plays";

    // The whole 4096-frame buffer comes through the pull buffer and the engine.
    StereoBuffer input = StereoBuffer::tone(220.0, 0.5f, 48000.0, 4096);
    StereoBuffer output(4096);
    UnitRenderHost host(*unit, input, output);
    EXPECT_EQ(host.renderNext(4096), noErr);
    EXPECT_NE(output.left[4095], 0.0f);

    unit->deallocateRenderResources();
    EXPECT_FALSE(unit->renderResourcesAllocated());
    EXPECT_EQ(kernel.modelProcessor, nullptr);
    EXPECT_TRUE(kernel.sourceBank(1, 0).hasBank()) << "banks stay loaded through deallocation";
}

TEST(ZentropeAudioUnit, editorValuesReachTheEngineWithoutFlaggingAHostChange)
{
    const auto unit = makeUnit();
    unit->setParameter(DSPKernel::oscillatorTwoLevel, -12.0f);
    EXPECT_EQ(unit->sharedState().paramValues[DSPKernel::oscillatorTwoLevel].load(), -12.0f);
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::oscillatorTwoLevel), -12.0f);
    EXPECT_EQ(unit->sharedState().dirtyMask.load(), 0u);

    static_cast<Festoon::FestoonAudioUnit&>(*unit).setParameter(DSPKernel::dryLevel, -6.0f);
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::dryLevel), -6.0f);

    unit->setParameterRange(DSPKernel::dryLevel, -60.0f, 0.0f);
    unit->setParameter(DSPKernel::dryLevel, 5.0f);
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::dryLevel), 0.0f);
    EXPECT_EQ(unit->sharedState().dirtyMask.load(), 0u);
}
