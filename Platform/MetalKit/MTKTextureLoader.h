#pragma once

#include "Foundation/Bundle.h"
#include "Metal/MTLDevice.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace MetalKit {

// Why a texture could not be loaded.
class MTKTextureLoaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes textures from the pictures of a bundle's asset catalogue. Main thread.
class MTKTextureLoader {
public:
    using Options = std::map<std::string, std::string>;

    explicit MTKTextureLoader(std::shared_ptr<Metal::MTLDevice> device) : textureDevice(std::move(device)) {}

    // The catalogue picture "<name>" of the bundle (its Assets folder) at the scale: "<name>@2x.png"
    // from a scale of 2 on when there is one, else "<name>.png", else the other one. The texture
    // holds the picture's colours as linear light (the file's are sRGB-encoded) with straight
    // alpha, row 0 at the top. No options are read. Throws MTKTextureLoaderError when the catalogue
    // has no such picture or it cannot be read.
    std::shared_ptr<Metal::MTLTexture> newTexture(std::string_view name, double scaleFactor,
                                                  const Foundation::Bundle& bundle, const Options& options = {});

private:
    std::shared_ptr<Metal::MTLDevice> textureDevice;
};

} // namespace MetalKit
