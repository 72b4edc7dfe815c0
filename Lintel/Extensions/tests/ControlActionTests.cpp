/*
 * Tests for closure action handlers, Combine publishers fed by control actions, focusing a control
 * when a publisher emits, and the action that opens a button's context menu. Clicks are simulated
 * by sending the control's action to its target, and the key window is set through the shared
 * application.
 */
#include "Lintel/Extensions/ActionTrampoline.h"
#include "Lintel/Extensions/ContextMenuAction.h"
#include "Lintel/Extensions/ControlPublishers.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using AppKit::NSButton;
using AppKit::NSControl;

// A user's click: the control sends its action to its target.
void click(NSControl& control)
{
    // Sends whatever action and target the code under test installed.
    control.sendAction(control.action(), control.target());
}

TEST(ActionHandler, onlyTheLatestClosureRunsAndGetsTheControl)
{
    const auto button = AppKit::make<NSButton>(CoreGraphics::CGRect{});
    int first = 0;
    std::vector<NSButton*> second;
    setActionHandler<NSButton>(*button, [&](NSButton&) { ++first; });
    // The second handler replaces the first rather than adding to it.
    setActionHandler<NSButton>(*button, [&](NSButton& sender) { second.push_back(&sender); });
    click(*button);
    EXPECT_EQ(first, 0);
    // The handler receives the very button that was clicked.
    EXPECT_EQ(second, std::vector<NSButton*>{button.get()});
}

TEST(ControlPublisher, isMadeOnceAndKeepsTheTarget)
{
    const auto control = std::make_shared<NSControl>();
    const auto made = publisher(*control);
    // A second request returns the same publisher object.
    EXPECT_EQ(publisher(*control), made);
    // The publisher is the control's target, so a click reaches it.
    EXPECT_EQ(control->target(), made);
    EXPECT_EQ(control->action(), "controlActionWithSender:");
}

TEST(ControlPublisher, publishesActionsAndFinishesWhenTheControlGoes)
{
    auto button = AppKit::make<NSButton>(CoreGraphics::CGRect{});
    std::vector<AppKit::NSControlStateValue> states;
    std::vector<double> numbers;
    bool finished = false;
    auto state = statePublisher(*button);
    auto number = numberPublisher(*button);
    const auto stateSubscription = Combine::sink(
        *state, [&](AppKit::NSControlStateValue value) { states.push_back(value); },
        [&](Combine::Subscribers::Completion<Combine::Never> completion) { finished = completion.isFinished(); });
    const auto numberSubscription = Combine::sink(*number, [&](double value) { numbers.push_back(value); });

    button->setState(AppKit::NSControlStateValueOn);
    button->setDoubleValue(0.5);
    // Setting the state and value emits nothing; one click emits the state and the double value as
    // they are at that moment.
    click(*button);
    EXPECT_EQ(states, std::vector{AppKit::NSControlStateValueOn});
    EXPECT_EQ(numbers, std::vector{0.5});

    state.reset();
    number.reset();
    // Dropping the publishers and then the button must end the state stream with a finished
    // completion.
    button.reset();
    EXPECT_TRUE(finished);
}

TEST(ControlPublisher, selectedItemIsReadAtTheAction)
{
    const auto popUp = AppKit::make<AppKit::NSPopUpButton>(CoreGraphics::CGRect{});
    const auto menu = std::make_shared<AppKit::NSMenu>();
    menu->addItem(std::make_shared<AppKit::NSMenuItem>("One", std::nullopt, ""));
    menu->addItem(std::make_shared<AppKit::NSMenuItem>("Two", std::nullopt, ""));
    popUp->setMenu(menu);
    std::vector<std::string> chosen;
    const auto selected = selectedItemPublisher(*popUp);
    const auto subscription =
        Combine::sink(*selected, [&](const std::shared_ptr<AppKit::NSMenuItem>& item) { chosen.push_back(item->title()); });
    // The selection changes before the click, and the item published is the one selected when the
    // action fires.
    popUp->selectItem(1);
    click(*popUp);
    EXPECT_EQ(chosen, std::vector<std::string>{"Two"});
}

// A window that counts how often it is made key.
struct CountingWindow : AppKit::NSWindow {
    using NSWindow::NSWindow;
    void makeKey() override
    {
        ++madeKey;
        // The base call still runs, so the window really becomes key.
        NSWindow::makeKey();
    }
    int madeKey = 0;
};

TEST(FocusOnReceive, makesTheWindowKeyOnlyWhenItIsNotThenFocusesTheControl)
{
    // Runs once with this window already key and once with another window key.
    for (const bool alreadyKey : {true, false}) {
        const auto window = std::make_shared<CountingWindow>(CoreGraphics::CGRect{{0, 0}, {200, 100}});
        window->setContentView(std::make_shared<AppKit::NSView>());
        const auto field = std::make_shared<NSControl>();
        window->contentView()->addSubview(field);
        const auto other = std::make_shared<CountingWindow>(CoreGraphics::CGRect{{0, 0}, {10, 10}});
        // The cast gives both branches of the conditional the same pointer type.
        AppKit::NSApplication::shared()->setKeyWindow(alreadyKey ? std::shared_ptr<AppKit::NSWindow>(window) : other);

        const auto trigger = std::make_shared<Combine::PassthroughSubject<int, Combine::Never>>();
        const auto subscription = focusOnReceive(*trigger, *field);
        trigger->send(1);
        // makeKey runs only when the window was not key already.
        EXPECT_EQ(window->madeKey, alreadyKey ? 0 : 1);
        EXPECT_TRUE(window->isKeyWindow());
        // In both cases the control ends as the window's first responder.
        EXPECT_EQ(window->firstResponder(), field);
    }
}

TEST(FocusOnReceive, doesNothingWithoutWindowOrControl)
{
    const auto trigger = std::make_shared<Combine::PassthroughSubject<int, Combine::Never>>();
    auto field = std::make_shared<NSControl>();
    const auto subscription = focusOnReceive(*trigger, *field);
    AppKit::NSApplication::shared()->setKeyWindow(nullptr);
    // The control is in no window, so there is nothing to make key.
    trigger->send(1);
    field.reset();
    // After the control is gone, a later value must also be ignored.
    trigger->send(2);
    EXPECT_EQ(AppKit::NSApplication::shared()->keyWindow(), nullptr);
}

// A menu that records where it was asked to open.
struct RecordingMenu : AppKit::NSMenu {
    bool popUp(const std::shared_ptr<AppKit::NSMenuItem>& item, CoreGraphics::CGPoint location,
               const std::shared_ptr<AppKit::NSView>& view) override
    {
        openings.push_back({item, location, view.get()});
        // Returns false after recording, so no menu is actually opened.
        return false;
    }
    struct Opening {
        std::shared_ptr<AppKit::NSMenuItem> item;
        CoreGraphics::CGPoint location;
        const AppKit::NSView* view; // not kept: the view owns this menu
    };
    std::vector<Opening> openings;
};

TEST(ContextMenuAction, opensTheButtonsMenuAtItsCornerWhateverTheTarget)
{
    const auto button = AppKit::make<NSButton>(CoreGraphics::CGRect{{5, 5}, {40, 20}});
    button->setAction(popUpContextMenuForButtonSelector);
    // Even with no menu and a plain object as target, the action reports that it was handled.
    EXPECT_TRUE(button->sendAction(button->action(), std::make_shared<AppKit::NSObject>()));

    const auto menu = std::make_shared<RecordingMenu>();
    button->setMenu(menu);
    click(*button);
    ASSERT_EQ(menu->openings.size(), 1u);
    EXPECT_EQ(menu->openings[0].item, nullptr);
    // The menu opens at x 0 and y 20, the button's height, in the button's own coordinates rather
    // than at its frame origin (5, 5); no item is given to position.
    EXPECT_EQ(menu->openings[0].location.x, 0);
    EXPECT_EQ(menu->openings[0].location.y, 20);
    EXPECT_EQ(menu->openings[0].view, button.get());
}

} // namespace
} // namespace Lintel
