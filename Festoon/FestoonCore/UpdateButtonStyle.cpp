/*
 * Builds the update button's look from the configuration's label. Padding is applied before the
 * background, so the rounded fill also covers it: the fill ends up 8 points wider than the text (4
 * on each side) and 2 points taller (top only).
 */
#include "Festoon/FestoonCore/UpdateButtonStyle.h"

#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "SwiftUI/RoundedRectangle.h"

namespace Festoon {

using namespace SwiftUI;

// Only the pressed flag varies between calls, and it changes nothing but the opacity; the font,
// colours, padding and fill are the same every time.
View UpdateButtonStyle::makeBody(const Configuration& configuration) const
{
    return configuration.label()
        .modifier(CustomFontModifier{FestoonFont::rocket, 13})
        .foregroundColor(color(ColorResources::background()))
        .padding(Edge::horizontal, 4)
        .padding(Edge::top, 2)
        .background(RoundedRectangle(4, RoundedCornerStyle::continuous).fill(color(ColorResources::updateBackground())))
        .opacity(configuration.isPressed() ? 0.8 : 1.0);
}

} // namespace Festoon
