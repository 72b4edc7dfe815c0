/*
 * Builds a button's look as a ZStack. The modern key picture, chosen by isOn and the platform's
 * pressed flag, is scaled to 27 points high and drawn under the label, which is tinted and moved
 * down 2 points.
 */
#include "Festoon/FestoonCore/ModernButtonStyle.h"

#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/ModernKeyArt.h"
#include "Festoon/FestoonCore/ResourceViews.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/ZStack.h"

#include <optional>

namespace Festoon {

using namespace SwiftUI;

View ModernButtonStyle::makeBody(const Configuration& configuration) const
{
    Foundation::MainActor::assertIsolated("FestoonCore/ModernButtonStyle");
    // The key art is drawn 27 points high; its width follows from that.
    return ZStack({image(modernKey(isOn, configuration.isPressed())).frame(std::nullopt, 27),
                   configuration.label().foregroundColor(isOn ? color : Festoon::color(ColorResources::buttonText())).offset(0, 2)});
}

} // namespace Festoon
