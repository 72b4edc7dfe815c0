// The host's editor playing inputs of very different lengths, on an X server.
#include "zentrope-host/tests/support/HostProgram.h"
#include "zentrope-host/tests/support/TestSignals.h"

#include "AppKit/testing/XDisplayTester.h"
#include "testing/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Zentrope;

// The fault of a long input in the editor: the host held it whole as floats, and a copy at the
// rate it played at besides, so that 20 minutes of stereo took 890 MB where a render of it takes
// 43. Ten minutes of input cost it no more memory than two seconds.
TEST(EditorMemory, aLongInputTakesNoMoreMemoryThanAShortOne)
{
    const AppKit::XDisplayTester xserver;
    if (!xserver.isAvailable())
        GTEST_SKIP() << xserver.unavailableReason();
    const Testing::TemporaryFolder folder;
    writeSineFile(folder / "short.wav", 110, 0.25f, 2, 44100, 2);
    writeSineFile(folder / "long.wav", 110, 0.25f, 600, 44100, 2); // 212 MB as floats

    long peakKilobytes[2] = {};
    const char* inputs[] = {"short.wav", "long.wav"};
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(inputs[index]);
        HostProcess host({"edit", inputs[index]}, folder.path(), {{"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}});
        const std::optional<unsigned long> window = xserver.waitForWindow("Varnholt: Zentrope", 60);
        ASSERT_TRUE(window) << "no editor window";
        xserver.close(*window);
        const std::optional<HostRun> run = host.waitFor(30);
        ASSERT_TRUE(run) << "it still runs";
        ASSERT_EQ(run->exitCode, 0) << run->err;
        EXPECT_THAT(run->out, testing::StartsWith("played ")) << "the loop played";
        peakKilobytes[index] = run->peakResidentKilobytes;
    }
    EXPECT_LT(peakKilobytes[1], peakKilobytes[0] + 50 * 1024)
        << "short: " << peakKilobytes[0] / 1024 << " MB, long: " << peakKilobytes[1] / 1024 << " MB";
}
