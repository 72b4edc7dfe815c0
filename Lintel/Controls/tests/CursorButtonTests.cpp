/*
 * Tests for three buttons that show their own cursors, CursorButton, DarkHighlightButton and
 * PopUpCyclingButton, and for their cells, all driven by synthetic events sent to the test window.
 * The fixture's destructor pops the cursor stack and sets the arrow, so each test starts with the
 * same cursor. press and release send raw mouse-down and mouse-up events at a view's centre.
 * render settles the window and draws it into a fresh 2x bitmap. Tests check the current cursor,
 * the recorded drawing calls or the pixel alphas. CyclingButtons adds a pop-up with a menu and
 * aims the cycler at it.
 */
#include "ControlTesting.h"

#include "Lintel/Controls/CursorButton.h"
#include "Lintel/Controls/DarkHighlightButton.h"
#include "Lintel/Controls/PopUpCyclingButton.h"

#include "AppKit/NSEvent.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSPopUpButton.h"

#include <algorithm>

namespace Lintel {
namespace {

using AppKit::NSCursor;
using AppKit::NSEvent;
using AppKit::NSEventType;
using CoreGraphics::CGBitmapContext;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// An opaque square, white unless asked otherwise, to read back where and how strongly it is drawn.
std::shared_ptr<AppKit::NSImage> whiteSquare(const std::string& name, CoreGraphics::CGColor colour = CoreGraphics::CGColor::white())
{
    // The size is 16 by 16 points. At a scale of 2 the backing bitmap is 32 by 32 pixels.
    const CoreGraphics::CGSize size{16, 16};
    // Scale 2 matches the 2x window, so the square's pixels map one to one onto the rendered
    // window's pixels.
    CGBitmapContext bitmap(size, 2);
    bitmap.setFillColor(colour);
    bitmap.fill({{0, 0}, size});
    // The CG image carries the same name as the NSImage, so tests can find the square among
    // recorded drawing calls by that name.
    return std::make_shared<AppKit::NSImage>(name, size, false, AppKit::NSEdgeInsets{}, nullptr, bitmap.makeImage(name));
}

// Buttons with cursors of their own, in a 2x key window; the cursor stack is left empty and the
// arrow showing.
class CursorButtons : public test::ControlTest {
protected:
    ~CursorButtons() override
    {
        // Pops several times so that a cursor pushed during a test and never popped cannot carry
        // over into the next test.
        for (int pushed = 0; pushed < 4; ++pushed)
            NSCursor::pop();
        // Setting the arrow explicitly leaves every test's first cursor check starting from the
        // arrow.
        NSCursor::arrowCursor()->set();
    }

    void press(const AppKit::NSView& view)
    {
        // Converting to nullptr gives window coordinates, which sendEvent expects. For a 60 by 24
        // button the point is its bounds centre (30, 12), wherever the button sits.
        const CGPoint at = view.convert(CGRect{{view.bounds().midX(), view.bounds().midY()}, {}}, nullptr).origin;
        tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseDown, at, 0, 1, 1));
    }
    void release(const AppKit::NSView& view)
    {
        const CGPoint at = view.convert(CGRect{{view.bounds().midX(), view.bounds().midY()}, {}}, nullptr).origin;
        // Releases at the same point as press, so the up event lands inside the button and
        // completes a click rather than a drag out.
        tester.window().sendEvent(NSEvent::mouseEvent(NSEventType::leftMouseUp, at, 0, 1.1, 1));
    }
    std::shared_ptr<CGBitmapContext> render()
    {
        // Settles first so that pending changes, such as a new frame or state, appear in the
        // drawing.
        tester.settle();
        // 240 by 120 points at scale 2 gives 480 by 240 pixels, which covers every control these
        // tests place.
        auto bitmap = std::make_shared<CGBitmapContext>(CoreGraphics::CGSize{240, 120}, 2);
        tester.window().displayContent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
        return bitmap;
    }
    // The alpha of the pixel at a point of the window's flipped content space.
    static int alphaAt(const CGBitmapContext& bitmap, CGPoint point)
    {
        // Doubles and truncates. For example, the point (22, 32) reads the pixel at column 44, row
        // 64.
        return bitmap.pixel(static_cast<int>(point.x * 2), static_cast<int>(point.y * 2)).alpha;
    }
};

TEST_F(CursorButtons, aCursorButtonShowsItsCycleCursorWhileThePointerIsOverIt)
{
    const auto button = AppKit::make<CursorButton>(CGRect{{20, 20}, {60, 24}});
    ASSERT_NE(button->cursorImage(), nullptr) << "the library ships \"cursor-cycle\"";
    EXPECT_EQ(button->cursorImage()->name(), "cursor-cycle");
    EXPECT_EQ(button->cursor()->image(), button->cursorImage());
    // (3, 4) is the hot spot the button gives the shipped image. The next test shows that changing
    // it needs a new image.
    EXPECT_EQ(button->cursor()->hotSpot(), (CGPoint{3, 4}));

    tester.content().addSubview(button);
    ASSERT_NE(button->trackingArea(), nullptr);
    EXPECT_EQ(button->trackingArea()->options(), 129u);
    // The area's rect must track the bounds, so the resize below checks it again.
    EXPECT_EQ(button->trackingArea()->rect(), button->bounds());
    EXPECT_EQ(button->trackingArea()->owner(), button);
    button->setFrame({{20, 20}, {100, 24}});
    EXPECT_EQ(button->trackingArea()->rect(), button->bounds()) << "replaced at the resize";
    // One area after the resize means the old one was removed, not kept beside its replacement.
    EXPECT_EQ(button->trackingAreas().size(), 1u);

    const struct {
        const char* where;
        const AppKit::NSView* in;
        CGPoint at;
        std::shared_ptr<NSCursor> showing;
    } moves[] = {
        {"over the button", button.get(), {50, 12}, button->cursor()},
        {"within it", button.get(), {90, 20}, button->cursor()},
        {"off it", &tester.content(), {150, 100}, NSCursor::arrowCursor()},
        {"back over it", button.get(), {10, 10}, button->cursor()},
    };
    // The order matters: "back over it" after "off it" checks that re-entering pushes the cursor
    // again, not just the first entry.
    for (const auto& move : moves) {
        SCOPED_TRACE(move.where);
        tester.moveTo(*move.in, move.at);
        EXPECT_EQ(NSCursor::currentCursor(), move.showing);
    }
    // Leaves from over the button, so the pop must come from the exit event, not from a move over
    // the content.
    tester.leaveWindow();
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor()) << "leaving the window pops it too";
}

TEST_F(CursorButtons, theHotSpotTakesEffectWithTheNextImage)
{
    const auto button = AppKit::make<CursorButton>(CGRect{{0, 0}, {60, 24}});
    const auto built = button->cursor();
    // The hot spot is only stored here. The cursor object is rebuilt when the image is next set.
    button->setCursorHotSpot({8, 8});
    EXPECT_EQ(button->cursor(), built) << "the hot spot alone changes nothing shown";
    const auto other = whiteSquare("other cursor");
    button->setCursorImage(other);
    EXPECT_EQ(button->cursor()->image(), other);
    EXPECT_EQ(button->cursor()->hotSpot(), (CGPoint{8, 8}));
    // A button without its image shows the arrow rather than stopping the process.
    button->setCursorImage(nullptr);
    // With no image the cursor falls back to the shared arrow object itself, so pointer equality
    // holds.
    EXPECT_EQ(button->cursor(), NSCursor::arrowCursor());
}

TEST_F(CursorButtons, aPressHalvesTheLayersOpacityInPlaceOfAHighlightAndTheClickStillTogglesAndActs)
{
    const auto button = AppKit::make<CursorButton>(CGRect{{20, 20}, {60, 24}});
    button->setButtonType(AppKit::NSButtonType::toggle);
    button->setTarget(log);
    button->setAction("cycle:");
    tester.content().addSubview(button);
    // acceptsFirstMouse true means a click that activates the window also acts on the button.
    EXPECT_TRUE(button->acceptsFirstMouse(nullptr));

    press(*button);
    // Opacity is read during the press, between the down and up events, while tracking is still in
    // progress.
    EXPECT_EQ(button->layer().opacity(), 0.5);
    EXPECT_FALSE(button->isHighlighted()) << "the cell's own highlight is never drawn";
    release(*button);
    EXPECT_EQ(button->layer().opacity(), 1.0);
    EXPECT_EQ(log->actions, std::vector<AppKit::Selector>{"cycle:"});
    // A toggle starts Off, so one click turns it On.
    EXPECT_EQ(button->state(), AppKit::NSControlStateValueOn);
}

TEST_F(CursorButtons, aPressedCursorButtonDrawsAtHalfOpacity)
{
    const auto button = AppKit::make<CursorButton>(CGRect{{20, 20}, {60, 24}});
    button->setTitle("Cycle");
    tester.content().addSubview(button);
    // (22, 32) lies 2 points inside the button's left edge (x 20 to 80) and at the middle of its
    // height (y 20 to 44), on the bezel body.
    const int normal = alphaAt(*render(), {22, 32});
    press(*button);
    const int pressed = alphaAt(*render(), {22, 32});
    release(*button);
    EXPECT_EQ(normal, 255) << "the bezel's body is opaque";
    // Half of 255 is 127.5, so the tolerance of 2 absorbs rounding either way.
    EXPECT_NEAR(pressed, 128, 2);
}

TEST_F(CursorButtons, aDarkHighlightButtonShowsItsCustomCursorOverItsBounds)
{
    const auto button = AppKit::make<DarkHighlightButton>(CGRect{{20, 20}, {40, 40}});
    // Without a set cursor, the button's custom cursor is the arrow.
    EXPECT_EQ(button->customCursor(), NSCursor::arrowCursor());
    button->setCustomCursor(NSCursor::pointingHandCursor());
    tester.content().addSubview(button);
    // (39, 39) is in the button's own coordinates, the last point inside its 40 by 40 bounds. It
    // shows the cursor rect covers the whole bounds.
    tester.moveTo(*button, {39, 39});
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::pointingHandCursor());
    tester.moveTo(tester.content(), {100, 100});
    EXPECT_EQ(NSCursor::currentCursor(), NSCursor::arrowCursor());
}

// The strength each variant's cell draws its image at, by highlight and enabled state, read from
// the drawing: the dark-highlight cell dims when highlighted or disabled, the cycling cell only
// when highlighted.
TEST_F(CursorButtons, theCellsDrawTheirImageUntintedAtTheFractionOfTheirState)
{
    const struct {
        bool highlighted;
        bool enabled;
        double darkHighlight;
        double cycling;
    } rows[] = {{false, true, 1, 1}, {true, true, 0.5, 0.5}, {false, false, 0.5, 1}, {true, false, 0.5, 0.5}};
    const auto image = whiteSquare("plus");
    const auto dark = AppKit::make<DarkHighlightButton>(CGRect{{10, 10}, {40, 40}});
    const auto cycling = AppKit::make<AppKit::NSButton>(CGRect{{60, 10}, {40, 40}});
    cycling->setCell(AppKit::makeImageCell<PopUpCyclingButtonCell>(nullptr));
    // Both buttons are handled as plain NSButtons, so the same image-only, borderless setup
    // applies to each.
    for (const auto& button : {std::static_pointer_cast<AppKit::NSButton>(dark), cycling}) {
        button->setImage(image);
        button->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
        button->setBordered(false);
        tester.content().addSubview(button);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "highlighted " << row.highlighted << ", enabled " << row.enabled);
        for (const auto& button : {std::static_pointer_cast<AppKit::NSButton>(dark), cycling}) {
            button->setEnabled(row.enabled);
            // The highlight is set on the cell directly, not by pressing. This gives combinations
            // a click cannot, such as highlighted while disabled.
            button->cell()->setHighlighted(row.highlighted);
        }
        // Each record redraws the window and returns its calls. Only the two "plus" images are
        // kept, in drawing order.
        const auto calls = tester.record();
        std::vector<double> fractions;
        for (const auto& call : calls)
            if (call.imageName == "plus") {
                EXPECT_EQ(call.kind, CoreGraphics::CGRecordedCall::Kind::image) << "untinted";
                fractions.push_back(call.alpha);
            }
        // The dark button was added before the cycling one, so its fraction comes first.
        EXPECT_EQ(fractions, (std::vector<double>{row.darkHighlight, row.cycling}));
    }
}

TEST_F(CursorButtons, aPressedDarkHighlightButtonDrawsItsImageAtHalfStrength)
{
    const auto button = AppKit::make<DarkHighlightButton>(CGRect{{20, 20}, {40, 40}});
    button->setImage(whiteSquare("plus"));
    button->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    button->setBordered(false);
    tester.content().addSubview(button);
    // (40, 40) is the centre of a 40-point button at (20, 20). The 16-point image spans 32 to 48
    // there.
    EXPECT_EQ(alphaAt(*render(), {40, 40}), 255);
    press(*button);
    EXPECT_NEAR(alphaAt(*render(), {40, 40}), 128, 2);
    // (28, 40) is 4 points left of the image's left edge at 32, inside the button but outside the
    // image.
    EXPECT_EQ(alphaAt(*render(), {28, 40}), 0) << "the 16-point image is centred, nothing around it but the focus ring the press gave";
    release(*button);
}

TEST_F(CursorButtons, eachVariantShowsThePlatformsFocusRingAroundItselfWhileItHasTheKeyboard)
{
    const std::vector<std::shared_ptr<AppKit::NSButton>> buttons{AppKit::make<CursorButton>(CGRect{{10, 10}, {40, 40}}),
                                                                AppKit::make<DarkHighlightButton>(CGRect{{60, 10}, {40, 40}}),
                                                                AppKit::make<PopUpCyclingButton>(CGRect{{110, 10}, {40, 40}})};
    for (const auto& button : buttons) {
        button->setImage(whiteSquare("plus"));
        button->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
        button->setBordered(false);
        tester.content().addSubview(button);
    }
    // Before any button holds the keyboard, no focus ring is drawn at all.
    EXPECT_EQ(test::drawingOf(tester.record(), "focus ring"), nullptr);
    // Only the first button is made first responder. The Tab at the end of each pass moves focus
    // to the next, in the order the buttons were added.
    tester.window().makeFirstResponder(buttons[0]);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(tester.window().firstResponder(), buttons[i]) << "Tab reaches each";
        const auto calls = tester.record();
        const auto* ring = test::drawingOf(calls, "focus ring");
        ASSERT_NE(ring, nullptr);
        // Exactly one ring per drawing: only the focused button draws one.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.imageName == "focus ring"; }), 1);
        // The ring's rect is mapped through its transform into window space, the same space the
        // image rect is converted into below.
        const CGRect around = ring->rect.applying(ring->ctm);
        // A 16-point image centred in 40-point bounds starts at (40 - 16) / 2 = 12 on each axis.
        const CGRect image = buttons[i]->convert(CGRect{{12, 12}, {16, 16}}, nullptr);
        EXPECT_NEAR(around.midX(), image.midX(), 0.5) << "around the button's image";
        // Wider than the image, so the ring surrounds it rather than sitting inside it.
        EXPECT_GT(around.width(), image.width());
        tester.press(AppKit::NSEventSpecialKey::tab);
    }
}

class CyclingButtons : public CursorButtons {
protected:
    CyclingButtons()
    {
        // The menu reads Sine, Square, a separator, then Noise. This gives the cycler a disabled
        // item and a separator to step over.
        const auto menu = std::make_shared<AppKit::NSMenu>();
        for (const char* title : {"Sine", "Square"})
            menu->addItem(std::make_shared<AppKit::NSMenuItem>(title, std::nullopt, ""));
        menu->addItem(AppKit::NSMenuItem::separatorItem());
        menu->addItem(std::make_shared<AppKit::NSMenuItem>("Noise", std::nullopt, ""));
        // Without turning off autoenabling, the menu could re-enable Square and the skip would go
        // untested.
        menu->setAutoenablesItems(false);
        menu->items()[1]->setEnabled(false);
        popUp->setMenu(menu);
        popUp->setTarget(log);
        popUp->setAction("waveChanged:");
        // The cycler's target is the pop-up. Its own action name is set but never expected in the
        // log; only the pop-up's action appears there.
        cycler->setTarget(popUp);
        cycler->setAction("ignored:");
        tester.content().addSubview(popUp);
        tester.content().addSubview(cycler);
    }

    // The member initialisers run before the constructor body, so popUp and cycler exist when it
    // configures them.
    std::shared_ptr<AppKit::NSPopUpButton> popUp = AppKit::make<AppKit::NSPopUpButton>(CGRect{{10, 10}, {120, 24}});
    std::shared_ptr<PopUpCyclingButton> cycler = AppKit::make<PopUpCyclingButton>(CGRect{{140, 10}, {24, 24}});
};

TEST_F(CyclingButtons, aClickStepsThePopUpToItsNextEnabledItemAndShiftStepsBackWrappingAtTheEnds)
{
    EXPECT_EQ(cycler->imagePosition(), AppKit::NSCellImagePosition::imageTrailing);
    EXPECT_NE(dynamic_cast<CursorButtonCell*>(cycler->cell().get()), nullptr) << "the cursor button's cell";
    EXPECT_EQ(cycler->cursorImage()->name(), "cursor-cycle");

    // Starts at Sine, index 0. Forward from Sine skips the disabled Square and the separator to
    // reach Noise; forward from Noise wraps to Sine. With Shift, back from Sine wraps to Noise,
    // and back from Noise skips the separator and Square to reach Sine.
    popUp->selectItem(0L);
    const struct {
        AppKit::NSEventModifierFlags modifiers;
        const char* selected;
    } clicks[] = {
        {0, "Noise"},                              // past the disabled item and the separator
        {0, "Sine"},                               // wrapping to the first
        {AppKit::NSEventModifierFlagShift, "Noise"}, // back, wrapping to the last
        {AppKit::NSEventModifierFlagShift, "Sine"},
    };
    std::size_t sent = 0;
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.selected);
        tester.click(*cycler, click.modifiers);
        ASSERT_NE(popUp->selectedItem(), nullptr);
        EXPECT_EQ(popUp->selectedItem()->title(), click.selected);
        // Each click adds exactly one logged action, sent by the pop-up to its own target.
        EXPECT_EQ(log->actions.size(), ++sent) << "the pop-up sends its own action";
    }
    EXPECT_EQ(log->actions.back(), "waveChanged:");
}

TEST_F(CyclingButtons, itsImageTrailsItsTitle)
{
    // 80 points wide from x 140 puts the right edge at 220. A trailing 16-point image should then
    // cover 204 to 220.
    cycler->setFrame({{140, 10}, {80, 24}});
    cycler->setTitle("Next");
    cycler->setImage(whiteSquare("red", {1, 0, 0, 1}));
    cycler->setBordered(false);
    const auto bitmap = render();
    // The red square's columns along the middle row, in pixels at 2x: the last 16 points.
    int first = -1;
    int last = -1;
    for (int x = 140 * 2; x < 220 * 2; ++x) {
        // Row 22 is the middle of the 24-point frame starting at y 10. At 2x that is pixel row 44.
        const auto pixel = bitmap->pixel(x, 22 * 2);
        // Only strongly red, opaque pixels count, so the title's ink and any antialiased edge are
        // ignored.
        if (pixel.red > 240 && pixel.green < 20 && pixel.alpha == 255) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    // (220 - 16) * 2 = 408 is the image's first pixel column. Its last is 439, just inside the
    // frame's right edge.
    EXPECT_EQ(first, (220 - 16) * 2);
    EXPECT_EQ(last, 220 * 2 - 1);
}

TEST_F(CyclingButtons, itStopsTheProcessWithoutAPopUpToCycle)
{
    // The target is now the action log, not a pop-up, so the next click has nothing to cycle.
    cycler->setTarget(log);
    EXPECT_DEATH(tester.click(*cycler), "the target must be a pop-up button");
}

} // namespace
} // namespace Lintel
