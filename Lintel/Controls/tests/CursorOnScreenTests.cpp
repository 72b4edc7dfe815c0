#include "ControlsOnScreen.h"

#include "Lintel/Controls/CursorButton.h"
#include "Lintel/Controls/DarkHighlightButton.h"

#include "AppKit/NSGraphicsContext.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;

// The cursor as the presenter should show it: the image drawn at 1x, premultiplied 0xAARRGGBB.
std::vector<std::uint32_t> expectedPixels(const AppKit::NSImage& image)
{
    const auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(image.size(), 1);
    AppKit::NSGraphicsContext::saveGraphicsState();
    AppKit::NSGraphicsContext::setCurrent(std::make_shared<AppKit::NSGraphicsContext>(bitmap, false));
    image.draw({{0, 0}, image.size()});
    AppKit::NSGraphicsContext::restoreGraphicsState();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < bitmap->pixelsHigh(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap->data() + y * bitmap->bytesPerRow());
        pixels.insert(pixels.end(), row, row + bitmap->pixelsWide());
    }
    return pixels;
}

// Whether two pictures of the same size differ by at most a step in any channel.
bool samePicture(const std::vector<std::uint32_t>& shown, const std::vector<std::uint32_t>& expected)
{
    if (shown.size() != expected.size())
        return false;
    for (std::size_t index = 0; index < shown.size(); ++index)
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((shown[index] >> shift) & 0xFF) - int((expected[index] >> shift) & 0xFF)) > 2)
                return false;
    return true;
}

// Buttons with cursors of their own on the X server: the pointer moved over them with xdotool, and
// the cursor read back from the server.
class CursorsOnScreen : public test::ControlsOnScreen {
protected:
    CursorsOnScreen() : ControlsOnScreen("Cursor button test", {260, 100}) {}

    void SetUp() override
    {
        ControlsOnScreen::SetUp();
        if (IsSkipped())
            return;
        cycle = AppKit::make<CursorButton>(CGRect{{20, 30}, {100, 40}});
        dark = AppKit::make<DarkHighlightButton>(CGRect{{150, 30}, {80, 40}});
        dark->setCustomCursor(AppKit::NSCursor::crosshairCursor());
        window->contentView()->addSubview(cycle);
        window->contentView()->addSubview(dark);
        ASSERT_TRUE(show());
    }

    // Moves the pointer to a point of the content's space while the event loop runs, then runs it
    // until the server shows a cursor that `shows` accepts; that cursor, none when it shows none
    // such.
    std::optional<AppKit::XDisplayTester::Cursor> moveTo(CGPoint point, const std::function<bool(const AppKit::XDisplayTester::Cursor&)>& shows)
    {
        std::optional<AppKit::XDisplayTester::Cursor> shown;
        const bool done = AppKit::xdotoolWhileRunning(pointerTo(*window->contentView(), point), [&] {
            shown = xserver.cursor();
            return shown && shows(*shown);
        });
        return done ? shown : std::nullopt;
    }

    std::shared_ptr<CursorButton> cycle;
    std::shared_ptr<DarkHighlightButton> dark;
};

TEST_F(CursorsOnScreen, thePresenterShowsEachButtonsCursorWhileThePointerIsOverIt)
{
    ASSERT_NE(cycle->cursorImage(), nullptr);
    const auto cyclePixels = expectedPixels(*cycle->cursorImage());
    const auto isCycle = [&](const AppKit::XDisplayTester::Cursor& shown) {
        return shown.width == 16 && shown.height == 16 && shown.hotX == 3 && shown.hotY == 4 && samePicture(shown.pixels, cyclePixels);
    };
    const auto isNotCycle = [&](const AppKit::XDisplayTester::Cursor& shown) { return !isCycle(shown); };

    EXPECT_TRUE(moveTo({70, 50}, isCycle)) << "over the cursor button: its image, its hot spot at (3, 4)";
    const auto arrow = moveTo({135, 90}, isNotCycle);
    ASSERT_TRUE(arrow) << "off the button the cycle cursor is popped, and the arrow shows";
    const auto crosshair = moveTo({190, 50}, [&](const auto& shown) { return shown.pixels != arrow->pixels; });
    ASSERT_TRUE(crosshair) << "over the dark-highlight button its cursor rect's cursor shows";
    EXPECT_FALSE(isCycle(*crosshair));
    EXPECT_TRUE(moveTo({135, 90}, [&](const auto& shown) { return shown.pixels == arrow->pixels; })) << "and the arrow off it";
}

} // namespace
} // namespace Lintel
