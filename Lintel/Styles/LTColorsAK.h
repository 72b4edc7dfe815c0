#pragma once

#include "AppKit/NSColor.h"

#include <memory>

// The library's colours as AppKit colours, each made once on first read from the SwiftUI colour
// of the same name and shared: every read gives the same object.
namespace Lintel::LTColorsAK {

namespace Background {
const std::shared_ptr<AppKit::NSColor>& normal();
const std::shared_ptr<AppKit::NSColor>& darker();
const std::shared_ptr<AppKit::NSColor>& darkest();
} // namespace Background

namespace Tessel {
const std::shared_ptr<AppKit::NSColor>& aqua();
const std::shared_ptr<AppKit::NSColor>& blue();
const std::shared_ptr<AppKit::NSColor>& darkPurple();
const std::shared_ptr<AppKit::NSColor>& lightBlue();
const std::shared_ptr<AppKit::NSColor>& orange();
const std::shared_ptr<AppKit::NSColor>& purple();
const std::shared_ptr<AppKit::NSColor>& red();
const std::shared_ptr<AppKit::NSColor>& yellow();
} // namespace Tessel

const std::shared_ptr<AppKit::NSColor>& grey20();
const std::shared_ptr<AppKit::NSColor>& grey30();
const std::shared_ptr<AppKit::NSColor>& grey40();
const std::shared_ptr<AppKit::NSColor>& grey50();
const std::shared_ptr<AppKit::NSColor>& grey60();
const std::shared_ptr<AppKit::NSColor>& grey70();
const std::shared_ptr<AppKit::NSColor>& grey85();
const std::shared_ptr<AppKit::NSColor>& grey100();

} // namespace Lintel::LTColorsAK
