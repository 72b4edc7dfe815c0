#include "SwiftUI/EmptyView.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/NSHostingController.h"
#include "SwiftUI/NSHostingView.h"
#include "SwiftUI/RoundedRectangle.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "CoreGraphics/CGBitmapContext.h"
#include "Foundation/RunLoop.h"
#include "Observation/ObservationRegistrar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <thread>
#include <utility>

namespace SwiftUI {
namespace {

constexpr CGSize windowSize{220, 100};
constexpr CGFloat scale = 2;

// An observable colour.
class Paint {
public:
    bool isRed() const
    {
        registrar.access("red");
        return red;
    }
    void setRed(bool value)
    {
        registrar.withMutation("red", [&] { red = value; });
    }

private:
    Observation::ObservationRegistrar registrar;
    bool red = false;
};

// A 40-point swatch in the paint's colour.
struct Swatch {
    std::shared_ptr<Paint> paint;

    View body() const { return RoundedRectangle(6).fill(paint->isRed() ? Color(0.9, 0.1, 0.1) : Color(0.1, 0.3, 0.9)).frame(40, 40); }
};

// A window whose content view is a hosting view: what changes is drawn again into the window's
// last picture, as a presenter does.
class RedrawnWindow : public ::testing::Test {
protected:
    // The window shows the hosting view, drawn once.
    void show(std::shared_ptr<NSHostingView> host)
    {
        window->setContentView(std::move(host));
        settle();
        picture = draw(CGRect::infinite(), nullptr);
    }

    static void settle()
    {
        Foundation::RunLoop::main().runFor(0);
        Foundation::RunLoop::main().runFor(0);
    }

    // The window drawn into `onto` (a fresh bitmap when null) where the area says, over a white
    // ground.
    std::shared_ptr<CoreGraphics::CGBitmapContext> draw(CGRect area, std::shared_ptr<CoreGraphics::CGBitmapContext> onto)
    {
        if (!onto)
            onto = std::make_shared<CoreGraphics::CGBitmapContext>(windowSize, scale);
        onto->saveGState();
        onto->setFillColor({1, 1, 1, 1});
        onto->fill(area.intersection({{}, windowSize}));
        onto->restoreGState();
        window->displayContentAndChildWindows(std::make_shared<AppKit::NSGraphicsContext>(onto, false), area);
        return onto;
    }

    static bool samePixels(const CoreGraphics::CGBitmapContext& a, const CoreGraphics::CGBitmapContext& b)
    {
        return std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.bytesPerRow() * a.pixelsHigh())) == 0;
    }

    // Whether drawing again where the window is marked brings its last picture up to date.
    ::testing::AssertionResult redrawingTheMarkedAreaGivesTheWholePicture()
    {
        const CGRect marked = window->dirtyRect();
        if (marked.isNull())
            return ::testing::AssertionFailure() << "nothing is marked";
        draw(marked.integral(), picture);
        if (!samePixels(*picture, *draw(CGRect::infinite(), nullptr)))
            return ::testing::AssertionFailure() << "what is marked, drawn again, leaves the picture out of date";
        return ::testing::AssertionSuccess();
    }

    std::shared_ptr<AppKit::NSWindow> window = std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, windowSize});
    std::shared_ptr<CoreGraphics::CGBitmapContext> picture;
};

// Three swatches 10 points apart, the first casting a shadow down and to the right.
class Swatches : public RedrawnWindow {
protected:
    Swatches()
    {
        show(std::make_shared<NSHostingView>(
            HStack(VerticalAlignment::center, 10, {View(Swatch{shadowed}).shadow(Color(0, 0, 0, 0.6), 6, 4, 4), Swatch{near}, Swatch{far}})));
    }

    std::shared_ptr<Paint> shadowed = std::make_shared<Paint>();
    std::shared_ptr<Paint> near = std::make_shared<Paint>();
    std::shared_ptr<Paint> far = std::make_shared<Paint>();
};

TEST_F(Swatches, aChangedViewMarksOnlyWhereItAndItsShadowShowAndRedrawingThereGivesTheWholePicture)
{
    EXPECT_TRUE(window->dirtyRect().isNull()) << "nothing is marked once drawn";
    // Laid out centred, from y 30 to 70 in the window's space: the shadowed swatch from x 40 to
    // 80, the others from 90 and 140. The shadow's blur and offset reach 13 points past it.
    const CGRect shadowReach{{40 - 13, 30 - 13}, {40 + 26, 40 + 26}};
    shadowed->setRed(true);
    settle();
    CGRect marked = window->dirtyRect();
    EXPECT_TRUE(marked.contains(shadowReach)) << "the swatch and its shadow";
    EXPECT_FALSE(marked.intersects({{140, 30}, {40, 40}})) << "the far swatch stays as it is";
    draw(marked.integral(), picture);
    EXPECT_TRUE(samePixels(*picture, *draw(CGRect::infinite(), nullptr)));

    // The near swatch's change touches the shadow's edge: the whole shadow is drawn again, as it
    // is worked out from all of what casts it.
    near->setRed(true);
    settle();
    marked = window->dirtyRect();
    EXPECT_TRUE(marked.contains(shadowReach));
    draw(marked.integral(), picture);
    EXPECT_TRUE(samePixels(*picture, *draw(CGRect::infinite(), nullptr)));
}

// A field bound to a string that no view observes, as a form's field bound to a model's plain
// property: a key changes no state and lays nothing out, and the field is still drawn again. It
// shows while the paint is blue, and the string as text in its place while it is red.
class TypedField : public RedrawnWindow {
protected:
    struct FieldOrText {
        std::shared_ptr<Paint> paint;
        Binding<std::string> text;

        View body() const
        {
            return paint->isRed() ? View(Text(text.wrappedValue())) : View(TextField("", text)).frame(120, std::nullopt);
        }
    };

    TypedField()
    {
        window->makeKey();
        const Binding<std::string> binding([name = name] { return *name; }, [name = name](std::string typed) { *name = std::move(typed); });
        show(std::make_shared<NSHostingView>(View(FieldOrText{paint, binding})));
    }

    void send(const AppKit::NSEvent& event)
    {
        window->sendEvent(event);
        settle();
    }

    // A click in the middle of the window, on the field.
    void clickTheField()
    {
        const CGPoint middle{windowSize.width / 2, windowSize.height / 2};
        send(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::leftMouseDown, middle, 0, 1, 1));
        send(AppKit::NSEvent::mouseEvent(AppKit::NSEventType::leftMouseUp, middle, 0, 1.05, 1));
    }

    std::shared_ptr<std::string> name = std::make_shared<std::string>("Untitled");
    std::shared_ptr<Paint> paint = std::make_shared<Paint>();
};

TEST_F(TypedField, isDrawnAgainAtEveryKeyWhateverItsBindingIs)
{
    clickTheField();
    ASSERT_TRUE(redrawingTheMarkedAreaGivesTheWholePicture()) << "the focus shows";
    for (const char* key : {"X", "Y"}) {
        SCOPED_TRACE(key);
        send(AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 2, key, false));
        EXPECT_TRUE(redrawingTheMarkedAreaGivesTheWholePicture());
    }
    EXPECT_EQ(*name, "XY") << "typed over the selected text";
}

// The focus ring reaches past the field's bezel: where it showed is drawn again as the field goes.
TEST_F(TypedField, goingTakesItsFocusRingWithIt)
{
    clickTheField();
    ASSERT_TRUE(redrawingTheMarkedAreaGivesTheWholePicture()) << "the focus shows";
    paint->setRed(true);
    settle();
    EXPECT_TRUE(redrawingTheMarkedAreaGivesTheWholePicture());
}

// The hosting view and controller belong to the main thread, as the run loop and the window that
// drive them do; reached from another, the program stops, citing the type.
TEST(NSHostingViewDeathTest, stopsWhenDrivenOffTheMainThread)
{
    const auto host = std::make_shared<NSHostingView>(EmptyView());
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"SwiftUI/NSHostingView", [&host] { host->setRootView(EmptyView()); }},
        {"SwiftUI/NSHostingView", [&host] { host->layoutSubtreeIfNeeded(); }},
        {"SwiftUI/NSHostingView", [&host] { host->cancelMouseTracking(); }},
        {"SwiftUI/NSHostingController", [] { NSHostingController controller{EmptyView()}; }},
    };
    for (const auto& [file, call] : calls) {
        SCOPED_TRACE(file);
        EXPECT_DEATH(std::thread(call).join(),
                     std::string("^Fatal error: called off the main thread: file ") + file + ", line [0-9]+\n");
    }
}

} // namespace
} // namespace SwiftUI
