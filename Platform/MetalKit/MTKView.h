#pragma once

#include "MetalKit/MTKViewDelegate.h"

#include "AppKit/NSView.h"
#include "CoreGraphics/CGImage.h"
#include "Foundation/Timer.h"
#include "Metal/MTLDevice.h"
#include "Metal/MTLDrawable.h"
#include "Metal/MTLRenderPassDescriptor.h"
#include "QuartzCore/CALayer.h"

#include <array>
#include <memory>
#include <string>

namespace MetalKit {

// A view that shows what a Metal device draws. While it is not paused, a frame clock on the main
// run loop asks its delegate for a frame preferredFramesPerSecond times a second; with
// enableSetNeedsDisplay, setting needsDisplay asks for one more on the next pass of the run loop,
// paused or not. A paused view's clock is stopped, so it costs nothing. Each presented frame is
// kept as an sRGB image, which the view draws in its window. Held by std::shared_ptr; main
// thread.
class MTKView : public AppKit::NSView {
public:
    MTKView(CoreGraphics::CGRect frame, std::shared_ptr<Metal::MTLDevice> device);
    ~MTKView() override;

    const std::shared_ptr<Metal::MTLDevice>& device() const { return metalDevice; }
    void setDevice(std::shared_ptr<Metal::MTLDevice> device) { metalDevice = std::move(device); }

    // The drawable's pixel format: bgra8Unorm until set. Only rgba16Float gets drawables here.
    Metal::MTLPixelFormat colorPixelFormat() const { return pixelFormat; }
    void setColorPixelFormat(Metal::MTLPixelFormat format) { pixelFormat = format; }
    // The colour space the drawable's pixels are in (a CGColorSpace name); extended linear sRGB
    // unless it is extended linear Display P3.
    const std::string& colorspace() const { return drawableColorspace; }
    void setColorspace(std::string_view colorspace) { drawableColorspace = colorspace; }
    // What each frame's pass clears the drawable to: opaque black until set.
    Metal::MTLClearColor clearColor() const { return clear; }
    void setClearColor(Metal::MTLClearColor color) { clear = color; }

    // True (the default): the drawable is the view's bounds times its layer's contentsScale,
    // in whole pixels, and follows them.
    bool autoResizeDrawable() const { return autoResize; }
    void setAutoResizeDrawable(bool autoResizeDrawable) { autoResize = autoResizeDrawable; }
    // In pixels.
    CoreGraphics::CGSize drawableSize() const { return sizeInPixels; }
    void setDrawableSize(CoreGraphics::CGSize size);

    bool enableSetNeedsDisplay() const { return redrawsOnRequest; }
    void setEnableSetNeedsDisplay(bool enable) { redrawsOnRequest = enable; }
    // Marks the view for its window (as every view's does) and, with enableSetNeedsDisplay, asks
    // for a frame.
    void setNeedsDisplay(bool needsDisplay);

    bool isPaused() const { return paused; }
    void setPaused(bool isPaused);
    // 60 until set.
    int preferredFramesPerSecond() const { return framesPerSecond; }
    void setPreferredFramesPerSecond(int preferredFramesPerSecond);

    std::shared_ptr<MTKViewDelegate> delegate() const { return viewDelegate.lock(); }
    void setDelegate(const std::shared_ptr<MTKViewDelegate>& delegate) { viewDelegate = delegate; }

    // During a frame: a pass that clears the current drawable; null without a device, with a
    // drawable size of zero either way, or without a drawable.
    std::shared_ptr<Metal::MTLRenderPassDescriptor> currentRenderPassDescriptor();
    // During a frame: the drawable to draw into and present, the same for the whole frame; null
    // without a device, with a zero size, or when the pixel format is not one the device draws.
    virtual std::shared_ptr<Metal::MTLDrawable> currentDrawable();

    // Draws one frame now: follows the window's backing scale when the layer's delegate agrees,
    // brings the drawable size up to date (telling the delegate of a change), then asks the
    // delegate to draw.
    void draw();

    // The last presented frame as the window shows it; null before the first.
    const std::shared_ptr<CoreGraphics::CGImage>& presentedImage() const { return presented; }
    // How many frames have been presented.
    int presentedFrameCount() const { return presentations; }

    void setFrame(CoreGraphics::CGRect frame) override;
    // The last presented frame over the bounds; nothing before the first.
    void drawRect(CoreGraphics::CGRect dirtyRect) override;

private:
    void startClock();
    void stopClock();
    void followWindowScale();
    void updateDrawableSize();
    void present(Metal::MTLDrawable& drawable);

    std::shared_ptr<Metal::MTLDevice> metalDevice;
    Metal::MTLPixelFormat pixelFormat = Metal::MTLPixelFormat::bgra8Unorm;
    std::string drawableColorspace;
    Metal::MTLClearColor clear{0, 0, 0, 1};
    bool autoResize = true;
    CoreGraphics::CGSize sizeInPixels;
    bool redrawsOnRequest = false;
    bool frameRequested = false;
    bool paused = false;
    int framesPerSecond = 60;
    std::weak_ptr<MTKViewDelegate> viewDelegate;
    std::shared_ptr<Foundation::Timer> clock;

    // Two textures: one shown, one drawn into.
    std::array<std::shared_ptr<Metal::MTLTexture>, 2> textures;
    int backTexture = 0;
    std::shared_ptr<Metal::MTLDrawable> frameDrawable;
    std::shared_ptr<CoreGraphics::CGImage> presented;
    int presentations = 0;
};

} // namespace MetalKit
