/*
 * Drives a Metal-backed view's frames and shows them in its window. Frames come from a repeating
 * timer on the main run loop, which is rebuilt whenever the rate or the pause state changes. A
 * burst of setNeedsDisplay calls also yields one frame, through a single queued request. Each draw
 * first settles the scale and the drawable size, then lets the delegate render into a drawable
 * that currentDrawable creates once per frame over one of two textures. Presenting converts that
 * texture to an sRGB image for drawRect and switches to the other texture.
 */
#include "MetalKit/MTKView.h"

#include "MetalKit/TextureImage.h"

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSViewLayerContentScaleDelegate.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/DispatchQueue.h"
#include "Foundation/RunLoop.h"

#include <cmath>

namespace MetalKit {

MTKView::MTKView(CoreGraphics::CGRect frame, std::shared_ptr<Metal::MTLDevice> device)
    : NSView(frame), metalDevice(std::move(device))
{
    startClock();
}

MTKView::~MTKView() { stopClock(); }

void MTKView::startClock()
{
    // Stopping first keeps at most one clock, so a restart at a new rate leaves no old timer
    // firing alongside the new one.
    stopClock();
    // The timer runs on the main run loop, as does the view's end: a raw pointer is safe while
    // the timer is valid, and the destructor invalidates it.
    clock = std::make_shared<Foundation::Timer>(1.0 / framesPerSecond, true, [this](Foundation::Timer&) { draw(); });
    Foundation::RunLoop::main().add(clock, Foundation::RunLoop::Mode::common);
}

void MTKView::stopClock()
{
    if (clock)
        clock->invalidate();
    clock = nullptr;
}

void MTKView::setPaused(bool isPaused)
{
    // A call with the state the view already has does nothing, so pausing twice cannot restart a
    // clock.
    if (isPaused == paused)
        return;
    paused = isPaused;
    if (paused)
        stopClock();
    else
        startClock();
}

void MTKView::setPreferredFramesPerSecond(int preferredFramesPerSecond)
{
    // Rates below 1 become 1, which keeps the interval 1.0 / framesPerSecond finite; for example,
    // 0 gives one frame a second. A running clock is rebuilt at once, while a paused one takes the
    // rate when unpaused.
    framesPerSecond = std::max(preferredFramesPerSecond, 1);
    if (!paused)
        startClock();
}

void MTKView::setNeedsDisplay(bool needsDisplay)
{
    NSView::setNeedsDisplay(needsDisplay);
    // frameRequested stays true until the queued block runs, so three calls before then queue one
    // block and yield one frame.
    if (!needsDisplay || !redrawsOnRequest || frameRequested)
        return;
    // Requests made before the next pass of the run loop share one frame.
    frameRequested = true;
    // The block holds the view weakly, so the view can be destroyed before the block runs; the
    // block then does nothing.
    Dispatch::DispatchQueue::main().async([weakView = std::weak_ptr<NSResponder>(weak_from_this())] {
        if (const auto view = std::static_pointer_cast<MTKView>(weakView.lock())) {
            view->frameRequested = false;
            view->draw();
        }
    });
}

void MTKView::drawRect(CoreGraphics::CGRect)
{
    if (presented)
        AppKit::NSGraphicsContext::current()->cgContext().draw(*presented, bounds());
}

void MTKView::setDrawableSize(CoreGraphics::CGSize size)
{
    // The delegate hears of a size only when it differs. It hears before sizeInPixels changes, so
    // during the callback drawableSize still reports the old size.
    if (size == sizeInPixels)
        return;
    if (const auto observer = delegate())
        observer->mtkView(*this, size);
    sizeInPixels = size;
}

void MTKView::setFrame(CoreGraphics::CGRect frame)
{
    NSView::setFrame(frame);
    // A frame change updates the drawable size at once, not at the next frame.
    if (autoResize)
        updateDrawableSize();
}

void MTKView::followWindowScale()
{
    const auto window = this->window();
    // Nothing is asked without a window, or when the layer already has the window's scale. With no
    // scale delegate on the layer, the scale stays as it is.
    if (!window || window->backingScaleFactor() == layer().contentsScale())
        return;
    const auto scaleDelegate = std::dynamic_pointer_cast<AppKit::NSViewLayerContentScaleDelegate>(layer().delegate());
    if (scaleDelegate && scaleDelegate->layer(layer(), window->backingScaleFactor(), *window))
        layer().setContentsScale(window->backingScaleFactor());
}

void MTKView::updateDrawableSize()
{
    const CoreGraphics::CGFloat scale = layer().contentsScale();
    const CoreGraphics::CGSize points = bounds().size;
    // Negative bounds count as zero. Example: 50.3 × 20 points at scale 2 round to 101 × 40
    // pixels.
    setDrawableSize({std::round(std::max(points.width, 0.0) * scale), std::round(std::max(points.height, 0.0) * scale)});
}

std::shared_ptr<Metal::MTLDrawable> MTKView::currentDrawable()
{
    // Every call within one frame returns the same drawable, so the pass descriptor and the
    // presented drawable share a texture.
    if (frameDrawable)
        return frameDrawable;
    const int width = int(sizeInPixels.width);
    const int height = int(sizeInPixels.height);
    if (!metalDevice || width <= 0 || height <= 0)
        return nullptr;
    auto& texture = textures[std::size_t(backTexture)];
    // The back texture is remade only when it is missing or of another size. A null texture from
    // the device means no drawable.
    if (!texture || texture->width() != width || texture->height() != height) {
        texture = metalDevice->makeTexture({pixelFormat, width, height});
        if (!texture)
            return nullptr;
    }
    // The drawable's present callback calls back into present on this view.
    frameDrawable = std::make_shared<Metal::MTLDrawable>(texture, [this](Metal::MTLDrawable& drawable) { present(drawable); });
    return frameDrawable;
}

std::shared_ptr<Metal::MTLRenderPassDescriptor> MTKView::currentRenderPassDescriptor()
{
    const auto drawable = currentDrawable();
    if (!drawable)
        return nullptr;
    auto descriptor = std::make_shared<Metal::MTLRenderPassDescriptor>();
    descriptor->colorAttachments[0].texture = drawable->texture();
    descriptor->colorAttachments[0].loadAction = Metal::MTLLoadAction::clear;
    descriptor->colorAttachments[0].clearColor = clear;
    return descriptor;
}

void MTKView::present(Metal::MTLDrawable& drawable)
{
    // The conversion to an image happens at present, so drawRect only draws a ready CGImage.
    // needsDisplay goes straight to NSView, so this class's override does not queue another frame.
    presented = sRGBImage(*drawable.texture(), drawableColorspace, "MTKView drawable");
    ++presentations;
    NSView::setNeedsDisplay(true);
    // The textures swap only if the drawable used the current back texture; the next frame then
    // draws into the other texture while this one stays shown.
    if (textures[std::size_t(backTexture)] == drawable.texture())
        backTexture = 1 - backTexture;
}

void MTKView::draw()
{
    // The scale is settled before the size, so the size is computed with the new contentsScale.
    followWindowScale();
    if (autoResize)
        updateDrawableSize();
    if (const auto frameDelegate = delegate())
        frameDelegate->draw(*this);
    // The drawable is dropped after the delegate returns, so the next frame's currentDrawable
    // builds a new one.
    frameDrawable = nullptr;
}

} // namespace MetalKit
