/*
 * Drives the plug-in's main editor view through a hosting tester and checks what it draws and what
 * it sends to the host. Most tests use the MainViewTest fixture. It binds a Settings model to a
 * ForeignAudioUnit, records the unit's parameter tree through a TestHost, and hosts MainView at
 * the canvas's own size of 738 by 512 points. A test sets parameters with show(), finds images and
 * texts by name prefix, and compares their frames, their names or the host's automation events.
 * The scaling and layout tests build a tester per window size, and the flick test also feeds real
 * mouse events to a hosting view in a window.
 */
#include "ZentropeExtension/Editor/EditorResources.h"
#include "ZentropeExtension/Editor/MainView.h"
#include "ZentropeExtension/Editor/MakerAddresses.h"

#include "support/EditorTestSupport.h"

#include "Festoon/FestoonContract/ParameterEditor.h"
#include "Festoon/FestoonContract/ParameterEditorState.h"
#include "Festoon/FestoonCore/tests/support/BuiltExtension.h"

#include "AudioToolbox/testing/TestHost.h"

#include "SwiftUI/testing/HostingTester.h"

#include "AppKit/NSApplication.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSWorkspace.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "AppKit/NSWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Zentrope;

using namespace SwiftUI;
using AudioToolbox::AUParameterAutomationEventType;
using Festoon::ParameterEditor;
using Festoon::ParameterEditorState;

namespace {

// Base classes are built before members, so the BuiltExtensionAsMainBundle base is in place before
// the tester member builds the view.
struct MainViewTest : ::testing::Test, BuiltExtensionAsMainBundle {
    MainViewTest()
    {
        // The host is made from unit->parameterTree() only after configuration, so it records the
        // tree as configured.
        settings->configureAudioUnit(unit);
        settings->setupParameterTreeListeners();
        // host is optional only so that it can be built here, after the unit has its tree, rather
        // than in the member list.
        host.emplace(unit->parameterTree());
        // Lets the view catch up with the configured values before any test looks at it.
        tester.settle();
    }

    // Sets a parameter as the host's poll would, and lets the view follow.
    void show(const std::shared_ptr<Festoon::AudioParameter>& param, float value)
    {
        param->setValue(value, ParameterEditor::parameterObserver, ParameterEditorState::change);
        tester.settle();
    }

    std::vector<std::string> imagesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> names;
        // Asks for the nth image with the prefix until none is found, so the list holds every
        // match in the tester's order, and an empty list means none shows.
        for (std::size_t nth = 0; const auto image = tester.findImage(prefix, nth); ++nth) {
            names.push_back(image->text);
        }
        return names;
    }

    // Where a view's centre is, as an offset from the canvas centre, in a window the canvas's size.
    static CGPoint fromCentre(const FoundView& view) { return {view.center().x - 369, view.center().y - 256}; }

    // The host's view of what the editor sends, from the last clearEvents() on.
    std::vector<std::pair<AUParameterAutomationEventType, float>> hostEvents() const
    {
        std::vector<std::pair<AUParameterAutomationEventType, float>> events;
        // Keeps only type and value of each recorded event, so a test can compare the whole
        // sequence with a braced list.
        for (const auto& event : host->events()) {
            events.emplace_back(event.eventType, event.value);
        }
        return events;
    }

    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<ForeignAudioUnit> unit = std::make_shared<ForeignAudioUnit>();
    // At 738 by 512 the canvas fills the window at scale 1, as the scaling test shows, so frames
    // read as canvas points.
    HostingTester tester{View(MainView(16, 24)).environment(settings), {738, 512}};
    // Empty until the constructor body, because the tree it records exists only after
    // configureAudioUnit.
    std::optional<AudioToolbox::TestHost> host;
};

// The canvas takes the smaller of width/738 and height/512 and sits at the origin. For 738 by 256
// the ratios are 1 and 0.5, so the canvas is 369 by 256. For 1476 by 2048 they are 2 and 4, so it
// is 1476 by 1024, leaving the lower half of the window empty.
TEST(MainViewScaling, fitsTheWholeCanvasByTheSmallerRatioFromTheTopLeftCorner)
{
    // Held for the whole test, as the fixture holds it through its base.
    const BuiltExtensionAsMainBundle extension;
    const auto settings = std::make_shared<Settings>();
    struct Case {
        CGSize window;
        CGRect canvas;
    };
    for (const Case& c : {Case{{738, 512}, {{0, 0}, {738, 512}}}, Case{{369, 256}, {{0, 0}, {369, 256}}},
                          Case{{738, 256}, {{0, 0}, {369, 256}}}, Case{{1476, 2048}, {{0, 0}, {1476, 1024}}}}) {
        SCOPED_TRACE(std::to_string(c.window.width) + " x " + std::to_string(c.window.height));
        HostingTester tester(View(MainView(16, 24)).environment(settings), c.window);
        // The background picture's frame is taken as the canvas.
        const std::optional<FoundView> background = tester.findImage("background");
        ASSERT_TRUE(background);
        EXPECT_EQ(background->frame, c.canvas);
    }
}

// Every picture, text, button and menu a user sees or clicks, with where it shows.
std::vector<FoundView> everythingShown(const HostingTester& tester)
{
    using Role = detail::NodeInfo::Role;
    std::vector<FoundView> shown;
    // Same nth walk as imagesStartingWith, but matching by role, so only nodes shown as image,
    // text, button or menu are collected.
    for (std::size_t nth = 0;; ++nth) {
        const auto found = tester.find([](const detail::Node& node) {
            const Role role = node.info().role;
            return role == Role::image || role == Role::text || role == Role::button || role == Role::menu;
        }, nth);
        if (!found)
            return shown;
        shown.push_back(*found);
    }
}

TEST(MainViewLayout, everyControlLiesInsideTheCanvasAndTheCentreColumnIsCentred)
{
    const BuiltExtensionAsMainBundle extension;
    const auto settings = std::make_shared<Settings>();
    // 1000 by 600 is not in the canvas's proportions: the ratios are about 1.355 and 1.172, so the
    // canvas is about 865 by 600 and the check covers a scaled, unfilled window.
    for (const CGSize window : {CGSize{738, 512}, CGSize{369, 256}, CGSize{1000, 600}}) {
        SCOPED_TRACE(std::to_string(window.width) + " x " + std::to_string(window.height));
        HostingTester tester(View(MainView(16, 24)).environment(settings), window);
        const CGRect canvas = tester.findImage("background")->frame;
        // A negative inset grows the canvas by half a point on each side, so a frame that rounds
        // onto the canvas edge still counts as inside.
        const CGRect allowed = canvas.insetBy(-0.5, -0.5);
        for (const FoundView& view : everythingShown(tester))
            EXPECT_TRUE(allowed.contains(view.frame)) << "\"" << view.text << "\" at " << view.frame.origin.x << ", "
                                                      << view.frame.origin.y << " size " << view.frame.size.width << " x "
                                                      << view.frame.size.height;
        // "per-channel-pitch-" is a prefix, so it matches the button whether its on or off picture
        // shows.
        for (const char* centred : {"per-channel-pitch-", "knobs/chaos-dial-large-grey"}) {
            const std::optional<FoundView> view = tester.findImage(centred);
            ASSERT_TRUE(view) << centred;
            EXPECT_NEAR(view->center().x, canvas.midX(), 0.5) << centred;
        }
    }
}

// Where an overlay of the editor's catalogue paints, as it shows: the part of its frame under
// pixels that are not transparent.
CGRect paintedPart(const FoundView& overlay)
{
    // Loads the overlay by its shown name from the editor's catalogue, so the pixels are those of
    // the picture actually on screen.
    const auto image = AppKit::NSImage::named(overlay.text, *editorBundle());
    const CGSize size = image->size();
    CoreGraphics::CGBitmapContext bitmap(size, 1);
    bitmap.draw(*image->cgImage(1), {{}, size});
    // Starts from the null rectangle and unions one 1-by-1 box per pixel with non-zero alpha,
    // giving the bounding box of everything painted.
    CGRect painted = CGRect::null();
    for (int y = 0; y < bitmap.pixelsHigh(); ++y)
        for (int x = 0; x < bitmap.pixelsWide(); ++x)
            if (bitmap.pixel(x, y).alpha != 0)
                painted = painted.unionWith({{CGFloat(x), CGFloat(y)}, {1, 1}});
    // Image points become canvas points by the frame's width. A 100-wide image shown 50 wide gives
    // 0.5, so a painted box starting at x 20 lands 10 points right of the frame's left edge.
    const CGFloat scale = overlay.frame.size.width / size.width;
    return {{overlay.frame.minX() + painted.minX() * scale, overlay.frame.minY() + painted.minY() * scale},
            {painted.size.width * scale, painted.size.height * scale}};
}

TEST_F(MainViewTest, nothingToReadOrClickCoversAMonstersFace)
{
    // With distortion at 1 both pairs of eyebrows show, as the eyebrow test checks, so each face
    // can be measured.
    show(settings->distortion(), 1);
    for (const char* monster : {"monster1", "monster2"}) {
        SCOPED_TRACE(monster);
        // A face runs from the frown over the eyes down to the mouth.
        const std::optional<FoundView> brows = tester.findImage(std::string(monster) + "-eyebrows");
        const std::optional<FoundView> mouth = tester.findImage(std::string(monster) + "-teeth-");
        ASSERT_TRUE(brows && mouth);
        // Uses the painted parts rather than whole frames, so transparent margins around the
        // eyebrows and teeth don't count as face.
        const CGRect face = paintedPart(*brows).unionWith(paintedPart(*mouth));
        for (const FoundView& view : everythingShown(tester)) {
            // The background and the monsters' own pictures make up or lie under the face, so only
            // other views are checked.
            if (view.text == "background" || view.text.starts_with("monster"))
                continue;
            EXPECT_FALSE(face.intersects(view.frame)) << "\"" << view.text << "\" at " << view.frame.origin.x << ", "
                                                      << view.frame.origin.y;
        }
    }
}

TEST_F(MainViewTest, showsBothPairsOfEyebrowsWhileDistortionIsOn)
{
    // Values 1 and 2 both count as on. The last 0 checks that eyebrows already shown go away
    // again.
    for (const auto& [distortion, shown] : {std::pair{0.0f, false}, {1.0f, true}, {2.0f, true}, {0.0f, false}}) {
        SCOPED_TRACE(distortion);
        show(settings->distortion(), distortion);
        const auto one = tester.findImage("monster1-eyebrows");
        const auto two = tester.findImage("monster2-eyebrows");
        ASSERT_EQ(one.has_value(), shown);
        ASSERT_EQ(two.has_value(), shown);
        if (shown) {
            // Offsets from the canvas centre as fromCentre measures them.
            EXPECT_EQ(fromCentre(*one), (CGPoint{-226, -150}));
            EXPECT_EQ(fromCentre(*two), (CGPoint{243, -140}));
        }
    }
}

TEST_F(MainViewTest, showsEachOscillatorsWaveformInItsMonstersTeeth)
{
    struct Case {
        float waveform;
        const char* one;
        const char* two;
    };
    // Both oscillators get the same index each round: 0 sawtooth, 1 square, 2 triangle, the order
    // of the parameters' value strings.
    for (const Case& c : {Case{0, "monster1-teeth-sawtooth", "monster2-teeth-sawtooth"},
                          Case{1, "monster1-teeth-square", "monster2-teeth-square"},
                          Case{2, "monster1-teeth-triangle", "monster2-teeth-triangle"}}) {
        SCOPED_TRACE(c.waveform);
        show(settings->oscillatorOneWaveform(), c.waveform);
        show(settings->oscillatorTwoWaveform(), c.waveform);
        // Comparing the whole list also checks that exactly one teeth picture shows per monster.
        EXPECT_EQ(imagesStartingWith("monster1-teeth-"), std::vector<std::string>{c.one});
        EXPECT_EQ(imagesStartingWith("monster2-teeth-"), std::vector<std::string>{c.two});
    }
    // Checked once after the loop, with triangle teeth showing; the teeth's centre is expected at
    // the same place.
    EXPECT_EQ(fromCentre(*tester.findImage("monster1-teeth-")), (CGPoint{-226, -102}));
    EXPECT_EQ(fromCentre(*tester.findImage("monster2-teeth-")), (CGPoint{243, -92}));
}

TEST_F(MainViewTest, titlesEveryDialAndCaptionsEveryGroup)
{
    const std::vector<std::string> texts = tester.texts();
    const auto count = [&texts](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
    // Counts are exact, so a title missing or drawn once too often fails. Titles that belong to
    // both oscillators appear twice.
    for (const auto& [text, times] : {std::pair{"OCTAVE", 2}, {"PITCH", 2}, {"GLIDE", 2}, {"OSC 1", 1}, {"DRY", 1}, {"OSC 2", 1},
                                      {"ENV MOD", 1}, {"SENSE", 1}, {"DECAY", 1}, {"WAVEFORM", 2}, {"DISTORTION", 1}}) {
        EXPECT_EQ(count(text), times) << text;
    }
    // Oscillator one's octave defaults to -1 and oscillator two's to 0, so "-1" shows once and
    // only as an integer.
    EXPECT_EQ(count("-1"), 1) << "oscillator 1's octave without decimals";
}

TEST_F(MainViewTest, showsThePluginVersionUntilAnUpdateIsFoundThenAButtonThatAsksForIt)
{
    // The version comes from the built extension's bundle.
    EXPECT_TRUE(tester.findText("1.2.0"));
    EXPECT_FALSE(tester.findText("2.0 AVAILABLE"));

    settings->setUpdateDetails(Festoon::UpdateAvailableDetails{"2.0"});
    tester.settle();
    EXPECT_FALSE(tester.findText("1.2.0"));
    const std::optional<FoundView> button = tester.findText("2.0 AVAILABLE");
    ASSERT_TRUE(button);

    std::vector<std::string> opened;
    // Records each URL and reports success, so clicks open nothing during the test.
    AppKit::NSWorkspace::shared().setURLOpenerForTesting([&opened](const Foundation::URL& url) {
        opened.push_back(url.absoluteString());
        return true;
    });
    tester.click(*button);
    tester.click(*tester.findImage("varnholt-logo"));
    // Cleared before the asserts, so a failed ASSERT can't leave the recorder installed for later
    // tests.
    AppKit::NSWorkspace::shared().setURLOpenerForTesting({});
    ASSERT_EQ(opened.size(), 2U);
    // The update button goes through openAndUpdate's URL, and the logo opens the maker's home
    // page.
    EXPECT_EQ(opened[0], "zentrope://openAndUpdate");
    EXPECT_EQ(opened[1], makerHomePageAddress);
}

TEST_F(MainViewTest, theSenseDialShowsHundredthsOfItsRangeAndTypingHandsTheKeyboardBackToTheHost)
{
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {738, 512}});
    const auto hostResponder = std::make_shared<AppKit::NSResponder>();
    settings->setPluginWindow(window);
    settings->setPluginMainResponder(hostResponder);
    // Some other responder takes focus first, so the final check shows focus really moved to the
    // host's responder.
    window->makeFirstResponder(std::make_shared<AppKit::NSResponder>());

    const std::optional<FoundView> sense = tester.findText("3");
    ASSERT_TRUE(sense) << "0.015 is 3 hundredths of the way from 0.01 to 0.2";
    tester.click(*sense);
    tester.type("50");
    tester.pressReturn();

    // Typed 50 means halfway through the range: 0.01 + 0.5 × (0.2 − 0.01) = 0.105.
    EXPECT_NEAR(settings->triggerSensitivity()->value(), 0.105f, 1e-6f);
    EXPECT_TRUE(tester.findText("50"));
    EXPECT_EQ(window->firstResponder(), hostResponder);
}

TEST_F(MainViewTest, thePerChannelPitchButtonTogglesAsOneGestureAndOptionResetsIt)
{
    using enum AUParameterAutomationEventType;
    using Events = std::vector<std::pair<AUParameterAutomationEventType, float>>;
    struct Case {
        float before;
        bool option;
        Events sent;
        float after;
    };
    // A plain click flips 1 to 0 or 0 to 1. An option click sets the default 1, so from 1 it sends
    // nothing and from 0 it sends a full touch, value, release of 1.
    const Case cases[] = {
        {1, false, {{touch, 0}, {value, 0}, {release, 0}}, 0},
        {0, false, {{touch, 1}, {value, 1}, {release, 1}}, 1},
        {1, true, {}, 1},
        {0, true, {{touch, 1}, {value, 1}, {release, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.option ? " option" : ""));
        show(settings->perChannelPitch(), c.before);
        const std::string picture = c.before == 0 ? "per-channel-pitch-off" : "per-channel-pitch-on";
        const std::optional<FoundView> button = tester.findImage(picture);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text, picture);
        // Cleared after show(), so only the press and release are compared.
        host->clearEvents();

        tester.press(button->center(), c.option ? AppKit::NSEventModifierFlagOption : 0);
        // While held, the button shows its picture with a "-down" suffix.
        EXPECT_EQ(tester.findImage("per-channel-pitch-")->text, picture + "-down");
        tester.release(button->center());

        // Checked only after release, so touch, value and release must come as one gesture.
        EXPECT_EQ(hostEvents(), c.sent);
        EXPECT_EQ(settings->perChannelPitch()->value(), c.after);
    }
}

TEST_F(MainViewTest, lightsTheToggleButtonOfEachChoiceAndSetsTheOneClicked)
{
    // Oscillator two goes to triangle while oscillator one keeps its default sawtooth, so the two
    // rows light different buttons.
    show(settings->oscillatorTwoWaveform(), 2);
    const std::optional<FoundView> lit = tester.findImage("chaos-button-grey-on-blue");
    ASSERT_TRUE(lit);
    // The second waveform-triangle picture (nth 1) is oscillator two's, so the blue light sits on
    // that row's third button.
    EXPECT_EQ(lit->center().x, tester.findImage("waveform-triangle", 1)->center().x) << "oscillator 2's third button";
    // A second blue button would mean both rows were lit in blue.
    EXPECT_FALSE(tester.findImage("chaos-button-grey-on-blue", 1));

    EXPECT_TRUE(tester.findText("OFF") && tester.findText("A") && tester.findText("B")) << "the distortion buttons";
    EXPECT_TRUE(tester.findImage("chaos-button-grey-on-white"));

    host->clearEvents();
    // The first waveform-square found is oscillator one's.
    tester.click(*tester.findImage("waveform-square"));
    using enum AUParameterAutomationEventType;
    // The touch carries the old value 0, while value and release carry the new 1.
    EXPECT_EQ(hostEvents(), (std::vector<std::pair<AUParameterAutomationEventType, float>>{{touch, 0}, {value, 1}, {release, 1}}));
    EXPECT_EQ(settings->oscillatorOneWaveform()->value(), 1);
    // Oscillator one's red light moves to the square button.
    EXPECT_EQ(tester.findImage("chaos-button-grey-on-red")->center().x, tester.findImage("waveform-square")->center().x);
}

} // namespace

namespace {

// The fault of a quick flick: all its events arrive within one display frame, and the release
// read the knob's value before the main queue had stored the drag's last step, so it undid the
// flick.
TEST_F(MainViewTest, aKnobFlickedWithinOneDisplayFrameKeepsTheValueItWasFlickedTo)
{
    // A real window with its own hosting view, so the mouse events below pass through AppKit's
    // event dispatch. The tester at the same size is used only to find where the dial is.
    const auto window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {738, 512}});
    const auto hosting = std::make_shared<NSHostingView>(View(MainView(16, 24)).environment(settings));
    window->setContentView(hosting);
    hosting->layoutSubtreeIfNeeded();
    const CGPoint dial = tester.findImage("knobs/chaos-dial-large-grey")->center();
    const float before = settings->dryLevel()->value();
    host->clearEvents();

    // In the window's space, y up: the flick goes 40 points down, from the dial's maximum.
    const auto application = AppKit::NSApplication::shared();
    for (const auto& [type, rise] : {std::pair{AppKit::NSEventType::leftMouseDown, 0.0}, {AppKit::NSEventType::leftMouseDragged, -20.0},
                                     {AppKit::NSEventType::leftMouseDragged, -40.0}, {AppKit::NSEventType::leftMouseUp, -40.0}})
        application->postEvent(AppKit::NSEvent::mouseEvent(type, {dial.x, 512 - dial.y + rise}, 0, 0, 1, window, 0), false);
    // Takes the queued events without waiting, as the date is now, and sends each one, so all four
    // arrive back to back, as in one display frame.
    while (const auto event = application->nextEvent(AppKit::NSEventMaskAny, Foundation::Date::now(),
                                                     Foundation::RunLoop::Mode::defaultMode, true))
        application->sendEvent(*event);
    // Runs the main queue afterwards, so any store the drag queued lands before the checks.
    runMainQueue();

    const auto events = hostEvents();
    ASSERT_GE(events.size(), 3U);
    EXPECT_EQ(events.back().first, AUParameterAutomationEventType::release);
    // The last value event must be the one the release repeats.
    EXPECT_EQ(events.back().second, events[events.size() - 2].second) << "the release carries the flick's last value";
    // Dry's default 0 is also its maximum, so a downward flick must lower it.
    EXPECT_LT(settings->dryLevel()->value(), before);
    EXPECT_EQ(settings->dryLevel()->value(), events.back().second);
}

} // namespace
