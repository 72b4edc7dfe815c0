#pragma once

#include "TesselShaders/MetalShaderRenderer.h"
#include "TesselShaders/ShaderViewLifecycle.h"

#include "AppKit/NSViewController.h"
#include "AppKit/NSViewLayerContentScaleDelegate.h"

#include <memory>
#include <string>

namespace TesselShaders {

// Owns a Metal view over its own view and the renderer that draws it with two named functions;
// the animation runs while the view's window is key. Held by std::shared_ptr; main thread.
class MetalShaderViewController : public AppKit::NSViewController, public AppKit::NSViewLayerContentScaleDelegate {
public:
    MetalShaderViewController(std::shared_ptr<AppKit::NSView> view, std::string rendererName, std::string vertxShaderName,
                              std::string fragmentShaderName);

    // Makes the Metal view and its renderer, once.
    void viewWillAppear() override;
    // Runs the view, and watches the window's key status.
    void viewDidAppear() override;
    // Pauses and drops the Metal view and its renderer, and stops watching.
    void viewDidDisappear() override;
    // The layer follows the backing scale of every screen the window moves to.
    bool layer(QuartzCore::CALayer& layer, CoreGraphics::CGFloat shouldInheritContentsScale, AppKit::NSWindow& fromWindow) override;

    const std::shared_ptr<MetalKit::MTKView>& metalKitView() const { return lifecycle.metalKitView(); }
    std::shared_ptr<MetalShaderRenderer> renderer() const;
    const std::string& rendererName() const { return name; }
    const std::string& vertxShaderName() const { return vertexName; }
    const std::string& fragmentShaderName() const { return fragmentName; }

    void handleDidBecomeKey(const Foundation::Notification& notification) { lifecycle.handleDidBecomeKey(notification); }
    void handleDidResignKey(const Foundation::Notification& notification) { lifecycle.handleDidResignKey(notification); }

private:
    std::string name;
    std::string vertexName;
    std::string fragmentName;
    ShaderViewLifecycle lifecycle;
};

} // namespace TesselShaders
