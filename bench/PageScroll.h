#pragma once

#include "AppKit/NSEvent.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/testing/WindowTester.h"
#include "CoreGraphics/CGBitmapContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace ZentropeBench {

// The timed loop of a long document in a scroll view filling the tester's window, whose first
// responder takes Page Down to its scroll view: each iteration is one Page Down (back to the top
// after the last page), then the window drawn again at the scale. Drawn once before timing; an
// error when Page Down never scrolled.
inline void pageThrough(benchmark::State& state, AppKit::WindowTester& tester, AppKit::NSScrollView& scrollView,
                        CoreGraphics::CGFloat scale, const std::string& what)
{
    const CoreGraphics::CGSize size = tester.window().contentView()->frame().size;
    auto bitmap = std::make_shared<CoreGraphics::CGBitmapContext>(size, scale);
    const auto context = std::make_shared<AppKit::NSGraphicsContext>(bitmap, false);
    tester.window().displayContent(context);
    const AppKit::NSEvent pageDown = AppKit::NSEvent::keyEvent(AppKit::NSEventType::keyDown, 0, 0,
                                                               AppKit::NSEvent::characters(AppKit::NSEventSpecialKey::pageDown), false);
    AppKit::NSClipView& clip = *scrollView.contentView();
    const CoreGraphics::CGFloat lastPage = scrollView.documentView()->frame().size.height - clip.bounds().size.height;
    for (auto _ : state) {
        if (clip.bounds().origin.y >= lastPage)
            clip.scrollToPoint({0, 0});
        tester.window().sendEvent(pageDown);
        tester.window().displayContent(context);
    }
    if (clip.bounds().origin.y <= 0)
        state.SkipWithError(("Page Down did not scroll the " + what).c_str());
}

} // namespace ZentropeBench
