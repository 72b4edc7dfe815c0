#pragma once

#include "Metal/MTLTexture.h"

#include <functional>
#include <memory>

namespace Metal {

// A texture that is shown on screen once presented: its view hands it out, a command buffer
// draws into it, then presents it. Held by std::shared_ptr; main thread.
class MTLDrawable {
public:
    using PresentHandler = std::function<void(MTLDrawable&)>;

    MTLDrawable(std::shared_ptr<MTLTexture> texture, PresentHandler presentHandler)
        : drawableTexture(std::move(texture)), onPresent(std::move(presentHandler))
    {
    }

    const std::shared_ptr<MTLTexture>& texture() const noexcept { return drawableTexture; }
    // Shows the texture: hands the drawable to its view.
    void present()
    {
        if (onPresent)
            onPresent(*this);
    }

private:
    std::shared_ptr<MTLTexture> drawableTexture;
    PresentHandler onPresent;
};

} // namespace Metal
