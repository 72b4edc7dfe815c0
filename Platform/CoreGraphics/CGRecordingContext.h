#pragma once

#include "CoreGraphics/CGContext.h"

#include <optional>
#include <string>
#include <vector>

namespace CoreGraphics {

// One drawing call as the recording context logged it, with the state in force.
struct CGRecordedCall {
    enum class Kind { clip, fill, stroke, image, mask, text, beginLayer, endLayer };

    Kind kind;
    CGAffineTransform ctm;        // user space to the context's starting space
    CGPath path;                  // clip, fill, stroke
    CGPathFillRule rule{};        // clip, fill
    std::string imageName;        // image, mask: CGImage::name()
    CGSize imagePixels;           // image, mask: the image's width and height in pixels
    CGRect rect;                  // image, mask: where it is drawn, in user space
    CGTextRun text;               // text
    CGPoint point;                // text: the baseline origin, in user space
    CGColor color = CGColor::black(); // fill colour (fill, mask, text) or stroke colour (stroke)
    CGFloat alpha = 1;
    CGFloat lineWidth = 1;        // stroke
    std::optional<CGShadow> shadow; // endLayer: the shadow the layer casts

    // One line for test messages: "fill M 0 0 L 4 0 L 4 4 L 0 4 Z #ff0000ff alpha 1 ctm 1 0 0 1 0 0".
    std::string description() const;
};

// A context that draws nothing and logs every drawing call, for tests to assert on.
class CGRecordingContext final : public CGContext {
public:
    // The scale only tells image lookups which representation to pick.
    explicit CGRecordingContext(CGFloat backingScale = 1)
        : CGContext(backingScale)
    {}

    const std::vector<CGRecordedCall>& calls() const { return log; }

private:
    void renderSave() override {}
    void renderRestore() override {}
    void renderClip(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) override;
    void renderFill(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) override;
    void renderStroke(const CGPath& path, const GraphicsState& state) override;
    void renderImage(const CGImage& image, CGRect rect, const GraphicsState& state) override;
    void renderMask(const CGImage& mask, CGRect rect, const GraphicsState& state) override;
    void renderText(const CGTextRun& run, CGPoint baselineOrigin, const GraphicsState& state) override;
    void renderBeginLayer(const std::optional<CGRect>& bounds) override;
    void renderEndLayer(const GraphicsState& state) override;

    CGRecordedCall& record(CGRecordedCall::Kind kind, const GraphicsState& state, const CGColor& color);
    void recordImage(CGRecordedCall::Kind kind, const CGImage& image, CGRect rect, const GraphicsState& state);

    std::vector<CGRecordedCall> log;
};

} // namespace CoreGraphics
