/*
 * Implements the sheet window: its constructor, key-window override and cancel handler assert that
 * they run on the main actor. cancelOperation, which AppKit sends for Escape or Command-period,
 * ends the sheet through its parent window.
 */
#include "Lintel/Extensions/SheetWindow.h"

#include "AppKit/NSApplication.h"
#include "Foundation/MainActor.h"

namespace Lintel {

SheetWindow::SheetWindow(CoreGraphics::CGRect contentRect, unsigned styleMask) : NSWindow(contentRect, styleMask)
{
    Foundation::MainActor::assertIsolated("Lintel/SheetWindow");
}

std::shared_ptr<SheetWindow> SheetWindow::withContentSize(CoreGraphics::CGFloat width, CoreGraphics::CGFloat height)
{
    auto window = std::make_shared<SheetWindow>(
        CoreGraphics::CGRect{{0, 0}, {width, height}},
        AppKit::NSWindowStyleMask::resizable | AppKit::NSWindowStyleMask::fullSizeContentView);
    // Lets quitting proceed while this window runs modally.
    window->setPreventsApplicationTerminationWhenModal(false);
    // Sets the appearance the application has at creation time.
    window->setAppearance(AppKit::NSApplication::shared()->effectiveAppearance());
    return window;
}

bool SheetWindow::canBecomeKeyWindow() const
{
    Foundation::MainActor::assertIsolated("Lintel/SheetWindow");
    return true;
}

void SheetWindow::cancelOperation()
{
    Foundation::MainActor::assertIsolated("Lintel/SheetWindow");
    // A window not shown as a sheet has no parent, so cancelling it does nothing.
    if (const auto parent = sheetParent())
        parent->endSheet(*this);
}

} // namespace Lintel
