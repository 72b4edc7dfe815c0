/*
 * Tests how the unit is built and how it allocates, without a full render run: its buses and
 * defaults, the bundle it reads, the model documents it embeds, the bypass flag it shares with the
 * engine, how allocation prepares the engine, the editor's parameter path, and loading of waveform
 * banks. LogRecorder swaps in a system log sink for its lifetime, so a test can compare the exact
 * lines written during allocation. TemporaryBankBundle copies the shipped bank files into a folder
 * of their own, where a test removes or corrupts one before pointing the unit at that bundle and
 * allocating.
 */
#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"
#include "ZentropeExtension/Kernel/tests/support/UnitRenderHost.h"
#include "ZentropeExtension/Kernel/tests/support/UnitFactory.h"
#include "ZentropeExtension/Kernel/tests/support/KernelInternals.h"

#include "BinaryData.h"
#include "Foundation/SystemLog.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Zentrope;

using namespace AudioToolbox;
namespace fs = std::filesystem;

namespace {

// Collects what the unit writes to the system log while it lives.
class LogRecorder {
public:
    // Installs a sink that appends each message and keeps the old sink, which the destructor puts
    // back; copying is deleted because the sink captures this.
    LogRecorder()
        : previous(Foundation::setSystemLogSink([this](std::string_view message) { lines.emplace_back(message); }))
    {
    }
    ~LogRecorder() { Foundation::setSystemLogSink(previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> lines;

private:
    Foundation::SystemLogSink previous;
};

// A bundle folder of its own holding copies of the banks the extension ships, removed at the end.
class TemporaryBankBundle {
public:
    TemporaryBankBundle()
    {
        const auto shipped = makeUnit()->extensionBundle();
        for (const char* name : ZentropeAudioUnit::waveformNames) {
            // Each waveform's "<name>.bin" must exist in the shipped bundle for the setup to get
            // its path.
            fs::copy_file(shipped->pathForResource(name, "bin").value(), file(name));
        }
    }

    fs::path file(const std::string& waveform) const { return folder / (waveform + ".bin"); }
    // Opens a new bundle on the folder each time, so it sees the files as they are at that moment.
    std::shared_ptr<Foundation::Bundle> bundle() const { return Foundation::Bundle::open(folder.path()); }

private:
    Testing::TemporaryFolder folder;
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
    ZentropeAudioUnit plain(AudioComponentDescription{}, 0);
    ASSERT_NE(plain.extensionBundle(), nullptr);
    EXPECT_EQ(plain.extensionBundle()->bundlePath(),
              Foundation::Bundle::bundleFor(reinterpret_cast<const void*>(&makeUnit))->bundlePath());
    // Model A (slot 0) and model B (slot 1) are the shipped weights.
    const auto& documents = internals(plain.kernel()).modelDocuments;
    // Pointer equality: the kernel refers to the embedded bytes themselves, not to a copy of them.
    EXPECT_TRUE(documents[0].bytes == BinaryData::model7_json && documents[0].size == BinaryData::model7_jsonSize);
    EXPECT_TRUE(documents[1].bytes == BinaryData::model2_json && documents[1].size == BinaryData::model2_jsonSize);
}

TEST(ZentropeAudioUnit, bypassIsTheEnginesFlag)
{
    const auto unit = makeUnit();
    unit->setShouldBypassEffect(true);
    // Either side's setter is seen by the other, so there is only one flag, the kernel's.
    EXPECT_TRUE(unit->kernel().bypass());
    EXPECT_TRUE(unit->shouldBypassEffect());
    unit->kernel().setBypass(false);
    EXPECT_FALSE(unit->shouldBypassEffect());
}

TEST(ZentropeAudioUnit, allocationPreparesTheEngineAtTheOutputRateWithTheFrameLimit)
{
    const auto unit = makeAllocatedUnit(48000, 4096);

    DSPKernel& kernel = unit->kernel();
    EXPECT_TRUE(unit->renderResourcesAllocated());
    EXPECT_EQ(internals(kernel).sampleRate, 48000.0);
    // The rate reaches components nested inside the kernel too, here the glide and oscillator of
    // index [1][1].
    EXPECT_EQ(internals(kernel).glides[1][1].sampleRate, 48000.0);
    EXPECT_EQ(internals(kernel).oscillators[1][1].outputRate(), 48000.0);
    EXPECT_EQ(kernel.maximumFramesToRender(), 4096u);
    // Each channel's dry buffer holds exactly the frame limit.
    EXPECT_EQ(internals(kernel).dryBuffers[0].size(), 4096u);
    EXPECT_EQ(internals(kernel).dryBuffers[1].size(), 4096u);
    ASSERT_NE(internals(kernel).modelProcessor, nullptr);
    for (std::size_t waveform = 0; waveform < DSPKernel::waveformCount; ++waveform) {
        // Every waveform has a bank loaded for both channels.
        EXPECT_TRUE(kernel.sourceBank(waveform, 0).hasBank() && kernel.sourceBank(waveform, 1).hasBank()) << waveform;
    }
    EXPECT_TRUE(internals(kernel).oscillators[0][0].hasBank()) << "the selected waveform plays";

    // The whole 4096-frame buffer comes through the pull buffer and the engine.
    StereoBuffer input = StereoBuffer::tone(220.0, 0.5f, 48000.0, 4096);
    StereoBuffer output(4096);
    UnitRenderHost host(*unit, input, output);
    EXPECT_EQ(host.renderNext(4096), noErr);
    EXPECT_NE(output.left[4095], 0.0f);

    unit->deallocateRenderResources();
    EXPECT_FALSE(unit->renderResourcesAllocated());
    // Deallocation frees the model processor but keeps the waveform banks.
    EXPECT_EQ(internals(kernel).modelProcessor, nullptr);
    EXPECT_TRUE(kernel.sourceBank(1, 0).hasBank()) << "banks stay loaded through deallocation";
}

TEST(ZentropeAudioUnit, editorValuesReachTheEngineWithoutFlaggingAHostChange)
{
    const auto unit = makeUnit();
    unit->setParameter(DSPKernel::oscillatorTwoLevel, -12.0f);
    EXPECT_EQ(unit->sharedState().paramValues[DSPKernel::oscillatorTwoLevel].load(), -12.0f);
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::oscillatorTwoLevel), -12.0f);
    // Editor values are not flagged in the dirty mask, unlike host events.
    EXPECT_EQ(unit->sharedState().dirtyMask.load(), 0u);

    // The base class's setter reaches the engine as well.
    static_cast<Festoon::FestoonAudioUnit&>(*unit).setParameter(DSPKernel::dryLevel, -6.0f);
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::dryLevel), -6.0f);

    unit->setParameter(DSPKernel::dryLevel, 5.0f); // beyond the parameter's range
    // 5 dB is clamped to Dry's 0 dB top here too, and still flags nothing.
    EXPECT_EQ(unit->kernel().parameter(DSPKernel::dryLevel), 0.0f);
    EXPECT_EQ(unit->sharedState().dirtyMask.load(), 0u);
}

namespace {

struct BankCase {
    const char* name;
    // Waveform name without ".bin", as passed to TemporaryBankBundle::file.
    const char* absentFile;   // removed from the bundle, or null
    const char* corruptFile;  // overwritten with bytes that are no bank, or null
    std::vector<std::string> log;
    // Value for oscillator one's waveform parameter; playingWaveform is the bank index it must end
    // up playing.
    float selectedWaveform;
    std::size_t playingWaveform;
};

bool plays(const DSPKernel& kernel, std::size_t oscillator, std::size_t waveform)
{
    for (std::size_t channel = 0; channel < DSPKernel::channelCount; ++channel) {
        const CycleBankOscillator& bank = internals(kernel).sourceBanks[waveform][channel];
        const CycleBankOscillator& playing = internals(kernel).oscillators[oscillator][channel];
        // True only if, on every channel, the waveform's bank is loaded and the oscillator plays
        // the same samples and frame count as that bank.
        if (!bank.hasBank() || playing.samples() != bank.samples() || playing.frames().size() != bank.frames().size()) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(ZentropeAudioUnit, logsEachMissingOrBrokenBankAndKeepsPlaying)
{
    // A missing or broken bank stays unselected: choosing square (1) or triangle (2) when its bank
    // did not load leaves sawtooth (0) playing.
    const BankCase cases[] = {
        {"all banks present", nullptr, nullptr, {}, 1.0f, 1},
        {"square missing", "square", nullptr, {"ZentropeAudioUnit: missing square.bin in extension bundle"}, 1.0f, 0},
        {"triangle corrupt", nullptr, "triangle", {"ZentropeAudioUnit: failed to load triangle.bin"}, 2.0f, 0},
    };
    for (const BankCase& bankCase : cases) {
        SCOPED_TRACE(bankCase.name);
        TemporaryBankBundle folder;
        if (bankCase.absentFile) {
            fs::remove(folder.file(bankCase.absentFile));
        }
        if (bankCase.corruptFile) {
            // Overwritten with a few bytes that are no bank.
            std::ofstream(folder.file(bankCase.corruptFile), std::ios::binary | std::ios::trunc) << "DIZOV001 and no more";
        }
        const auto unit = makeUnit();
        unit->setExtensionBundle(folder.bundle());
        unit->setMaximumFramesToRender(512);
        // Installed after the unit is made, so it captures only what allocation logs.
        LogRecorder log;
        unit->allocateRenderResources();
        EXPECT_EQ(log.lines, bankCase.log);
        EXPECT_TRUE(plays(unit->kernel(), 0, 0)) << "the first selection, sawtooth, plays either way";

        unit->setParameter(DSPKernel::oscillatorOneWaveform, bankCase.selectedWaveform);
        StereoBuffer input = StereoBuffer::tone(220.0, 0.5f, 44100.0, 512);
        StereoBuffer output(512);
        UnitRenderHost host(*unit, input, output);
        ASSERT_EQ(host.renderNext(512), noErr);
        EXPECT_TRUE(plays(unit->kernel(), 0, bankCase.playingWaveform));
        for (const float sample : output.left) {
            ASSERT_TRUE(std::isfinite(sample));
        }
    }
}

TEST(ZentropeAudioUnit, everyAllocationReadsTheBanksAgain)
{
    TemporaryBankBundle folder;
    const auto unit = makeUnit();
    unit->setExtensionBundle(folder.bundle());
    unit->allocateRenderResources();
    const std::vector<float> sawtooth = internals(unit->kernel()).oscillators[0][0].samples();

    fs::remove(folder.file("square"));
    // Square is removed and sawtooth corrupted after the first allocation has loaded both.
    std::ofstream(folder.file("sawtooth"), std::ios::binary | std::ios::trunc) << "no bank";
    LogRecorder log;
    unit->allocateRenderResources();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ZentropeAudioUnit: failed to load sawtooth.bin",
                                                   "ZentropeAudioUnit: missing square.bin in extension bundle"}));
    // The model processor is still built despite the bank failures.
    EXPECT_NE(internals(unit->kernel()).modelProcessor, nullptr);
    EXPECT_FALSE(unit->kernel().sourceBank(0, 0).hasBank()) << "a failed read empties the bank";
    EXPECT_TRUE(unit->kernel().sourceBank(1, 0).hasBank() && unit->kernel().sourceBank(1, 1).hasBank())
        << "a missing file leaves its banks as they were";
    EXPECT_EQ(internals(unit->kernel()).oscillators[0][0].samples(), sawtooth) << "the playing oscillators keep the bank they had";
}
