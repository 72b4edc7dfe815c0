/*
 * Styles the update button's label in the custom light font at size 13, in white, padded 4 across
 * and 2 top and bottom, on a rounded rectangle with 4-point continuous corners filled with the
 * editor's "version" colour, and at 0.8 opacity while pressed.
 */
#include "ZentropeExtension/Editor/UpdateButtonStyle.h"

#include "ZentropeExtension/Editor/EditorResources.h"

#include "Festoon/FestoonCore/CustomFontModifier.h"

#include "SwiftUI/RoundedRectangle.h"

namespace Zentrope {

using namespace SwiftUI;

View UpdateButtonStyle::makeBody(const Configuration& configuration) const
{
    return Festoon::festoonFont(configuration.label(), Festoon::FestoonFont::dosisLight, 13)
        .foregroundColor(Color::white())
        .padding(Edge::horizontal, 4)
        .padding(Edge::vertical, 2)
        .background(RoundedRectangle(4, RoundedCornerStyle::continuous).fill(editorColor("version")))
        .opacity(configuration.isPressed() ? 0.8 : 1);
}

} // namespace Zentrope
