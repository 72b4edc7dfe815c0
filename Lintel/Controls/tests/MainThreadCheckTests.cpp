/*
 * Checks that each listed entry point of the styled controls stops the process when reached from a
 * thread other than the main one, and that the message names the control's file. All cells and
 * buttons are made on the main thread first, so only the call under test runs off it. Each row
 * pairs one call with the file text expected in the death message.
 */
#include "Lintel/Controls/StyledButton.h"
#include "Lintel/Controls/StyledButtonCell.h"
#include "Lintel/Controls/StyledCheckBox.h"
#include "Lintel/Controls/StyledPopDownButton.h"
#include "Lintel/Controls/StyledPopUpButtonCell.h"
#include "Lintel/Controls/TesselPushButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;

// Made on the main thread, then reached from another: the check stops the process naming the
// control's own file.
TEST(ControlsDeathTest, anEntryPointReachedOffTheMainThreadStopsNamingItsFile)
{
    // The "threadsafe" style runs each death statement in a freshly started test process. The
    // statement starts its own thread, so this style is needed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto buttonCell = AppKit::makeTextCell<StyledButtonCell>();
    const auto pushCell = AppKit::makeTextCell<TesselPushButtonCell>();
    const auto push = TesselPushButton::make({{0, 0}, {80, 24}}, std::nullopt, std::nullopt);
    const auto popUpCell = AppKit::makeTextCell<StyledPopUpButtonCell>();
    // The tool cell's row expects the StyledPopUpButtonCell file name, not one of its own.
    const auto toolCell = AppKit::makeTextCell<ToolPopUpButtonCell>();
    const auto popDownCell = AppKit::makeTextCell<StyledPopDownButtonCell>();
    const auto checkBoxCell = AppKit::makeTextCell<StyledCheckBoxCell>();
    const auto button = AppKit::make<StyledButton>(CGRect{{0, 0}, {80, 24}});
    const struct {
        std::function<void()> call;
        const char* file;
    } rows[] = {
        {[&] { buttonCell->titleRectForBounds({}); }, "Lintel/StyledButtonCell, line"},
        {[&] { pushCell->imageRectForBounds({}); }, "Lintel/TesselPushButtonCell, line"},
        {[&] { push->intrinsicContentSize(); }, "Lintel/TesselPushButton, line"},
        {[&] { popUpCell->interiorBackgroundStyle(); }, "Lintel/StyledPopUpButtonCell, line"},
        {[&] { toolCell->titleRectForBounds({}); }, "Lintel/StyledPopUpButtonCell, line"},
        {[&] { popDownCell->interiorBackgroundStyle(); }, "Lintel/StyledPopDownButtonCell, line"},
        {[&] { checkBoxCell->imageRectForBounds({}); }, "Lintel/StyledCheckBoxCell, line"},
        {[&] { checkBoxCell->titleRectForBounds({}); }, "Lintel/StyledCheckBoxCell, line"},
        {[&] { checkBoxCell->nextState(); }, "Lintel/StyledCheckBoxCell, line"},
        {[&] { button->alignmentRectInsets(); }, "Lintel/StyledButton, line"},
        {[&] { button->setSelected(true); }, "Lintel/StyledButton, line"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // Joining keeps the statement running until the spawned thread has made the call, so the
        // death happens inside EXPECT_DEATH.
        EXPECT_DEATH(std::thread(row.call).join(), row.file);
    }
}

} // namespace
} // namespace Lintel
