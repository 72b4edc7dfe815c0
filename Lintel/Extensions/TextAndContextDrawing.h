#pragma once

#include "AppKit/NSString.h"

#include "Foundation/NSRange.h"

namespace Lintel {

// The whole string, in UTF-16 units.
Foundation::NSRange fullRange(const AppKit::NSString& string);
// Draws the text into the current graphics context, its measured line box centred vertically in
// the rectangle (user space). Main thread.
void drawVerticallyCentered(const AppKit::NSString& string, CoreGraphics::CGRect rect,
                            const AppKit::NSStringAttributes& attributes);
// Flips the current graphics context's user space within the rectangle's height: y becomes
// height − y. Main thread.
void flipCurrentContext(CoreGraphics::CGRect rect);

} // namespace Lintel
