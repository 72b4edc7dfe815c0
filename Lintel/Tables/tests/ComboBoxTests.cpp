/*
 * Tests the styled combo box. The tests cover choosing items through a scripted menu driver, which
 * value types count as numbers, the arrow image while a list is open, intrinsic size and alignment
 * insets, the rectangles the parts are drawn in, and the focus ring. For each test the fixture
 * installs the driver as the current menu driver and removes it afterwards. It fills the box with
 * a double, a string and a long, and points the box's action at an Owner that counts "boxChanged:"
 * calls.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Tables/StyledComboBox.h"

#include "AppKit/testing/ScriptedMenuDriver.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

// Counts the actions a combo box sends.
struct Owner : AppKit::NSObject {
    // Only the box's own action is counted. Any other selector goes on to the base class.
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        if (action != "boxChanged:")
            return NSObject::tryToPerform(action, sender);
        ++actions;
        return true;
    }
    int actions = 0;
};

class StyledComboBoxTest : public TextFieldWindow {
protected:
    void SetUp() override
    {
        // choose sets this driver's answer before clicking, so the driver must be current before
        // any click. TearDown clears it again.
        AppKit::MenuDriver::setCurrent(driver);
        tester.content().addSubview(box);
        box->addItemsWithObjectValues({2.5, std::string("two"), 3L});
        box->setTarget(owner);
        box->setAction("boxChanged:");
    }
    void TearDown() override { AppKit::MenuDriver::setCurrent(nullptr); }

    void choose(std::optional<std::size_t> item)
    {
        driver->answer = item;
        // The click lands 5 points in from the right edge, inside the 18-wide arrow (82 to 100 of
        // a 100-wide box), halfway down its 26 points. The driver answers with the item index, or
        // with none to dismiss the list.
        tester.click(*box, {box->bounds().maxX() - 5, 13});
    }

    std::shared_ptr<StyledComboBox> box = AppKit::make<StyledComboBox>(CGRect{{20, 20}, {100, 26}});
    std::shared_ptr<AppKit::ScriptedMenuDriver> driver = std::make_shared<AppKit::ScriptedMenuDriver>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

TEST_F(StyledComboBoxTest, aNumberChosenFromTheListBecomesTheValueAndSendsTheActionOnce)
{
    struct Row {
        std::size_t item;
        int actions;
        double value;
        std::string text;
    };
    // Each row gives the item chosen, the actions expected, and the double and string that result.
    // The string item "two" sends no action and reads as 0, while 2.5 and 3 send one action each.
    const Row rows[] = {{0, 1, 2.5, "2.5"}, {1, 0, 0, "two"}, {2, 1, 3, "3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        owner->actions = 0;
        choose(row.item);
        EXPECT_EQ(owner->actions, row.actions);
        EXPECT_EQ(box->stringValue(), row.text);
        EXPECT_DOUBLE_EQ(box->doubleValue(), row.value);
        tester.window().makeFirstResponder(nullptr);
        EXPECT_EQ(owner->actions, row.actions) << "the edit the click began sends nothing more as it ends";
    }
    owner->actions = 0;
    // With no answer the list is dismissed, so nothing is chosen and no action is sent.
    choose(std::nullopt);
    EXPECT_EQ(owner->actions, 0) << "dismissed";
}

TEST_F(StyledComboBoxTest, anItemOfAnyNumberTypeCountsAsANumberAndShowsAsOne)
{
    struct Row {
        std::any item;
        std::string title;
        bool number;
    };
    // Every numeric row, from float to size_t, should show as a number and send the action. The
    // string "14" shows its text but is no number. The char and bool rows show an empty title.
    const Row rows[] = {
        {1.25f, "1.25", true},
        {0.1f, "0.1", true}, // inexact in binary, as are the two below
        {2.5, "2.5", true},
        {0.1, "0.1", true},
        {1e-7, "1e-07", true},
        {0.5L, "0.5", true},
        {short(-7), "-7", true},
        {static_cast<unsigned short>(7), "7", true},
        {8, "8", true},
        {9u, "9", true},
        {10L, "10", true},
        {11UL, "11", true},
        {-12LL, "-12", true},
        {std::size_t(13), "13", true},
        {std::string("14"), "14", false},
        {'5', "", false},
        {true, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title + " of type " + row.item.type().name());
        box->removeAllItems();
        box->addItemsWithObjectValues({row.item});
        EXPECT_EQ(box->styledCell()->itemTitleAtIndex(0), row.title);
        // Resetting the value to -1 before each row means the string checked afterwards comes from
        // this row's choice, not from the one before.
        box->setDoubleValue(-1);
        owner->actions = 0;
        choose(0);
        EXPECT_EQ(owner->actions, row.number ? 1 : 0);
        if (row.number) {
            EXPECT_EQ(box->stringValue(), row.title);
        }
    }
}

TEST_F(StyledComboBoxTest, theArrowShowsWhetherItsOwnListIsOpenAtTheNextDrawing)
{
    auto other = AppKit::make<StyledComboBox>(CGRect{{20, 80}, {100, 26}});
    other->addItemWithObjectValue(std::string("x"));
    tester.content().addSubview(other);
    std::vector<std::string> whileOpen;
    bool otherOpen = true;
    // The driver runs this while the list is posted. That captures the drawing, and the other
    // box's state, mid-menu.
    driver->whileOpen = [&] {
        whileOpen = imagesDrawn(tester.record());
        otherOpen = other->styledCell()->isPopupOpen();
    };
    // With both boxes closed, the recording holds two pairs: a body image, then an up-arrow image.
    EXPECT_EQ(imagesDrawn(tester.record()), (std::vector<std::string>{"lui-combobox", "lui-combobox-up", "lui-combobox", "lui-combobox-up"}));
    choose(std::nullopt);
    EXPECT_EQ(whileOpen, (std::vector<std::string>{"lui-combobox", "lui-combobox-up"}))
        << "the open box draws its body image for the arrow too; only the other box's arrow is up";
    EXPECT_FALSE(otherOpen) << "another box's list leaves this one alone";
    EXPECT_FALSE(box->styledCell()->isPopupOpen()) << "closed again";


    // A box let go while others post leaves nothing behind that would still be called.
    std::weak_ptr<StyledComboBox> watch = other;
    other->removeFromSuperview();
    // The hook reaches other by reference, so it is cleared before that box is let go.
    driver->whileOpen = nullptr;
    other.reset();
    EXPECT_TRUE(watch.expired());
    // Opening and dismissing the list again, with the freed box gone, must still leave this box
    // closed.
    choose(std::nullopt);
    EXPECT_FALSE(box->styledCell()->isPopupOpen());
}

TEST_F(StyledComboBoxTest, sizesItselfFromFixedMinimumsLessTheAlignmentInsets)
{
    // The insets are 3 top and bottom and 2 each side. The intrinsic width loses the 4 points of
    // side insets.
    EXPECT_EQ(box->alignmentRectInsets(), (AppKit::NSEdgeInsets{3, 2, 3, 2}));
    EXPECT_EQ(box->intrinsicContentSize(), (CoreGraphics::CGSize{43, 20})) << "editable: no width of its own, so 47 - 4";
    box->setEditable(false);
    box->setStringValue(std::string(30, 'x'));
    // The unqualified NSComboBox size is read for a non-editable box holding 30 characters. The
    // styled size must be exactly that width less 4.
    const CoreGraphics::CGFloat base = box->NSComboBox::intrinsicContentSize().width;
    ASSERT_GT(base, 47);
    EXPECT_EQ(box->intrinsicContentSize(), (CoreGraphics::CGSize{base - 4, 20}));
}

TEST_F(StyledComboBoxTest, drawsTheBodyAndArrowByTheirImagesAndTheTextInsideTheTitleInsets)
{
    StyledComboBoxCell& cell = *box->styledCell();
    const CGRect frame{{0, 0}, {100, 26}};
    // The arrow is the right-most 18 points of the frame, starting at 100 - 18 = 82.
    EXPECT_EQ(cell.arrowRect(frame), (CGRect{{82, 0}, {18, 26}}));
    EXPECT_EQ(cell.bodyRect(frame), (CGRect{{0, 0}, {82, 26}})) << "the frame less the 18-wide arrow";
    EXPECT_EQ(box->focusRingMaskBounds(), cell.bodyRect(frame));

    // The text is drawn within the frame inset by the title insets: 7, 2, 93, 19 for 100 x 24.
    struct InteriorCell : StyledComboBoxCell {
        void drawInteriorWithFrame(CGRect rect, AppKit::NSView& view) override
        {
            interior = rect;
            StyledComboBoxCell::drawInteriorWithFrame(rect, view);
        }
        CGRect interior;
    };
    const auto recording = AppKit::makeTextCell<InteriorCell>("text");
    const auto low = AppKit::make<StyledComboBox>(CGRect{{20, 100}, {100, 24}});
    low->setCell(recording);
    tester.content().addSubview(low);
    tester.record();
    // For the 24-high box, the title insets leave x 7 to 100 and y 2 to 21.
    EXPECT_EQ(recording->interior, (CGRect{{7, 2}, {93, 19}}));

    // Only the disabled box stays in the window, so every image recorded here is its own.
    box->setEnabled(false);
    low->removeFromSuperview();
    const auto recorded = tester.record();
    const auto images = calls(recorded, CGRecordedCall::Kind::image);
    ASSERT_FALSE(images.empty());
    for (const auto* image : images)
        EXPECT_DOUBLE_EQ(image->alpha, 0.5) << image->imageName << ": disabled draws both at half opacity";
}

TEST_F(StyledComboBoxTest, theRingSurroundsTheTextPartOnlyWhileFocusedInTheKeyWindowAndTheTextStaysPut)
{
    box->selectItemAtIndex(0);
    // A selected but unfocused box draws no ring.
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::stroke).empty());
    const auto before = tester.record();
    const auto textBefore = calls(before, CGRecordedCall::Kind::text);
    ASSERT_EQ(textBefore.size(), 1u);
    // Clicking at x 20 lands in the body, well left of the arrow at 82.
    tester.click(*box, {20, 13});
    const auto recorded = tester.record();
    const auto textWhileEdited = calls(recorded, CGRecordedCall::Kind::text);
    ASSERT_EQ(textWhileEdited.size(), 1u) << "the editor's";
    EXPECT_EQ(textWhileEdited[0]->point.applying(textWhileEdited[0]->ctm), textBefore[0]->point.applying(textBefore[0]->ctm))
        << "the text stays where it was as editing starts";
    EXPECT_FALSE(box->currentEditor()->drawsBackground()) << "on the body image";
    const auto strokes = calls(recorded, CGRecordedCall::Kind::stroke);
    ASSERT_EQ(strokes.size(), 1u);
    // The 82 by 26 body, inset by 1 on each side, gives a stroke 80 by 24 at 1, 1, drawn 2 points
    // wide.
    EXPECT_EQ(strokes[0]->path.boundingBox(), (CGRect{{1, 1}, {80, 24}})) << "the body inset by 1";
    EXPECT_EQ(strokes[0]->lineWidth, 2);
    // Making another window key takes the ring away.
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    EXPECT_TRUE(calls(tester.record(), CGRecordedCall::Kind::stroke).empty());
}

} // namespace
} // namespace Lintel
