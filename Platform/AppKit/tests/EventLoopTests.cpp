/*
 * Tests the event loop and the window layer built on it. It checks how the application's queue
 * hands out events by mask and order, and that work an event puts on the main queue runs before
 * the next event is sent. It covers how a window routes presses, drags, releases, the wheel and
 * tracking-area events to views, and how menus pop up through the current MenuDriver. The last
 * tests cover closing windows and the key and main window state with its notifications.
 * RecordingView logs each event with its point in the view's own space, so the logs show both
 * which view was reached and the conversion. The menu driver is set through a static call, so each
 * menu test sets it back to none at the end.
 */
#include "AppKit/MenuDriver.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSMenu.h"
#include "AppKit/NSTrackingArea.h"
#include "AppKit/NSWindow.h"
#include "AppKit/testing/WindowTester.h"

#include "Dispatch/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AppKit {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// A view that writes down the events it gets, with their points in its own space (y up).
class RecordingView : public NSView {
public:
    using NSView::NSView;

    // Each handler logs its name and the point; handlers not overridden leave no line.
    void mouseDown(const NSEvent& event) override { note("down", event); }
    void mouseDragged(const NSEvent& event) override { note("dragged", event); }
    void mouseUp(const NSEvent& event) override { note("up", event); }
    void rightMouseDragged(const NSEvent& event) override { note("right dragged", event); }
    void rightMouseUp(const NSEvent& event) override { note("right up", event); }
    void otherMouseDown(const NSEvent& event) override { note("other down", event); }
    void otherMouseDragged(const NSEvent& event) override { note("other dragged", event); }
    void otherMouseUp(const NSEvent& event) override { note("other up", event); }
    // The vertical wheel delta is cut to a whole number for the log.
    void scrollWheel(const NSEvent& event) override { note("scroll " + std::to_string(int(event.scrollingDeltaY())), event); }
    void mouseEntered(const NSEvent& event) override { note("entered", event); }
    void mouseExited(const NSEvent& event) override { note("exited", event); }
    void mouseMoved(const NSEvent& event) override { note("moved", event); }

    std::vector<std::string> log;

private:
    // Converts from window space to the view's own space. For example, window x 20 in a view whose
    // frame starts at x 100 gives -80.
    void note(const std::string& what, const NSEvent& event)
    {
        const CGPoint at = convertPoint(event.locationInWindow(), nullptr);
        log.push_back(what + " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }
};

// Builds a mouse event at a point in the window; button 0 unless given.
NSEvent mouse(NSEventType type, CGPoint location, const std::shared_ptr<NSWindow>& window, int button = 0)
{
    return NSEvent::mouseEvent(type, location, 0, 0, 1, window, button);
}

// Sends what the queue holds, one event at a time, as the application's run does.
void sendQueuedEvents()
{
    // Dequeues with a deadline of now, so the loop ends once nothing is left instead of waiting.
    const auto application = NSApplication::shared();
    while (const std::optional<NSEvent> event =
               application->nextEvent(NSEventMaskAny, Foundation::Date::now(), Foundation::RunLoop::Mode::defaultMode, true))
        application->sendEvent(*event);
}

TEST(ApplicationEventQueue, takesTheFirstEventTheMaskAdmitsAndLeavesTheOthersInOrder)
{
    const auto application = NSApplication::shared();
    const auto window = std::make_shared<NSWindow>(CGRect{{}, {100, 100}});
    // The last argument puts an event at the front of the queue when true, so the press posted
    // third comes out first.
    application->postEvent(mouse(NSEventType::mouseMoved, {1, 1}, window), false);
    application->postEvent(NSEvent::keyEvent(NSEventType::keyDown, 0, 0, "a", false), false);
    application->postEvent(mouse(NSEventType::leftMouseDown, {2, 2}, window), true);
    const auto now = Foundation::Date::now();
    const auto mode = Foundation::RunLoop::Mode::eventTracking;

    // The mask skips the two mouse events. Since the key event is not dequeued, it must still come
    // out last below.
    const auto key = application->nextEvent(NSEventMaskFromType(NSEventType::keyDown), now, mode, false);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->characters(), "a");
    std::vector<NSEventType> left;
    while (const auto event = application->nextEvent(NSEventMaskAny, now, mode, true))
        left.push_back(event->type());
    EXPECT_EQ(left, (std::vector<NSEventType>{NSEventType::leftMouseDown, NSEventType::mouseMoved, NSEventType::keyDown}));
}

// The fault of a knob flicked within one display frame: its release read a value that only a
// later turn of the main queue stored, and undid the flick.
TEST(ApplicationEventQueue, eachEventIsSentAfterTheMainQueueWorkThatTheEventBeforeLeft)
{
    // A drag stores its y only later, through the main queue. If the release were sent before that
    // work ran, it would read the 0 it started with, or the first drag's 30.
    class StoringView : public NSView {
    public:
        using NSView::NSView;
        void mouseDragged(const NSEvent& event) override
        {
            Dispatch::DispatchQueue::main().async([this, y = event.locationInWindow().y] { stored = y; });
        }
        void mouseUp(const NSEvent&) override { seenAtRelease = stored; }
        double stored = 0;
        double seenAtRelease = -1;
    };
    const auto window = std::make_shared<NSWindow>(CGRect{{}, {100, 100}});
    const auto view = std::make_shared<StoringView>(CGRect{{}, {100, 100}});
    window->setContentView(view);
    const auto application = NSApplication::shared();
    // The last drag and the release are both at y 60, so 60 is seen only when both drag blocks ran
    // before the release.
    for (const auto& [type, y] : {std::pair{NSEventType::leftMouseDown, 10.0}, {NSEventType::leftMouseDragged, 30.0},
                                  {NSEventType::leftMouseDragged, 60.0}, {NSEventType::leftMouseUp, 60.0}})
        application->postEvent(mouse(type, {50, y}, window), false);

    sendQueuedEvents();
    EXPECT_EQ(view->seenAtRelease, 60);
}

// The presses decide the view: the middle button starts at x 10 on the left view and the right
// button at x 150 on the right one. Their drags and releases follow the view that took the press
// across the boundary, giving right-view x 20 - 100 = -80. The wheel at x 160 goes to the view
// under it, giving 60. The right view does not log the right press, only what follows it.
TEST(WindowRouting, everyButtonsDragsAndReleaseGoToTheViewThatTookThePressAndTheWheelToTheViewUnderThePointer)
{
    WindowTester tester({200, 100});
    const auto left = std::make_shared<RecordingView>(CGRect{{0, 0}, {100, 100}});
    const auto right = std::make_shared<RecordingView>(CGRect{{100, 0}, {100, 100}});
    tester.content().addSubview(left);
    tester.content().addSubview(right);
    const auto& window = tester.sharedWindow();
    // Window points: y up from the bottom of the content, which is flipped.
    for (const NSEvent& event : {mouse(NSEventType::otherMouseDown, {10, 90}, window, 2),
                                 mouse(NSEventType::otherMouseDragged, {150, 90}, window, 2),
                                 mouse(NSEventType::otherMouseUp, {150, 90}, window, 2),
                                 mouse(NSEventType::rightMouseDown, {150, 50}, window, 1),
                                 mouse(NSEventType::rightMouseDragged, {20, 50}, window, 1),
                                 mouse(NSEventType::rightMouseUp, {20, 50}, window, 1),
                                 NSEvent::scrollEvent({160, 20}, 0, 0, 0, 3, false, window)})
        window->sendEvent(event);
    EXPECT_EQ(left->log, (std::vector<std::string>{"other down 10,90", "other dragged 150,90", "other up 150,90"}));
    EXPECT_EQ(right->log, (std::vector<std::string>{"right dragged -80,50", "right up -80,50", "scroll 3 60,20"}));
}

// The area covers view x 0 to 50, which is window x 50 to 100. Window x 10 is outside and logs
// nothing, 60 enters at view x 10 and moves, 70 moves at 20, 120 is at 70 and exits, and 70 enters
// again.
TEST(WindowRouting, trackingAreasHearThePointerEnterMoveAndLeaveThemAndTheWindow)
{
    WindowTester tester({200, 100});
    const auto view = std::make_shared<RecordingView>(CGRect{{50, 0}, {100, 100}});
    tester.content().addSubview(view);
    view->addTrackingArea(std::make_shared<NSTrackingArea>(
        CGRect{{0, 0}, {50, 100}}, NSTrackingAreaOptions::mouseEnteredAndExited | NSTrackingAreaOptions::mouseMoved, view));
    const auto& window = tester.sharedWindow();
    for (const double x : {10.0, 60.0, 70.0, 120.0, 70.0})
        window->sendEvent(mouse(NSEventType::mouseMoved, {x, 50}, window));
    // The pointer leaving the window makes the area hear an exit too, at the window origin, which
    // is -50,0 in the view.
    window->sendEvent(NSEvent::enterExitEvent(NSEventType::mouseExited, {}, 0, 0, window, nullptr));
    EXPECT_EQ(view->log, (std::vector<std::string>{"entered 10,50", "moved 10,50", "moved 20,50", "exited 70,50",
                                                   "entered 20,50", "moved 20,50", "exited -50,0"}));
}

// Answers every menu with one entry, and remembers what it was shown.
class ScriptedMenuDriver final : public MenuDriver {
public:
    // Returns the same fixed choice for every menu shown; no value means the menu was dismissed.
    explicit ScriptedMenuDriver(std::optional<std::size_t> choice) : choice(choice) {}

    // Records each entry as text, which entry the menu is placed over and the point, then answers
    // with the scripted choice.
    std::optional<std::size_t> popUpMenu(const std::vector<MenuEntry>& entries, std::optional<std::size_t> positionedEntry,
                                         CGPoint location, CoreGraphics::CGFloat, const std::shared_ptr<NSWindow>&) override
    {
        for (const MenuEntry& entry : entries)
            shown.push_back(describe(entry));
        positioned = positionedEntry;
        at = location;
        return choice;
    }

    static std::string describe(const MenuEntry& entry)
    {
        // A separator reads "-", and a disabled entry gets " (disabled)". A submenu lists its
        // entries in brackets, so an empty one reads "[]".
        std::string text = entry.kind == MenuEntry::Kind::separator ? "-" : entry.title + (entry.enabled ? "" : " (disabled)");
        if (entry.kind == MenuEntry::Kind::submenu) {
            text += " [";
            for (const MenuEntry& under : entry.submenu)
                text += describe(under) + (&under == &entry.submenu.back() ? "" : ", ");
            text += "]";
        }
        return text;
    }

    std::optional<std::size_t> choice;
    std::vector<std::string> shown;
    std::optional<std::size_t> positioned;
    CGPoint at;
};

class ActionTarget : public NSObject {
public:
    // Takes only the choose: action and records the sender's title; every other action goes to the
    // base class.
    bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender) override
    {
        if (action != "choose:")
            return NSObject::tryToPerform(action, sender);
        chosen.push_back(std::static_pointer_cast<NSMenuItem>(sender)->title());
        return true;
    }
    std::vector<std::string> chosen;
};

TEST(MenuPopUp, showsTheItemsThroughTheMenuDriverAndSendsTheChosenOnesAction)
{
    WindowTester tester({200, 100});
    const auto view = std::make_shared<RecordingView>(CGRect{{20, 10}, {100, 50}});
    tester.content().addSubview(view);
    const auto target = std::make_shared<ActionTarget>();
    const auto menu = std::make_shared<NSMenu>();
    for (const char* title : {"One", "Two"}) {
        const auto item = std::make_shared<NSMenuItem>(title, Selector("choose:"), "");
        item->setTarget(target);
        menu->addItem(item);
    }
    menu->addItem(NSMenuItem::separatorItem());
    // The second item is disabled, so it is shown marked as such.
    menu->items()[1]->setEnabled(false);

    // With no current driver nothing can be shown, so the pop-up reports no choice.
    EXPECT_FALSE(menu->popUp(nullptr, {5, 5}, view)) << "no driver";
    // One run picks the first entry and one dismisses the menu; only the first sends an action.
    for (const std::optional<std::size_t> choice : {std::optional<std::size_t>(0), std::optional<std::size_t>()}) {
        const auto driver = std::make_shared<ScriptedMenuDriver>(choice);
        MenuDriver::setCurrent(driver);
        EXPECT_EQ(menu->popUp(menu->items()[1], {5, 5}, view), choice.has_value());
        EXPECT_EQ(driver->shown, (std::vector<std::string>{"One", "Two (disabled)", "-"}));
        EXPECT_EQ(driver->positioned, std::optional<std::size_t>(1));
        // View point 5,5 lies at window x 20 + 5 = 25. The flipped content puts the view's bottom
        // 10 + 50 = 60 from the top, which is window y 100 - 60 = 40, plus 5 gives 45.
        EXPECT_EQ(driver->at, (CGPoint{25, 45})) << "in the window's space";
    }
    MenuDriver::setCurrent(nullptr);
    EXPECT_EQ(target->chosen, std::vector<std::string>{"One"});
}

TEST(MenuPopUp, numbersSubmenuEntriesDepthFirstAndSendsTheChosenItemsAction)
{
    WindowTester tester({200, 100});
    const auto view = std::make_shared<RecordingView>(CGRect{{20, 10}, {100, 50}});
    tester.content().addSubview(view);
    const auto target = std::make_shared<ActionTarget>();
    const auto item = [&target](const char* title, std::shared_ptr<NSMenu> submenu = nullptr) {
        const auto made = std::make_shared<NSMenuItem>(title, Selector("choose:"), "");
        made->setTarget(target);
        made->setSubmenu(std::move(submenu));
        return made;
    };
    const auto deepest = std::make_shared<NSMenu>();
    deepest->addItem(item("Deep"));
    const auto middle = std::make_shared<NSMenu>();
    for (const auto& made : {item("A"), item("B", deepest), item("C"), item("Empty", std::make_shared<NSMenu>())})
        middle->addItem(made);
    const auto menu = std::make_shared<NSMenu>();
    // "Loop" holds the menu it is in: shown closed rather than inside itself for ever.
    for (const auto& made : {item("One"), item("Sub", middle), item("Two"), item("Loop")})
        menu->addItem(made);
    // The last item now opens the menu that holds it, which the driver must show as a closed,
    // disabled entry.
    menu->items()[3]->setSubmenu(menu);

    // One 0, Sub 1, A 2, B 3, Deep 4, C 5, Empty 6, Two 7, Loop 8.
    for (const auto& [choice, chosen] : {std::pair<std::size_t, const char*>{4, "Deep"}, {5, "C"}, {7, "Two"}, {0, "One"}}) {
        const auto driver = std::make_shared<ScriptedMenuDriver>(choice);
        MenuDriver::setCurrent(driver);
        EXPECT_TRUE(menu->popUp(menu->items()[2], {5, 5}, view));
        EXPECT_EQ(driver->shown, (std::vector<std::string>{"One", "Sub [A, B [Deep], C, Empty []]", "Two", "Loop (disabled) []"}));
        // "Two" is the third item but the eighth entry once the submenu entries are counted, so it
        // is positioned at 7.
        EXPECT_EQ(driver->positioned, std::optional<std::size_t>(7));
        EXPECT_EQ(target->chosen.back(), chosen);
    }
    const auto outOfRange = std::make_shared<ScriptedMenuDriver>(9);
    MenuDriver::setCurrent(outOfRange);
    EXPECT_FALSE(menu->popUp(nullptr, {5, 5}, view)) << "a number past the last entry chooses nothing";
    MenuDriver::setCurrent(nullptr);
    // Undoes the self-reference made above so the menu no longer reaches itself.
    menu->items()[3]->setSubmenu(nullptr);
}

TEST(WindowClosing, asksTheDelegateAtTheCloseButtonAndTellsItBeforeTheWindowGoes)
{
    class Delegate final : public NSWindowDelegate {
    public:
        // Vetoes the close until the test allows it.
        bool windowShouldClose(NSWindow&) override { return allow; }
        // Records whether the window was still visible when told it would close.
        void windowWillClose(NSWindow& window) override { closedWhileVisible = window.isVisible(); }
        bool allow = false;
        std::optional<bool> closedWhileVisible;
    };
    const auto window = std::make_shared<NSWindow>(CGRect{{}, {100, 100}}, NSWindowStyleMask::titled);
    const auto delegate = std::make_shared<Delegate>();
    window->setDelegate(delegate);
    window->makeKeyAndOrderFront();
    EXPECT_TRUE(window->isKeyWindow());

    // Refused: the window stays up and is not told it will close.
    window->performClose();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(delegate->closedWhileVisible);
    delegate->allow = true;
    // Allowed: the delegate hears of it while the window is still visible, and only then does the
    // window go.
    window->performClose();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(delegate->closedWhileVisible, std::optional<bool>(true));
}

// A window that leaves the screen gives up the keyboard and says it can no longer be seen, and
// the window the user works in stays main while the keyboard is elsewhere.
TEST(WindowClosing, aWindowOffTheScreenIsNotKeyAndSaysSoAndTheMainWindowOutlastsTheKeyboard)
{
    const auto window = std::make_shared<NSWindow>(CGRect{{}, {100, 100}}, NSWindowStyleMask::titled);
    std::vector<std::string> heard;
    // The observers below listen to every sender, so this filter keeps only this window's
    // notifications. Each one is tagged with whether the window counted as visible at that moment.
    const auto noting = [&heard, &window](const char* what) {
        return [&heard, &window, what](const Foundation::Notification& notification) {
            if (notification.object == window)
                heard.push_back(what + std::string(window->occlusionState() == NSWindowOcclusionStateVisible ? " shown" : " unseen"));
        };
    };
    auto& center = Foundation::NotificationCenter::defaultCenter();
    const auto resigned = center.addObserver(NSWindowDidResignKeyNotification, nullptr, noting("resigned"));
    const auto occlusion = center.addObserver(NSWindowDidChangeOcclusionStateNotification, nullptr, noting("occlusion"));
    const auto application = NSApplication::shared();

    window->makeKeyAndOrderFront();
    window->close();
    EXPECT_EQ(application->keyWindow(), nullptr);
    EXPECT_EQ(application->mainWindow(), nullptr) << "a closed window is no one's main window";
    // The order shows that the window is already unseen when it gives up the keyboard, and that
    // the change of visibility is announced after that.
    EXPECT_EQ(heard, (std::vector<std::string>{"occlusion shown", "resigned unseen", "occlusion unseen"}));

    heard.clear();
    window->makeKeyAndOrderFront();
    window->setHiddenOnScreen(true); // minimised, as the display tells it
    // Hiding twice is announced once; only a change of visibility sends a notification.
    window->setHiddenOnScreen(true);
    window->setHiddenOnScreen(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"occlusion shown", "occlusion unseen", "occlusion shown"}));

    // An alert's window takes the keyboard, then another program does: the window stays main.
    const auto alert = std::make_shared<NSWindow>(CGRect{{}, {100, 50}}, NSWindowStyleMask::titled);
    // The alert belongs to the window, so keying the alert leaves the window main.
    alert->setTransientParent(window);
    alert->makeKeyAndOrderFront();
    EXPECT_EQ(application->keyWindow(), alert);
    EXPECT_EQ(application->mainWindow(), window);
    // No key window stands for the keyboard going to another program; the main window is kept.
    application->setKeyWindow(nullptr);
    EXPECT_EQ(application->mainWindow(), window);
    // With both windows off the screen, none is main.
    window->orderOut();
    alert->orderOut();
    EXPECT_EQ(application->mainWindow(), nullptr);
}

} // namespace
} // namespace AppKit
