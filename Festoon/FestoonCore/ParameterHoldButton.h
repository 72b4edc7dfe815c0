#pragma once

#include "Festoon/FestoonCore/ParameterBinding.h"

#include "Foundation/AssetResource.h"
#include "SwiftUI/State.h"
#include "SwiftUI/View.h"

namespace Festoon {

// A key that holds its parameter at 1 for exactly as long as it is pressed: mouse-down sends a
// touch at 0 and the value 1, mouse-up anywhere the value 0 and a release. Shows `pressedImage`
// while the value is exactly 1, whoever set it, else `image`, at the picture's own size. Main
// thread.
class ParameterHoldButton : public ParameterBinding {
public:
    // Two pictures of the kit's catalogue.
    ParameterHoldButton(Binding param, Foundation::ImageResource image, Foundation::ImageResource pressedImage);

    SwiftUI::View body() const;

    const Foundation::ImageResource& image() const { return buttonImage; }
    const Foundation::ImageResource& pressedImage() const { return heldImage; }

private:
    Foundation::ImageResource buttonImage;
    Foundation::ImageResource heldImage;
    SwiftUI::State<bool> isGestureActive{false};
};

} // namespace Festoon
