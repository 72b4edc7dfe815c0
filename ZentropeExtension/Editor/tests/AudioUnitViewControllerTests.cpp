/*
 * Tests the view controller. A unit created from a host thread while the main loop runs is bound
 * to the settings and has its engine polled. A second creation moves the poll to the newer unit,
 * and a failing unit maker rethrows its error while leaving the earlier unit, timer and tree in
 * place. The view asks for 738 by 512, hosts the editor as its only child, and records the host
 * window and first responder once it has appeared.
 */
#include "ZentropeExtension/Editor/AudioUnitViewController.h"

#include "support/EditorTestSupport.h"

#include "ZentropeExtension/Kernel/ZentropeAudioUnit.h"

#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "AppKit/NSWindow.h"
#include "AudioToolbox/OSStatusError.h"
#include "AudioToolbox/testing/TestHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Zentrope;

using namespace AudioToolbox;

TEST(AudioUnitViewController, givesAHostThreadAUnitBoundToTheSettingsAndPolledOnTheMainRunLoop)
{
    const auto controller = std::make_shared<AudioUnitViewController>();
    std::shared_ptr<AUAudioUnit> created;
    std::atomic<bool> done{false};

    // createAudioUnit runs on another thread while this thread spins the main loop, so any work it
    // passes to the main thread can run.
    std::thread hostThread([&] {
        created = controller->createAudioUnit(AudioComponentDescription{});
        done = true;
    });
    // returned records whether done became true while the main loop was running.
    const bool returned = runMainLoopUntil([&] { return done.load(); });
    hostThread.join();

    ASSERT_TRUE(returned);
    const auto unit = std::dynamic_pointer_cast<ZentropeAudioUnit>(created);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(controller->audioUnit(), unit);
    const auto& settings = controller->settings();
    EXPECT_EQ(settings->zentropeAudioUnit(), unit);
    // All 16 parameters reach the unit's tree.
    ASSERT_EQ(unit->parameterTree()->allParameters().size(), parameterCount);

    TestHost host(unit->parameterTree()); // the tree's listeners are installed
    // Address 8 is oscillatorOneLevel; a host write reaches the kernel.
    host.setValue(8, -20);
    EXPECT_EQ(unit->kernel().parameter(ParameterAddress::oscillatorOneLevel), -20);
    // Value 1 of distortion is shown through its name list: "Off", "A", "B".
    const AUValue modelA = 1;
    EXPECT_EQ(unit->parameterTree()->parameterWithAddress(ParameterAddress::distortion)->stringFromValue(&modelA), "A");

    // Setting a value in the engine with true leaves its dirty bit set (see the next test), so the
    // poll should carry -33 into the model.
    unit->kernel().setParameter(ParameterAddress::oscillatorTwoLevel, -33, true);
    EXPECT_TRUE(runMainLoopUntil([&] { return settings->oscillatorTwoLevel()->value() == -33; }));
    // The poll copies only the flagged parameter; the earlier host value stays at -20.
    EXPECT_EQ(settings->oscillatorOneLevel()->value(), -20);
}

TEST(AudioUnitViewController, pollsOnlyTheUnitItMadeLastWhenAskedTwiceOnTheMainThread)
{
    const auto controller = std::make_shared<AudioUnitViewController>();
    // Both units are made on the test thread, and each one binds the settings in turn.
    const auto first = std::dynamic_pointer_cast<ZentropeAudioUnit>(controller->createAudioUnit({}));
    const auto second = std::dynamic_pointer_cast<ZentropeAudioUnit>(controller->createAudioUnit({}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);

    first->kernel().setParameter(ParameterAddress::oscillatorOneLevel, -20, true);
    second->kernel().setParameter(ParameterAddress::oscillatorTwoLevel, -30, true);
    const auto& settings = controller->settings();

    // Only the second unit's change shows up in the model.
    EXPECT_TRUE(runMainLoopUntil([&] { return settings->oscillatorTwoLevel()->value() == -30; }));
    EXPECT_EQ(controller->audioUnit(), second);
    // -5 is oscillatorOneLevel's default, so the first unit's -20 never reached the model.
    EXPECT_EQ(settings->oscillatorOneLevel()->value(), -5);
    // The first unit's bit for address 8 (mask 0x100) is still set, because no timer takes that
    // unit's mask any more.
    EXPECT_EQ(first->kernel().sharedState.dirtyMask.load(), 1u << ParameterAddress::oscillatorOneLevel) << "nobody polls the first unit";
}

TEST(AudioUnitViewController, failingUnitInitialiserReportsItsErrorAndChangesNothing)
{
    const auto controller = std::make_shared<AudioUnitViewController>();
    const auto unit = controller->createAudioUnit({});
    const auto settings = controller->settings();
    const auto timer = settings->pollTimer();
    const auto tree = unit->parameterTree();
    // From here on the maker throws, as a unit that fails with a format error would.
    controller->setAudioUnitMakerForTesting(
        [](const AudioComponentDescription&, AudioComponentInstantiationOptions) -> std::shared_ptr<Festoon::FestoonAudioUnit> {
            throw OSStatusError(kAudioUnitErr_FormatNotSupported);
        });

    try {
        controller->createAudioUnit({});
        ADD_FAILURE() << "no error";
    } catch (const OSStatusError& error) {
        EXPECT_EQ(error.status(), kAudioUnitErr_FormatNotSupported);
    }

    // After the failure, every earlier binding remains: the same unit, settings, poll target, a
    // still-valid timer, and the same tree.
    EXPECT_EQ(controller->audioUnit(), unit);
    EXPECT_EQ(controller->settings(), settings);
    EXPECT_EQ(settings->zentropeAudioUnit(), unit);
    EXPECT_EQ(settings->pollTimer(), timer);
    EXPECT_TRUE(timer->isValid());
    EXPECT_EQ(unit->parameterTree(), tree);
}

TEST(AudioUnitViewController, showsTheEditorAt738By512FillingItsViewAndRecordsTheHostWindowOnceShown)
{
    const BuiltExtensionAsMainBundle extension;
    const auto controller = std::make_shared<AudioUnitViewController>();
    const std::shared_ptr<AppKit::NSView> view = controller->view();
    // The editor asks for a fixed size of 738 by 512.
    EXPECT_EQ(controller->preferredContentSize(), (CoreGraphics::CGSize{738, 512}));
    ASSERT_TRUE(controller->hostingController());
    // The hosting controller is the only child view controller.
    EXPECT_EQ(controller->childViewControllers(), (std::vector<std::shared_ptr<AppKit::NSViewController>>{controller->hostingController()}));

    // The host puts the view in its window at the size the editor asks for.
    const auto window = std::make_shared<AppKit::NSWindow>(CoreGraphics::CGRect{{0, 0}, controller->preferredContentSize()});
    // This responder is first before the editor appears; restoreHostFirstResponder hands the
    // keyboard back to this one.
    const auto hostField = std::make_shared<AppKit::NSResponder>();
    window->makeFirstResponder(hostField);
    window->setContentView(view);
    SwiftUI::NSHostingView& hosting = controller->hostingController()->hostingView();
    // The hosting view fills the controller's view exactly.
    EXPECT_EQ(hosting.frame(), view->bounds());
    hosting.layoutSubtreeIfNeeded();
    // Being placed in a window records nothing yet; viewDidAppear does the recording.
    EXPECT_EQ(controller->settings()->pluginWindow(), nullptr);

    controller->viewDidAppear();
    // After viewDidAppear, the model holds the window and the responder that was first at that
    // moment.
    EXPECT_EQ(controller->settings()->pluginWindow(), window);
    EXPECT_EQ(controller->settings()->pluginMainResponder(), hostField);
}
