/*
 * Death tests that make a combo box and a search field on the main thread and then call one entry
 * point of each field and of its cell from a fresh thread. Each call must end the process with a
 * message that names that class's own file.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"
#include "Lintel/Tables/StyledComboBox.h"
#include "Lintel/Tables/StyledSearchField.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Lintel {
namespace {

// Made on the main thread, then reached from another: the check stops the process naming the
// field's own file.
TEST(TextFieldsDeathTest, anEntryPointReachedOffTheMainThreadStopsNamingItsFile)
{
    // The threadsafe style runs the test binary afresh for each death test instead of forking, so
    // the child does not start as a copy of a process that already has threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    useBuiltApplicationAsMainBundle();
    const auto box = AppKit::make<StyledComboBox>({{0, 0}, {100, 26}});
    const auto search = AppKit::make<StyledSearchField>({{0, 0}, {100, 22}});
    const struct {
        std::function<void()> call;
        const char* file;
    } rows[] = {
        {[&] { box->alignmentRectInsets(); }, "Lintel/StyledComboBox, line"},
        {[&] { box->styledCell()->titleRectForBounds({}); }, "Lintel/StyledComboBoxCell, line"},
        {[&] { search->intrinsicContentSize(); }, "Lintel/StyledSearchField, line"},
        {[&] { search->cell()->drawingRectForBounds({}); }, "Lintel/StyledSearchFieldCell, line"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // The thread is joined inside the death statement, so the call off the main thread happens
        // in the child; the file text is matched against what the child prints as it dies.
        EXPECT_DEATH(std::thread(row.call).join(), row.file);
    }
}

} // namespace
} // namespace Lintel
