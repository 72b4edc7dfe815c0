/*
 * Pixel tests for the library's styled fields and tables. Each fixture puts views into a
 * WindowTester window, settles it, draws the window's content into a fresh bitmap context and
 * reads back single pixels or whole buffers. FieldPixels covers focus rings, centring, the error
 * bezel, the search field and the combo box arrow. SteadyText runs every editable field at 1x and
 * 2x to show that editing moves no pixel. TablePixels covers the selection's rounded blocks and
 * the header. Most colour checks compare channels within margins, not exact values.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledComboBox.h"
#include "Lintel/Tables/StyledSearchField.h"
#include "Lintel/Tables/StyledSearchFieldWrapper.h"
#include "Lintel/Tables/StyledTableColumn.h"
#include "Lintel/Tables/StyledTableRowView.h"
#include "Lintel/Tables/StyledTableView.h"
#include "Lintel/Tables/StyledTextField.h"
#include "Lintel/Tables/TesselStyledTextField.h"
#include "Lintel/Tables/ValidatingTextField.h"

#include "AppKit/NSFont.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/testing/ScriptedMenuDriver.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "SwiftUI/NSHostingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

namespace Lintel {
namespace {

using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGRect;

// Fields drawn at 2x with the real fonts, read back pixel by pixel. Points are in the window's
// flipped content space; pixels count from the top left.
class FieldPixels : public testing::Test {
protected:
    // The built application becomes the main bundle before any field is made, so the styles find
    // their resources in it.
    FieldPixels() { useBuiltApplicationAsMainBundle(); }

    std::shared_ptr<CGBitmapContext> render()
    {
        // Settling first lets pending layout and display run, so the bitmap shows the state after
        // the last change; each call returns a new 200 x 100 point bitmap at 2x.
        tester.settle();
        auto bitmap = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{200, 100}, 2);
        tester.window().displayContent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
        return bitmap;
    }
    static CGBitmapContext::Pixel at(const CGBitmapContext& bitmap, double x, double y)
    {
        // Points are doubled and truncated: the point (22.5, 31) reads the pixel at column 45, row
        // 62.
        return bitmap.pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    // Blue must beat red by more than 60 and green by more than 20: (40, 120, 200) passes, while a
    // grey (128, 128, 128) does not.
    static bool isBlue(CGBitmapContext::Pixel pixel) { return pixel.blue > pixel.red + 60 && pixel.blue > pixel.green + 20; }
    // Red must beat both green and blue by more than 60.
    static bool isRed(CGBitmapContext::Pixel pixel) { return pixel.red > pixel.green + 60 && pixel.red > pixel.blue + 60; }

    // The window is the same 200 x 100 points at 2x as the bitmaps render makes, so a point maps
    // to pixels by the factor 2 that at uses.
    AppKit::WindowTester tester{{200, 100}, 2};
};

TEST_F(FieldPixels, theRingShowsOnlyWhileTheFieldHasTheKeyboardInTheKeyWindow)
{
    const auto field = AppKit::make<StyledTextField>(CGRect{{20, 20}, {160, 22}});
    const auto other = AppKit::make<StyledTextField>(CGRect{{20, 60}, {160, 22}});
    tester.content().addSubview(field);
    tester.content().addSubview(other);
    // The ring's left stroke: the frame inset by 2, two points wide, half-way down.
    const auto ring = [&] { return at(*render(), 20 + 2.5, 31); };
    // ring renders afresh on each call, so each expectation sees the state after the click before
    // it.
    EXPECT_FALSE(isBlue(ring())) << "no focus";
    tester.click(*field);
    EXPECT_TRUE(isBlue(ring())) << "focused in the key window";
    tester.click(*other);
    EXPECT_FALSE(isBlue(ring())) << "the focus moved on";
    tester.click(*field);
    // A new titled window made key takes key status from the tester's window; the field keeps its
    // focus, so only the window's key state changes.
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    EXPECT_FALSE(isBlue(ring())) << "focused, but the window is not key";
}

TEST_F(FieldPixels, theTextIsCentredVerticallyInATallField)
{
    const auto field = AppKit::make<StyledTextField>(CGRect{{20, 20}, {160, 40}});
    field->setStringValue("\u2588\u2588\u2588");
    tester.content().addSubview(field);
    const auto bitmap = render();
    // The full blocks' ink fills the font's line box, which the cell centres in its frame.
    int top = -1;
    int bottom = -1;
    // Scans one column of pixels, at x = 40 points, over the field's height from 20 to 60 points,
    // which is pixel rows 40 to 119.
    for (int row = 20 * 2; row < 60 * 2; ++row) {
        const CGBitmapContext::Pixel pixel = bitmap->pixel(40 * 2, row);
        // Only pixels bright in both red and green count as ink.
        if (pixel.red > 150 && pixel.green > 150) {
            if (top < 0)
                top = row;
            bottom = row;
        }
    }
    ASSERT_GE(top, 0) << "no text drawn";
    // The middle of the ink span is halved once more to turn pixels into points: rows 70 to 89
    // give (70 + 89 + 1) / 2 / 2 = 40, the middle of a field running from 20 to 60.
    const double inkCentre = (top + bottom + 1) / 2.0 / 2;
    EXPECT_NEAR(inkCentre, 40, 1.5) << "ink from " << top / 2.0 << " to " << (bottom + 1) / 2.0;
}

TEST_F(FieldPixels, anInvalidFieldWearsTheErrorBezel)
{
    const auto valid = AppKit::make<ValidatingTextField>(CGRect{{20, 20}, {160, 22}});
    const auto invalid = AppKit::make<ValidatingTextField>(CGRect{{20, 60}, {160, 22}});
    // Only the second field is marked invalid, so the two fields differ in nothing else.
    invalid->setValid(false);
    tester.content().addSubview(valid);
    tester.content().addSubview(invalid);
    const auto bitmap = render();
    // The bezel's edge, half a point in from the left, half-way down.
    EXPECT_FALSE(isRed(at(*bitmap, 20.5, 31)));
    // y = 71 is half-way down the second field, 60 + 22 / 2, just as 31 is for the first.
    EXPECT_TRUE(isRed(at(*bitmap, 20.5, 71)));
}

TEST_F(FieldPixels, theSearchFieldShowsItsPlaceholderDimAndItsCancelButtonOnlyWithText)
{
    const auto field = AppKit::make<StyledSearchField>(CGRect{{20, 20}, {160, 22}});
    // Full blocks as the placeholder give solid ink, whose brightness can be measured at any
    // sample.
    field->setPlaceholderString("\u2588\u2588\u2588");
    tester.content().addSubview(field);
    // The brightest pixel along the text's middle.
    const auto brightestText = [](const CGBitmapContext& bitmap) {
        int brightest = 0;
        // Samples every half point from 36 to 60 points along the field's middle row and keeps the
        // greatest green value.
        for (double x = 36; x < 60; x += 0.5)
            brightest = std::max(brightest, int(at(bitmap, x, 31).green));
        return brightest;
    };
    // The disc beside its cross: 4 points right of the button's middle.
    const auto cancel = [](const CGBitmapContext& bitmap) { return int(at(bitmap, 20 + 160 - 11 + 4, 31).green); };

    // The empty field is drawn first, and each render has its own bitmap, so both stay available
    // to compare.
    const auto empty = render();
    const auto withText = [&] {
        field->setStringValue("\u2588\u2588\u2588");
        return render();
    }();
    EXPECT_GT(brightestText(*empty), 90) << "the placeholder shows";
    // The text's brightest green must exceed the placeholder's by more than 60.
    EXPECT_GT(brightestText(*withText), brightestText(*empty) + 60) << "the text is brighter than the placeholder";
    // The probe is at 20 + 160 - 11 + 4 = 173 points; its green must rise by more than 40 once
    // there is text.
    EXPECT_GT(cancel(*withText), cancel(*empty) + 40) << "the cancel button's disc shows only with text";
}

TEST_F(FieldPixels, theComboBoxArrowIsRaisedWhileClosedAndSunkWhileTheListIsOpen)
{
    const auto box = AppKit::make<StyledComboBox>(CGRect{{20, 20}, {100, 26}});
    box->addItemWithObjectValue(std::string("one"));
    tester.content().addSubview(box);
    // A scripted driver takes the place of the current menu driver, counts the menus it opens and
    // runs whileOpen while one is open.
    const auto driver = std::make_shared<AppKit::ScriptedMenuDriver>();
    AppKit::MenuDriver::setCurrent(driver);
    // Inside the arrow button, clear of its chevron: 4 points in and 7 down.
    const auto arrow = [](const CGBitmapContext& bitmap) { return int(at(bitmap, 20 + 82 + 4, 20 + 7).green); };
    const int closed = arrow(*render());
    // open keeps the closed value unless the driver's callback runs, so a list that never opens
    // fails the comparison below.
    int open = closed;
    driver->whileOpen = [&] { open = arrow(*render()); };
    // The point (95, 13) in the box's own space falls on the arrow button, which starts 82 points
    // into the 100-wide box.
    tester.click(*box, {95, 13});
    // Restoring the default driver keeps the scripted one out of the tests that follow.
    AppKit::MenuDriver::setCurrent(nullptr);
    EXPECT_EQ(driver->menus, 1);
    // The raised arrow's green must exceed the sunk one's by more than 15.
    EXPECT_GT(closed, open + 15) << "closed " << closed << ", open " << open;
    EXPECT_EQ(arrow(*render()), closed) << "closed again";
}

// Each of the library's editable fields, made with its text, as a view to put in a window: the
// field itself, or a hosting view around it.
struct EditableField {
    const char* name;
    // The plain fields ignore the binding and get their text later through setStringValue; the
    // hosting views hand it to their SwiftUI view.
    std::function<std::shared_ptr<AppKit::NSView>(SwiftUI::Binding<std::string>)> make;
};

const EditableField editableFields[] = {
    {"StyledTextField", [](auto) { return AppKit::make<StyledTextField>(CGRect{{20, 20}, {160, 22}}); }},
    {"ValidatingTextField", [](auto) { return AppKit::make<ValidatingTextField>(CGRect{{20, 20}, {160, 22}}); }},
    {"TesselStyledTextField",
     [](auto text) { return std::make_shared<SwiftUI::NSHostingView>(SwiftUI::View(TesselStyledTextField(std::nullopt, text)).frame(160, 22)); }},
    {"StyledSearchField", [](auto) { return AppKit::make<StyledSearchField>(CGRect{{20, 20}, {160, 22}}); }},
    {"StyledSearchFieldWrapper",
     [](auto text) { return std::make_shared<SwiftUI::NSHostingView>(SwiftUI::View(StyledSearchFieldWrapper(text, "Search")).frame(160, 22)); }},
};

// Lets gtest print a parameter by its name instead of as the struct's raw bytes.
void PrintTo(const EditableField& field, std::ostream* out) { *out << field.name; }

// A field at 1x or 2x, drawn with the real fonts before and while it is edited.
class SteadyText : public testing::TestWithParam<std::tuple<EditableField, CoreGraphics::CGFloat>> {
protected:
    SteadyText() { useBuiltApplicationAsMainBundle(); }

    std::shared_ptr<CGBitmapContext> render()
    {
        tester.settle();
        // The bitmap has the same 200 x 60 points and the same scale as the tester's window.
        auto bitmap = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{200, 60}, scale);
        tester.window().displayContent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
        return bitmap;
    }

    std::string text = "Steady 42";
    // The binding reads and writes the fixture's text, so a SwiftUI field shares the string that
    // the plain fields are given.
    SwiftUI::Binding<std::string> binding{[this] { return text; }, [this](std::string value) { text = std::move(value); }};
    // Declared before tester, whose initialiser reads it; members are initialised in declaration
    // order.
    const CoreGraphics::CGFloat scale = std::get<1>(GetParam());
    AppKit::WindowTester tester{{200, 60}, scale};
};

TEST_P(SteadyText, keepsItsPlaceAndSizeWhenEditingStartsAndEnds)
{
    const auto view = std::get<0>(GetParam()).make(binding);
    tester.content().addSubview(view);
    // A hosting view gets the same frame the plain fields are made with, and is laid out so that
    // its text field exists before it is looked up.
    if (dynamic_cast<SwiftUI::NSHostingView*>(view.get())) {
        view->setFrame({{20, 20}, {160, 22}});
        tester.settle();
        view->layoutSubtreeIfNeeded();
    }
    // A plain field is the view itself; for a hosting view, the first subview is taken as the
    // field.
    auto* field = dynamic_cast<AppKit::NSTextField*>(view.get());
    if (!field)
        field = dynamic_cast<AppKit::NSTextField*>(view->subviews().at(0).get());
    ASSERT_TRUE(field);
    // Every variant shows the same text, whatever its binding gave it.
    field->setStringValue(text);
    const auto idle = render();

    // The click goes past the text's end, so nothing is selected; another window then takes the
    // keyboard, so neither insertion point nor ring shows.
    tester.click(*field, {110, 11});
    // The click must have started editing, or the comparison below would compare two idle renders.
    ASSERT_TRUE(field->currentEditor());
    const auto keyWindow = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled);
    keyWindow->makeKey();
    const auto editing = render();
    // Editing must survive the other window taking the key status.
    ASSERT_TRUE(field->currentEditor());

    int differing = 0;
    for (int y = 0; y < idle->pixelsHigh(); ++y)
        for (int x = 0; x < idle->pixelsWide(); ++x) {
            const auto a = idle->pixel(x, y);
            const auto b = editing->pixel(x, y);
            // A pixel counts when its channel differences add up to more than 12: (100, 100, 100)
            // against (105, 104, 104) sums to 13 and counts.
            if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 12)
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "pixels that changed when editing started";
    // Both renders go to gtest's temporary directory for inspection; every case writes to the same
    // two names.
    if (differing > 0) {
        idle->writePNG(testing::TempDir() + "steady-idle.png");
        editing->writePNG(testing::TempDir() + "steady-editing.png");
    }

    // Giving key status back to the tester's window and clearing the first responder ends editing.
    tester.window().makeKey();
    tester.window().makeFirstResponder(nullptr);
    EXPECT_FALSE(field->currentEditor());
    const auto after = render();
    // Once editing ends, every byte must equal the idle render's, with no margin at all.
    EXPECT_TRUE(std::equal(idle->data(), idle->data() + idle->bytesPerRow() * idle->pixelsHigh(), after->data())) << "and back when it ends";
}

// Five fields at two scales make ten cases, named like StyledTextFieldAt2x.
INSTANTIATE_TEST_SUITE_P(FieldsAndScales, SteadyText,
                         testing::Combine(testing::ValuesIn(editableFields), testing::Values(CoreGraphics::CGFloat(1), CoreGraphics::CGFloat(2))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" + std::to_string(int(std::get<1>(info.param))) + "x";
                         });

// Rows of the library's row views, with nothing in them: only the selection shows.
struct BareRows : AppKit::NSObject, AppKit::NSTableViewDataSource, AppKit::NSTableViewDelegate {
    int numberOfRowsInTableView(AppKit::NSTableView&) override { return 12; }
    // No cell views are given, so each row's drawing is the styled row view's alone.
    std::shared_ptr<AppKit::NSTableRowView> rowViewForRow(AppKit::NSTableView&, int) override { return std::make_shared<StyledTableRowView>(); }
};

// A styled table of two columns, 100 and 80 points, with styled headers, in a scroll view at 2x.
class TablePixels : public testing::Test {
protected:
    TablePixels()
    {
        // The widths add up to 180 points, the table width that the right-edge probe counts back
        // from.
        for (const auto& [name, width] : {std::pair{"Name", 100.0}, std::pair{"Kind", 80.0}}) {
            auto column = std::make_shared<StyledTableColumn>(name);
            column->setTitle(name);
            column->setWidth(width);
            table->addTableColumn(column);
        }
        table->styleHeaders(AppKit::NSColor::named(ColorResources::grey70()), tint(), AppKit::NSFont::systemFont(11));
        // Multiple selection is needed for the selection of rows 1, 2, 3 and 5, which has a gap.
        table->setAllowsMultipleSelection(true);
        table->setDataSource(rows);
        table->setDelegate(rows);
        scrollView->setDocumentView(table);
        tester.content().addSubview(scrollView);
    }

    // The pixel at a point of the view's space.
    CGBitmapContext::Pixel pixel(const AppKit::NSView& view, CoreGraphics::CGPoint point)
    {
        const CoreGraphics::CGPoint inWindow = view.convert(CGRect{point, {}}, nullptr).origin;
        // The window's space has y upwards and the bitmap's rows count from the top: a window
        // point at y = 150 reads row (200 - 150) * 2 = 100.
        return bitmap->pixel(static_cast<int>(inWindow.x * 2), static_cast<int>((size.height - inWindow.y) * 2));
    }
    void render()
    {
        tester.settle();
        bitmap = std::make_shared<CGBitmapContext>(size, 2);
        tester.window().displayContent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
    }
    static bool near(CGBitmapContext::Pixel a, CGBitmapContext::Pixel b)
    {
        // Two pixels are near when each channel differs by less than 12.
        return std::abs(a.red - b.red) < 12 && std::abs(a.green - b.green) < 12 && std::abs(a.blue - b.blue) < 12;
    }

    // Before the other members: they draw on the catalogue.
    const bool bundled = (useBuiltApplicationAsMainBundle(), true);
    // size comes before tester, which is built from it.
    const CoreGraphics::CGSize size{220, 200};
    static std::shared_ptr<AppKit::NSColor> tint() { return AppKit::NSColor::named(ColorResources::backgroundDarkest()); }
    AppKit::WindowTester tester{size, 2};
    std::shared_ptr<BareRows> rows = std::make_shared<BareRows>();
    std::shared_ptr<StyledTableView> table = AppKit::make<StyledTableView>(CGRect{});
    std::shared_ptr<AppKit::NSScrollView> scrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{10, 10}, {200, 180}});
    std::shared_ptr<CGBitmapContext> bitmap;
};

TEST_F(TablePixels, aRunOfSelectedRowsIsOneBlockRoundedOnlyAtItsEndsAndALoneRowAtAllFourCorners)
{
    // The selection is a run of three rows and a lone row, with the unselected row 4 between them.
    table->selectRowIndexes({1, 2, 3, 5}, false);
    render();
    // The selection's colour is read in the middle of row 2, and the ground's in the middle of row
    // 0, which is not selected.
    const auto selected = pixel(*table, {90, table->rectOfRow(2).midY()});
    const auto ground = pixel(*table, {90, table->rectOfRow(0).midY()});
    // If the two matched, no probe below could tell a selected pixel from the ground.
    ASSERT_FALSE(near(selected, ground));
    // The block's left edge, a quarter point inside the 8-point inset, and the very corners.
    const auto edge = [&](int row, double y) { return pixel(*table, {8.25, table->rectOfRow(row).minY() + y}); };
    // Row 0's height serves for every row that is probed.
    const double height = table->rectOfRow(0).height();
    struct Probe {
        const char* what;
        int row;
        double y;
        bool isSelected;
    };
    // Each probe's y counts down from the top of its row: a quarter point from the top or bottom
    // lands in a rounded corner, while 3.25 lands below it.
    const Probe probes[] = {
        {"the run's top corner is rounded", 1, 0.25, false},
        {"the run's top edge below its corner", 1, 3.25, true},
        {"joined from row 1 into row 2", 1, height - 0.25, true},
        {"joined into row 2 from row 1", 2, 0.25, true},
        {"joined from row 2 into row 3", 2, height - 0.25, true},
        {"the run's bottom corner is rounded", 3, height - 0.25, false},
        {"the lone row's top corner", 5, 0.25, false},
        {"the lone row's bottom corner", 5, height - 0.25, false},
        {"the lone row's middle", 5, height / 2, true},
        {"the row after the run", 4, height / 2, false},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.what);
        const auto shown = edge(probe.row, probe.y);
        EXPECT_TRUE(near(shown, probe.isSelected ? selected : ground))
            << int(shown.red) << ' ' << int(shown.green) << ' ' << int(shown.blue);
    }
    // A quarter point left of the inset at 8 points must show the ground.
    EXPECT_TRUE(near(pixel(*table, {7.75, table->rectOfRow(2).midY()}), ground)) << "inset 8 points from the row's left";
    // The table is 180 points wide, so 172.25 is a quarter point past the right inset.
    EXPECT_TRUE(near(pixel(*table, {180 - 7.75, table->rectOfRow(2).midY()}), ground)) << "and from its right";
}

TEST_F(TablePixels, theHeaderIsOneTintWithoutSeparatorsAndItsTitlesStartFourPointsInThenOne)
{
    render();
    const auto& header = *table->headerView();
    const CoreGraphics::CGFloat middle = header.bounds().midY();
    // The tint is read near the top of the first column, clear of its title.
    const auto shownTint = pixel(header, {60, 3});
    // x = 100 is where the two columns meet.
    EXPECT_TRUE(near(shownTint, pixel(header, {100, 3}))) << "no separator where the columns meet";
    EXPECT_TRUE(near(shownTint, pixel(header, {100, middle}))) << "nor half-way down";
    // The colour's components run from 0 to 1 and are scaled to 0 to 255 for the comparison,
    // within 2.
    const auto tintColor = tint()->cgColor().components();
    EXPECT_NEAR(shownTint.red, tintColor[0] * 255, 2) << "the tint fills the header";
    EXPECT_NEAR(shownTint.blue, tintColor[2] * 255, 2);

    // The first ink of each title along its middle row of pixels.
    const auto firstInk = [&](double from, double to) {
        // Steps in half points from the column's start and returns the offset of the first pixel
        // that differs from the tint, or -1 if none does.
        for (double x = from; x < to; x += 0.5)
            if (!near(pixel(header, {x, middle}), shownTint))
                return x - from;
        return -1.0;
    };
    EXPECT_NEAR(firstInk(0, 40), 4.5, 1) << "the first column's title, 4 points in";
    // The second column starts at 100, so its offset counts from there.
    EXPECT_NEAR(firstInk(100, 140), 1.5, 1) << "the second's, 1 point in";
}

} // namespace
} // namespace Lintel
