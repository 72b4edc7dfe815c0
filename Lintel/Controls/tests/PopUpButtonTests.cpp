/*
 * Tests the styled pop-up and pop-down buttons and their cells. It covers how the title is built
 * from an optional label and the item's title, and where the title and arrows are laid out. It
 * also covers how control state is derived, how size comes from the bezel art, that the platform
 * initialisers stop the process, and when a pop-down sends its action. Cells are tested directly
 * where attributes or geometry are enough. Whole buttons are added to the tester's content for
 * recorded drawing, clicks, drags and keys.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/StyledPopDownButton.h"
#include "Lintel/Controls/StyledPopUpButton.h"

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"

namespace Lintel {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Makes a menu item with the given title, no action and an empty key equivalent.
std::shared_ptr<AppKit::NSMenuItem> item(const std::string& title) { return std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, ""); }

using PopUps = test::ControlTest;

TEST_F(PopUps, buildTheirTitleFromTheLabelAndTheTitleInTwoRuns)
{
    const auto cell = AppKit::makeTextCell<StyledPopUpButtonCell>("");
    const auto state = AppKit::NSColor::white();
    const auto secondary = AppKit::NSColor::secondaryLabelColor();
    // With a label there are two runs. The label comes first, in the secondary colour, regular
    // weight at 10 points; the title follows, led by a space, in the state colour at weight 500.
    const auto labelled = cell->attributedTitle("Name", state, "Sort", secondary);
    EXPECT_EQ(labelled.string, "Sort");
    EXPECT_EQ(labelled.attributes.foregroundColor, secondary);
    EXPECT_EQ(labelled.attributes.font->weightValue(), 400);
    EXPECT_EQ(labelled.attributes.font->pointSize(), 10);
    ASSERT_EQ(labelled.followingRuns.size(), 1u);
    EXPECT_EQ(labelled.followingRuns[0].string, " Name");
    EXPECT_EQ(labelled.followingRuns[0].attributes.foregroundColor, state);
    EXPECT_EQ(labelled.followingRuns[0].attributes.font->weightValue(), 500);
    EXPECT_EQ(labelled.attributes.paragraphStyle->alignment, AppKit::NSTextAlignment::left);

    // With no label and no state colour there is a single run, in the style's text colour at
    // regular weight.
    const auto plain = cell->attributedTitle("Name", nullptr, std::nullopt, secondary);
    EXPECT_EQ(plain.string, "Name");
    EXPECT_TRUE(plain.followingRuns.empty());
    EXPECT_EQ(plain.attributes.font->weightValue(), 400);
    EXPECT_EQ(plain.attributes.foregroundColor, StyledPopUpButtonCell::style()->textColor());

    // An empty label is still treated as present, unlike no label at all.
    const auto emptyLabel = cell->attributedTitle("Name", state, "", secondary);
    ASSERT_EQ(emptyLabel.followingRuns.size(), 1u);
    EXPECT_EQ(emptyLabel.followingRuns[0].string, " Name") << "an empty label keeps the space and the medium title";
}

TEST_F(PopUps, drawTheLabelInTheSecondaryColourAndTheTitleInTheStates)
{
    const auto popUp = StyledPopUpButton::make(CGRect{{10, 10}, {160, 22}}, false, std::nullopt);
    popUp->menu()->setItems({item("Name"), item("Date")});
    popUp->setLabel("Sort");
    tester.content().addSubview(popUp);
    // The recorded drawing holds exactly the two runs: the label and the selected item's title.
    const auto runs = test::textDrawn(tester.record());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text.text, "Sort");
    EXPECT_EQ(runs[0].color, AppKit::NSColor::secondaryLabelColor()->cgColor());
    EXPECT_EQ(runs[1].text.text, " Name");
    EXPECT_EQ(runs[1].text.fontWeight, 500);
    EXPECT_EQ(runs[1].color, StyledPopUpButtonCell::style()->textColor()->cgColor());
}

TEST_F(PopUps, placeTheTitleTenPointsInLeavingRoomForTheArrows)
{
    const auto cell = AppKit::makeTextCell<StyledPopUpButtonCell>("");
    cell->menu()->setItems({item("Name")});
    // The title starts 10 points in and is 76 wide. That leaves 100 - 10 - 76 = 14 points on the
    // right for the arrows.
    EXPECT_EQ(cell->titleRectForBounds({{0, 0}, {100, 22}}), (CGRect{{10, 4}, {76, 14}}));
    cell->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    // Image-only leaves no title area at all.
    EXPECT_EQ(cell->titleRectForBounds({{0, 0}, {100, 22}}), CGRect::zero());
    cell->setImagePosition(AppKit::NSCellImagePosition::imageLeft);
    cell->menu()->removeAllItems();
    // With no items there is no title, so the rect is zero. Rounding it to integral points must
    // keep it zero.
    EXPECT_EQ(cell->titleRectForBounds({{0, 0}, {100, 22}}), CGRect::zero()) << "the zero rectangle stays zero when made integral";
    // Drawing an empty title returns the zero rect too.
    EXPECT_EQ(cell->drawTitle({"", {}}, {{0, 0}, {100, 22}}, *std::make_shared<AppKit::NSView>()), CGRect::zero());
}

TEST_F(PopUps, showTheirStateOnlyThroughTheCellsMaskUnlikeThePullDown)
{
    const auto popUp = AppKit::makeTextCell<StyledPopUpButtonCell>("");
    const auto pullDown = AppKit::makeTextCell<StyledPopDownButtonCell>("");
    popUp->setState(AppKit::NSControlStateValueOn);
    pullDown->setState(AppKit::NSControlStateValueOn);
    // The same On state gives the two cells different raw values.
    EXPECT_EQ(popUp->controlState().rawValue, 1);
    EXPECT_EQ(pullDown->controlState().rawValue, 33);
    popUp->setEnabled(false);
    popUp->setHighlighted(true);
    // Disabled and highlighted together change the pop-up's raw value from its On value.
    EXPECT_EQ(popUp->controlState().rawValue, 3);
}

TEST_F(PopUps, sizeThemselvesFromTheirBezelLessTheInsets)
{
    const auto popUp = StyledPopUpButton::make(CGRect{}, false, std::nullopt);
    const auto image = StyledPopUpButtonCell::style()->bezelImageFor(StyledControlState::defaultState);
    ASSERT_NE(image, nullptr);
    const auto insets = StyledPopUpButtonCell::style()->alignmentRectInsets();
    // The height is the default bezel image's height less the top and bottom alignment insets.
    EXPECT_EQ(popUp->intrinsicContentSize().height, image->size().height - insets.top - insets.bottom);
    const auto fixed = StyledPopUpButton::make(CGRect{}, false, 120);
    // A width passed to make fixes the intrinsic width, less the left and right insets. For 120
    // that is 120 - left - right.
    EXPECT_EQ(fixed->intrinsicContentSize().width, 120 - insets.left - insets.right);

    // The tool pop-up sizes itself from the tool style's own image, with no insets.
    const auto tool = StyledPopUpButton::make<ToolPopUpButton>(CGRect{}, false, std::nullopt);
    tool->popUpCell()->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    const auto toolImage = ToolPopUpButtonCell::style()->bezelImageFor(StyledControlState::defaultState);
    ASSERT_NE(toolImage, nullptr);
    EXPECT_EQ(tool->alignmentRectInsets(), AppKit::NSEdgeInsets{});
    EXPECT_EQ(tool->intrinsicContentSize(),
              (CGSize{std::max(tool->NSPopUpButton::intrinsicContentSize().width, toolImage->size().width), toolImage->size().height}));
}

TEST_F(PopUps, theirPlatformInitialisersAreNotAvailable)
{
    // EXPECT_DEATH matches a regular expression, so the parentheses in the expected message are
    // escaped.
    EXPECT_DEATH(AppKit::make<StyledPopUpButton>(CGRect{}), "unimplemented initializer 'init\\(frame:\\)' for class 'Lintel.StyledPopUpButton'");
    EXPECT_DEATH(std::make_shared<StyledPopUpButton>()->initWithFrame(CGRect{}, true),
                 "'init\\(frame:pullsDown:\\)' for class 'Lintel.StyledPopUpButton'");
    EXPECT_DEATH(std::make_shared<StyledPopDownButton>()->initWithFrame(CGRect{}, false),
                 "'init\\(frame:pullsDown:\\)' for class 'Lintel.StyledPopDownButton'");
}

TEST_F(PopUps, aPopDownSendsItsActionOnAReleaseInsideAndKeepsItsOwnTitle)
{
    const auto button = AppKit::make<StyledPopDownButton>(CGRect{{10, 10}, {120, 22}});
    // A fresh pop-down has an empty title.
    EXPECT_EQ(button->title(), "");
    button->menu()->setItems({item("One"), item("Two")});
    button->setTitle("Actions");
    // Selecting an item leaves the pop-down's own title in place.
    button->selectItem(1);
    EXPECT_EQ(button->title(), "Actions");
    EXPECT_EQ(button->itemArray().size(), 2u);
    button->setTarget(log);
    button->setAction("act:");
    tester.content().addSubview(button);
    // The first text drawn is the pop-down's own title, not an item's.
    EXPECT_EQ(test::textDrawn(tester.record())[0].text.text, "Actions");

    tester.click(*button);
    EXPECT_EQ(log->actions, std::vector<AppKit::Selector>{"act:"});
    // After a click the button is no longer highlighted.
    EXPECT_FALSE(button->isHighlighted());
    // The drag starts inside the button and releases at x 200, past its right edge at 130, so no
    // action may be sent.
    tester.drag(*button, {20, 10}, {200, 10});
    EXPECT_EQ(log->actions.size(), 1u) << "released outside";
    tester.window().makeFirstResponder(button);
    // Space works only once the button is first responder.
    tester.press(" ");
    EXPECT_EQ(log->actions.size(), 2u) << "Space presses it as a click does";
    // With the action cleared, a click sends nothing even though the target is still set.
    button->setAction(std::nullopt);
    tester.click(*button);
    EXPECT_EQ(log->actions.size(), 2u) << "no action";
}

} // namespace
} // namespace Lintel
