#pragma once

#include "SwiftUI/Image.h"

// The library's most used pictures as SwiftUI images, each made once on first read and shared.
namespace Lintel::LTImages {

const SwiftUI::Image& button();
const SwiftUI::Image& buttonDown();
const SwiftUI::Image& windowLogo();
const SwiftUI::Image& checkerboard();
const SwiftUI::Image& checkerboardSmall();
const SwiftUI::Image& textField();
const SwiftUI::Image& textFieldError();
const SwiftUI::Image& textFieldFocus();
const SwiftUI::Image& checkbox();
const SwiftUI::Image& checkboxOn();
const SwiftUI::Image& checkboxDown();
const SwiftUI::Image& checkboxOnDown();

} // namespace Lintel::LTImages
