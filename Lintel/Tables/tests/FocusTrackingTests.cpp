/*
 * Tests how a FirstResponderAwareTextField reports gaining and losing the keyboard. The fixture
 * subscribes to each field's publisher and sends both the published values and the protected
 * hook's calls into one log, so their order can be checked. settle runs the main run loop once
 * without waiting, which delivers changes queued there. The tests cover clicks, Escape, moves
 * within and between windows, removal, and a field freed while a delivery waits.
 */
#include "Lintel/Tables/tests/TextFieldWindow.h"

#include "Lintel/Tables/FirstResponderAwareTextField.h"

#include "AppKit/NSScreen.h"
#include "Combine/Sink.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using CoreGraphics::CGRect;

// A field that notes its hook calls in the same log as its published statuses.
class LoggingField : public FirstResponderAwareTextField {
public:
    // While this is null the hook logs nothing. listen points it at the fixture's log.
    std::vector<std::string>* log = nullptr;

protected:
    void firstResponderStatusDidChange(bool focused) override
    {
        if (log)
            log->push_back(focused ? "hook true" : "hook false");
    }
};

class FocusTracking : public TextFieldWindow {
protected:
    void listen(LoggingField& field)
    {
        field.log = &log;
        subscriptions.push_back(Combine::sink(
            *field.firstResponderPublisher(),
            [this](FirstResponderAwareTextField::Status status) { log.push_back(status.second ? "true" : "false"); },
            [this](Combine::Subscribers::Completion<Combine::Never>) { log.push_back("finished"); }));
    }
    // Running for zero time delivers what is already queued without waiting for more.
    void settle() { Foundation::RunLoop::main().runFor(0); }

    std::vector<std::string> log;
    // The cancellables live as long as the fixture, since dropping one ends its subscription.
    std::vector<Combine::AnyCancellable> subscriptions;
};

TEST_F(FocusTracking, publishesEachChangeOnceOnTheRunLoopTheEditorCountingAsTheField)
{
    const auto field = AppKit::make<LoggingField>(CGRect{{10, 10}, {100, 22}});
    listen(*field);
    tester.content().addSubview(field);
    settle();
    EXPECT_TRUE(log.empty()) << "the initial value says the field has no focus: nothing changed";

    tester.click(*field);
    // The first responder is the field editor rather than the field, yet the field reports that it
    // has the keyboard.
    EXPECT_EQ(tester.window().firstResponder(), field->currentEditor());
    EXPECT_EQ(log, (std::vector<std::string>{"true", "hook true"})) << "field then editor: one change";

    tester.press("\x1b");
    EXPECT_EQ(log, (std::vector<std::string>{"true", "hook true"})) << "Escape leaves the keyboard in the field";
    // A click on empty content takes the keyboard away, and false is reported once.
    tester.click(tester.content(), {150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"true", "hook true", "false", "hook false"})) << "a click elsewhere takes it";

    tester.click(*field);
    log.clear();
    tester.window().makeFirstResponder(nullptr);
    EXPECT_TRUE(log.empty()) << "delivered on the run loop, not at once";
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"false", "hook false"}));
}

TEST_F(FocusTracking, aMoveWithinItsWindowKeepsTheWatchAndSaysNothing)
{
    const auto field = AppKit::make<LoggingField>(CGRect{{10, 10}, {100, 22}});
    listen(*field);
    tester.content().addSubview(field);
    tester.click(*field);
    log.clear();
    // Moved within the window: the watch goes on untouched.
    const auto holder = std::make_shared<AppKit::FlippedView>(CGRect{{0, 0}, {200, 100}});
    tester.content().addSubview(holder);
    // Adding the field to holder takes it out of the content view. It stays in the same window,
    // keeps its subscription and reports no change.
    holder->addSubview(field);
    settle();
    EXPECT_TRUE(log.empty());
}

TEST_F(FocusTracking, aFocusedFieldLeavingItsWindowSaysItLostTheFocus)
{
    const auto field = AppKit::make<LoggingField>(CGRect{{10, 10}, {100, 22}});
    listen(*field);
    tester.content().addSubview(field);
    tester.click(*field);
    log.clear();
    field->removeFromSuperview();
    EXPECT_EQ(log, (std::vector<std::string>{"false", "hook false"}));
    EXPECT_EQ(tester.window().firstResponder(), tester.sharedWindow()) << "the window took the keyboard back";
}

TEST_F(FocusTracking, aFieldMovedToAnotherWindowHearsNothingMoreOfTheFirst)
{
    AppKit::WindowTester second({300, 200});
    const auto field = AppKit::make<LoggingField>(CGRect{{10, 10}, {100, 22}});
    const auto stay = AppKit::make<AppKit::NSTextField>(CGRect{{10, 50}, {100, 22}});
    listen(*field);
    tester.content().addSubview(field);
    tester.content().addSubview(stay);
    // Adding the field to the second window moves it out of the first before it is clicked there.
    second.content().addSubview(field);
    second.click(*field);
    EXPECT_EQ(log, (std::vector<std::string>{"true", "hook true"}));
    log.clear();
    // The first window's changes say nothing about a field that has left it.
    tester.click(*stay);
    tester.window().makeFirstResponder(nullptr);
    settle();
    EXPECT_TRUE(log.empty());
    // The field still holds the true status it got in the second window.
    EXPECT_TRUE(field->publishedFirstResponderStatus());
}

TEST_F(FocusTracking, aFieldGoneWhileADeliveryWaitsHearsNothingAndItsPublisherFinishes)
{
    auto field = AppKit::make<LoggingField>(CGRect{{10, 10}, {100, 22}});
    listen(*field);
    tester.content().addSubview(field);
    tester.window().makeFirstResponder(field);
    // From here on, only the published values can reach the log.
    field->log = nullptr;
    field->removeFromSuperview();
    // The field is freed while its status change still waits on the run loop. Settling then
    // delivers only the publisher's completion.
    field.reset();
    settle();
    EXPECT_EQ(log, std::vector<std::string>{"finished"}) << "what was on its way for the gone field is dropped";
}

} // namespace
} // namespace Lintel
