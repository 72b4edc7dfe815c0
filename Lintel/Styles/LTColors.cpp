/*
 * Turns catalogue colour resources into SwiftUI colours, each made once and returned as the same
 * instance on every call. Each accessor names its resource as a template argument, so each colour
 * gets its own static in catalogueValue, built on first read.
 */
#include "Lintel/Styles/LTColors.h"

#include "Lintel/Styles/CatalogueValue.h"
#include "Lintel/Styles/LintelResources.h"

namespace Lintel {

namespace {

// A plain function, so its address can be a template argument.
SwiftUI::Color makeColor(const Foundation::ColorResource& resource) { return SwiftUI::Color(resource); }

// Each resource instantiates a separate catalogueValue; the returned reference stays valid for the
// program's life.
template <auto resource>
const SwiftUI::Color& color()
{
    return catalogueValue<makeColor, resource>();
}

} // namespace

// Callers may keep these references; they point at statics.
const SwiftUI::Color& LTColors::Background::normal() { return color<ColorResources::backgroundNormal>(); }
const SwiftUI::Color& LTColors::Background::darker() { return color<ColorResources::backgroundDarker>(); }
const SwiftUI::Color& LTColors::Background::darkest() { return color<ColorResources::backgroundDarkest>(); }

// Nothing is built until an accessor is first called; unread colours cost nothing.
const SwiftUI::Color& LTColors::Tessel::aqua() { return color<ColorResources::tesselAqua>(); }
const SwiftUI::Color& LTColors::Tessel::blue() { return color<ColorResources::tesselBlue>(); }
const SwiftUI::Color& LTColors::Tessel::darkPurple() { return color<ColorResources::tesselDarkPurple>(); }
const SwiftUI::Color& LTColors::Tessel::lightBlue() { return color<ColorResources::tesselLightBlue>(); }
const SwiftUI::Color& LTColors::Tessel::orange() { return color<ColorResources::tesselOrange>(); }
const SwiftUI::Color& LTColors::Tessel::purple() { return color<ColorResources::tesselPurple>(); }
const SwiftUI::Color& LTColors::Tessel::red() { return color<ColorResources::tesselRed>(); }
const SwiftUI::Color& LTColors::Tessel::yellow() { return color<ColorResources::tesselYellow>(); }

// The greys follow the same pattern, each cached on its own.
const SwiftUI::Color& LTColors::grey20() { return color<ColorResources::grey20>(); }
const SwiftUI::Color& LTColors::grey30() { return color<ColorResources::grey30>(); }
const SwiftUI::Color& LTColors::grey40() { return color<ColorResources::grey40>(); }
const SwiftUI::Color& LTColors::grey50() { return color<ColorResources::grey50>(); }
const SwiftUI::Color& LTColors::grey60() { return color<ColorResources::grey60>(); }
const SwiftUI::Color& LTColors::grey70() { return color<ColorResources::grey70>(); }
const SwiftUI::Color& LTColors::grey85() { return color<ColorResources::grey85>(); }
const SwiftUI::Color& LTColors::grey100() { return color<ColorResources::grey100>(); }

} // namespace Lintel
