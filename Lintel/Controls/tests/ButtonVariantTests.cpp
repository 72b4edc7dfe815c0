/*
 * Checks three button variants through real events and recorded drawing. A BackButton's hidden
 * state follows its alpha and its size comes from its background. A CornerButton pops its
 * alternate menu at a click, a right-click or a control-click. A FavouriteCheckBox dims while
 * tracking, keeps its star images and sizes itself to them. Events go through the test window,
 * actions land in the fixture's ActionLog, and menu openings are recorded by RecordingMenu instead
 * of being shown.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/BackButton.h"
#include "Lintel/Controls/CornerButton.h"
#include "Lintel/Controls/FavouriteCheckBox.h"

#include "AppKit/NSEvent.h"

namespace Lintel {
namespace {

using AppKit::NSEvent;
using AppKit::NSEventType;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// A menu that notes where it is popped up, and chooses nothing.
struct RecordingMenu : AppKit::NSMenu {
    bool popUp(const std::shared_ptr<AppKit::NSMenuItem>& item, CGPoint location, const std::shared_ptr<AppKit::NSView>& view) override
    {
        (void)item;
        openings.push_back({location, view.get()});
        return false;
    }
    struct Opening {
        CGPoint location;
        const AppKit::NSView* view;
    };
    std::vector<Opening> openings;
};

using ButtonVariants = test::ControlTest;

TEST_F(ButtonVariants, aBackButtonHidesAtZeroAlphaAndShowsAboveIt)
{
    const auto back = AppKit::make<BackButton>(CGRect{{0, 0}, {41, 32}});
    const struct {
        double alpha;
        bool hiddenBefore;
        bool hiddenAfter;
    } rows[] = {{0, false, true}, {0.01, true, false}, {-1, true, true}, {-1, false, false}, {1, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.alpha);
        back->setHidden(row.hiddenBefore);
        back->setAlphaValue(row.alpha);
        EXPECT_EQ(back->isHidden(), row.hiddenAfter);
    }
    const auto image = BackButtonCell::style()->bezelImageFor(StyledControlState::defaultState);
    ASSERT_NE(image, nullptr);
    // The expected size is measured against the default-state background, not against the 41×32
    // frame.
    EXPECT_EQ(back->intrinsicContentSize(), (CGSize{image->size().width - 9, image->size().height - 10}));
    EXPECT_EQ(back->styledCell()->showsStateBy(), AppKit::NSContentsCellMask) << "a toggle, so it shows its on image";
}

class CornerButtons : public ButtonVariants {
protected:
    CornerButtons()
    {
        // Every corner button in these tests sends press: to the log, so the actions it sends can
        // be counted.
        button->setTarget(log);
        button->setAction("press:");
        tester.content().addSubview(button);
    }
    void press(NSEventType type, AppKit::NSEventModifierFlags modifiers = 0, int clicks = 1)
    {
        // The point (20, 10) in the button's own space, converted to window coordinates, lies
        // inside the 60×20 button.
        const CGPoint at = button->convert(CGRect{{20, 10}, {}}, nullptr).origin;
        tester.window().sendEvent(NSEvent::mouseEvent(type, at, modifiers, ++time, clicks));
        // Only a left press is followed by its release; a right press is sent on its own.
        if (type == NSEventType::leftMouseDown)
            tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseUp, at, modifiers, ++time, clicks));
    }

    std::shared_ptr<CornerButton> button = AppKit::make<CornerButton>(CGRect{{10, 10}, {60, 20}});
    std::shared_ptr<RecordingMenu> menu = std::make_shared<RecordingMenu>();
    double time = 0;
};

TEST_F(CornerButtons, popTheirMenuUnderThemselvesAtAClickARightClickAndAControlClick)
{
    button->setAlternateMenu(menu);
    press(NSEventType::leftMouseDown);
    press(NSEventType::rightMouseDown);
    press(NSEventType::leftMouseDown, AppKit::NSEventModifierFlagControl);
    ASSERT_EQ(menu->openings.size(), 3u);
    for (const auto& opening : menu->openings) {
        // All three openings use the same point in the button's space, with the button itself as
        // the view.
        EXPECT_EQ(opening.location.x, 0);
        EXPECT_EQ(opening.location.y, 24);
        EXPECT_EQ(opening.view, button.get());
    }
    EXPECT_TRUE(log->actions.empty()) << "a single click with a menu never sends the action";
    EXPECT_FALSE(button->isHighlighted());

    // A click count of 2 makes this the second click of a double-click, which tracks as a button
    // instead of opening the menu.
    press(NSEventType::leftMouseDown, 0, 2);
    EXPECT_EQ(menu->openings.size(), 3u);
    EXPECT_EQ(log->actions, std::vector<AppKit::Selector>{"press:"}) << "the second click of a double-click tracks";
}

TEST_F(CornerButtons, withoutAMenuClickLikeAStyledButtonAndOnlyFlashAtSecondaryClicks)
{
    press(NSEventType::leftMouseDown);
    EXPECT_EQ(log->actions, std::vector<AppKit::Selector>{"press:"});
    press(NSEventType::rightMouseDown);
    press(NSEventType::leftMouseDown, AppKit::NSEventModifierFlagControl);
    EXPECT_EQ(log->actions.size(), 1u);
    EXPECT_FALSE(button->isHighlighted());
    // The fixed-width initialiser stops the process. The parentheses are escaped because the
    // message is matched as a regular expression.
    EXPECT_DEATH(StyledButton::make<CornerButton>(CGRect{}, 40), "'init\\(frame:fixedWidth:\\)' for class 'Lintel.CornerButton'");
}

// A favourite whose stars are of a chosen size.
struct SizedStarCell : FavouriteCheckBoxCell {
    // The fixture is static, so every SizedStarCell shares one style, and a test can swap its
    // images after cells already exist.
    static inline std::shared_ptr<FavouriteCheckBoxCellStyle> fixture;
    std::shared_ptr<ButtonCellStyle> classStyle() const override { return fixture; }
};

TEST_F(ButtonVariants, aFavouriteDimsWhileTrackedAndTakesTheSizeOfItsStar)
{
    const auto star = AppKit::make<FavouriteCheckBox>(CGRect{{10, 10}, {80, 20}});
    star->setTarget(log);
    star->setAction("favour:");
    star->setBordered(false);
    std::vector<double> alphas;
    // Records the alpha at the moment the action is sent, which is while the click is still being
    // tracked.
    log->onAction = [&](const auto&) { alphas.push_back(star->alphaValue()); };
    tester.content().addSubview(star);
    tester.click(*star);
    EXPECT_EQ(alphas, std::vector<double>{0.5}) << "dimmed while its tracking sends the action";
    EXPECT_EQ(star->alphaValue(), 1.0);
    EXPECT_EQ(star->state(), AppKit::NSControlStateValueOn);
    // Once the box is on, only the filled star is drawn.
    EXPECT_EQ(test::imagesDrawn(tester.record()), std::vector<std::string>{"organiser-icon-star"});

    auto* cell = static_cast<FavouriteCheckBoxCell*>(star->cell().get());
    const auto empty = cell->image();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->name(), "organiser-icon-star-empty");
    cell->setImage(test::sizedImage("other", {4, 4}));
    EXPECT_EQ(cell->image(), empty) << "the stars cannot be replaced";
    EXPECT_EQ(cell->alternateImage()->name(), "organiser-icon-star");

    SizedStarCell::fixture = std::make_shared<FavouriteCheckBoxCellStyle>();
    SizedStarCell::fixture->setButtonImages({{StyledControlState::defaultState, test::sizedImage("small", {12, 10})}});
    const auto sized = AppKit::makeTextCell<SizedStarCell>("");
    // The checkbox size follows the default-state image of the class style.
    EXPECT_EQ(sized->checkBoxSize(), (CGSize{12, 10}));
    SizedStarCell::fixture->setButtonImages({});
    // With no images left, the size falls back to 16×16.
    EXPECT_EQ(sized->checkBoxSize(), (CGSize{16, 16}));
}

} // namespace
} // namespace Lintel
