#pragma once

#include "CoreGraphics/CGImage.h"
#include "Metal/MTLTexture.h"

#include <memory>
#include <string_view>

namespace MetalKit {

// The texture as a screen in sRGB shows it: its pixels read in `colorspace`
// (CGColorSpace::extendedLinearSRGB or extendedLinearDisplayP3), brought into sRGB, clipped to
// [0, 1] and encoded with sRGB's curve into 8 bits. Named for drawing logs.
std::shared_ptr<CoreGraphics::CGImage> sRGBImage(const Metal::MTLTexture& texture, std::string_view colorspace,
                                                 const std::string& name);

} // namespace MetalKit
