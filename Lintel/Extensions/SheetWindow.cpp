#include "Lintel/Extensions/SheetWindow.h"

#include "Foundation/MainActor.h"

namespace Lintel {

SheetWindow::SheetWindow(CoreGraphics::CGRect contentRect, unsigned styleMask) : NSWindow(contentRect, styleMask)
{
    Foundation::MainActor::assertIsolated("Lintel/SheetWindow");
}

void SheetWindow::cancelOperation()
{
    if (const auto parent = sheetParent())
        parent->endSheet(*this);
}

} // namespace Lintel
