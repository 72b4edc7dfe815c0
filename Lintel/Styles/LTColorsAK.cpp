/*
 * Builds AppKit colours from the shared SwiftUI ones: each accessor names its LTColors function as
 * the source, so a first read builds that SwiftUI colour if needed, resolves it and wraps the
 * result in a shared NSColor. Later reads give the same pointer.
 */
#include "Lintel/Styles/LTColorsAK.h"

#include "Lintel/Styles/CatalogueValue.h"
#include "Lintel/Styles/LTColors.h"

namespace Lintel {

namespace {

using AppKitColor = std::shared_ptr<AppKit::NSColor>;

// Resolved once, on first read; every later read gets that result.
AppKitColor makeColor(const SwiftUI::Color& color) { return std::make_shared<AppKit::NSColor>(color.resolve()); }

// This static is separate from the SwiftUI colour's own, so both stay cached.
template <auto swiftUIColor>
const AppKitColor& color()
{
    return catalogueValue<makeColor, swiftUIColor>();
}

} // namespace

// A reference to the stored pointer: copying it shares the one NSColor.
const AppKitColor& LTColorsAK::Background::normal() { return color<LTColors::Background::normal>(); }
const AppKitColor& LTColorsAK::Background::darker() { return color<LTColors::Background::darker>(); }
const AppKitColor& LTColorsAK::Background::darkest() { return color<LTColors::Background::darkest>(); }

// Reading one colour never builds any other.
const AppKitColor& LTColorsAK::Tessel::aqua() { return color<LTColors::Tessel::aqua>(); }
const AppKitColor& LTColorsAK::Tessel::blue() { return color<LTColors::Tessel::blue>(); }
const AppKitColor& LTColorsAK::Tessel::darkPurple() { return color<LTColors::Tessel::darkPurple>(); }
const AppKitColor& LTColorsAK::Tessel::lightBlue() { return color<LTColors::Tessel::lightBlue>(); }
const AppKitColor& LTColorsAK::Tessel::orange() { return color<LTColors::Tessel::orange>(); }
const AppKitColor& LTColorsAK::Tessel::purple() { return color<LTColors::Tessel::purple>(); }
const AppKitColor& LTColorsAK::Tessel::red() { return color<LTColors::Tessel::red>(); }
const AppKitColor& LTColorsAK::Tessel::yellow() { return color<LTColors::Tessel::yellow>(); }

// The greys work the same way as the named colours above.
const AppKitColor& LTColorsAK::grey20() { return color<LTColors::grey20>(); }
const AppKitColor& LTColorsAK::grey30() { return color<LTColors::grey30>(); }
const AppKitColor& LTColorsAK::grey40() { return color<LTColors::grey40>(); }
const AppKitColor& LTColorsAK::grey50() { return color<LTColors::grey50>(); }
const AppKitColor& LTColorsAK::grey60() { return color<LTColors::grey60>(); }
const AppKitColor& LTColorsAK::grey70() { return color<LTColors::grey70>(); }
const AppKitColor& LTColorsAK::grey85() { return color<LTColors::grey85>(); }
const AppKitColor& LTColorsAK::grey100() { return color<LTColors::grey100>(); }

} // namespace Lintel
