#include "TextFieldWindow.h"

#include "Lintel/Tables/StyledOutlineView.h"
#include "Lintel/Tables/StyledSlider.h"
#include "Lintel/Tables/StyledTableView.h"

#include "AppKit/NSScrollView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Lintel {
namespace {

using AppKit::NSEventSpecialKey;
using CoreGraphics::CGRect;
using CoreGraphics::CGRecordedCall;

// The library's sliders, table and outline as the gallery lays them out, one under the other;
// Tab walks them in that order.
class KeyboardFocusRings : public TextFieldWindow {
protected:
    KeyboardFocusRings()
    {
        for (const auto& view : std::vector<std::shared_ptr<AppKit::NSView>>{slider, scrollable, tableScrollView, outlineScrollView})
            tester.content().addSubview(view);
        tableScrollView->setDocumentView(AppKit::make<StyledTableView>(CGRect{{}, {200, 200}}));
        outlineScrollView->setDocumentView(AppKit::make<StyledOutlineView>(CGRect{{}, {200, 200}}));
    }

    // Where the platform's rings are drawn, in the window's space.
    std::vector<CGRect> ringsDrawn()
    {
        std::vector<CGRect> rings;
        const std::vector<CGRecordedCall> drawn = tester.record();
        for (const auto* call : calls(drawn, CGRecordedCall::Kind::image))
            if (call->imageName == "focus ring")
                rings.push_back(call->rect.applying(call->ctm));
        return rings;
    }
    // Where the view lies in the window's space.
    static CGRect inWindow(const AppKit::NSView& view) { return view.convert(view.bounds(), nullptr); }

    std::shared_ptr<StyledSlider> slider = AppKit::make<StyledSlider>(CGRect{{20, 10}, {200, 20}});
    std::shared_ptr<StyledScrollableSlider> scrollable = AppKit::make<StyledScrollableSlider>(CGRect{{20, 40}, {200, 20}});
    std::shared_ptr<AppKit::NSScrollView> tableScrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{20, 70}, {200, 50}});
    std::shared_ptr<AppKit::NSScrollView> outlineScrollView = std::make_shared<AppKit::NSScrollView>(CGRect{{20, 130}, {200, 50}});
};

// Each shows the platform's ring while it has the keyboard, and only then: a slider's around
// itself (it hugs the knob), a table's and an outline's around the scroll view that shows them.
TEST_F(KeyboardFocusRings, showAroundTheSliderOrTheScrollViewOfWhatHasTheKeyboard)
{
    EXPECT_TRUE(ringsDrawn().empty());
    ASSERT_TRUE(tester.window().makeFirstResponder(slider));
    struct Stop {
        const char* name;
        std::shared_ptr<AppKit::NSView> responder;
        std::shared_ptr<AppKit::NSView> ringed;
    };
    const Stop stops[] = {
        {"slider", slider, slider},
        {"scrollable slider", scrollable, scrollable},
        {"table", tableScrollView->documentView(), tableScrollView},
        {"outline", outlineScrollView->documentView(), outlineScrollView},
    };
    for (const auto& [name, responder, ringed] : stops) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tester.window().firstResponder(), responder) << "Tab reaches it";
        const std::vector<CGRect> rings = ringsDrawn();
        ASSERT_EQ(rings.size(), 1u);
        const CGRect around = inWindow(*ringed);
        EXPECT_TRUE(rings.front().contains(around.insetBy(-3, -3)));
        EXPECT_TRUE(around.insetBy(-6, -6).contains(rings.front())) << "and only just";
        tester.press(NSEventSpecialKey::tab);
    }

    ASSERT_TRUE(tester.window().makeFirstResponder(slider));
    std::make_shared<AppKit::NSWindow>(CGRect{{0, 0}, {10, 10}}, AppKit::NSWindowStyleMask::titled)->makeKey();
    EXPECT_TRUE(ringsDrawn().empty()) << "not in a window that is not key";
}

} // namespace
} // namespace Lintel
