#pragma once

#include "AppKit/NSImage.h"

#include <memory>

// The library's most used pictures as AppKit images, each made once on first read and shared:
// every read gives the same object (null for a picture the catalogue lacks).
namespace Lintel::LTImagesAK {

const std::shared_ptr<AppKit::NSImage>& button();
const std::shared_ptr<AppKit::NSImage>& buttonDown();
const std::shared_ptr<AppKit::NSImage>& windowLogo();
const std::shared_ptr<AppKit::NSImage>& checkerboard();
const std::shared_ptr<AppKit::NSImage>& checkerboardSmall();
const std::shared_ptr<AppKit::NSImage>& textField();
const std::shared_ptr<AppKit::NSImage>& textFieldError();
const std::shared_ptr<AppKit::NSImage>& textFieldFocus();
const std::shared_ptr<AppKit::NSImage>& checkbox();
const std::shared_ptr<AppKit::NSImage>& checkboxOn();
const std::shared_ptr<AppKit::NSImage>& checkboxDown();
const std::shared_ptr<AppKit::NSImage>& checkboxOnDown();
const std::shared_ptr<AppKit::NSImage>& trackingSliderCursor();

} // namespace Lintel::LTImagesAK
