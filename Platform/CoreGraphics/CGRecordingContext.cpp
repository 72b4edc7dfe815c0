/*
 * Keeps each drawing call that the base context passes down as a CGRecordedCall in a log, and
 * turns a call back into one line of text. Every render override goes through record(), which
 * copies the transform, alpha, line width and a colour from the state; the override then adds the
 * fields of its kind. Nothing is drawn, and save and restore leave no entry.
 */
#include "CoreGraphics/CGRecordingContext.h"

#include <sstream>

namespace CoreGraphics {

namespace {

const char* kindName(CGRecordedCall::Kind kind)
{
    switch (kind) {
    case CGRecordedCall::Kind::clip: return "clip";
    case CGRecordedCall::Kind::fill: return "fill";
    case CGRecordedCall::Kind::stroke: return "stroke";
    case CGRecordedCall::Kind::image: return "image";
    case CGRecordedCall::Kind::mask: return "mask";
    case CGRecordedCall::Kind::text: return "text";
    case CGRecordedCall::Kind::beginLayer: return "beginLayer";
    case CGRecordedCall::Kind::endLayer: return "endLayer";
    }
    // Reached only for a value outside the enumerators, since each of them returns above.
    return "?";
}

} // namespace

std::string CGRecordedCall::description() const
{
    std::ostringstream line;
    line << kindName(kind) << ' ';
    switch (kind) {
    case Kind::clip:
    case Kind::fill:
    case Kind::stroke: line << path.description(); break;
    case Kind::image:
    case Kind::mask:
        line << '"' << imageName << "\" " << imagePixels.width << 'x' << imagePixels.height << " in " << rect.minX() << ' '
             << rect.minY() << ' ' << rect.width() << ' ' << rect.height();
        break;
    case Kind::text:
        line << '"' << text.text << "\" " << text.fontFamily << ' ' << text.fontWeight << ' ' << text.fontSize << " at " << point.x
             << ' ' << point.y;
        break;
    case Kind::beginLayer:
        // Returns at once, so a layer's start shows no colour, alpha or transform in its line.
        return "beginLayer";
    case Kind::endLayer:
        if (shadow)
            line << "shadow " << shadow->offset.width << ' ' << shadow->offset.height << " blur " << shadow->blur << ' '
                 << shadow->color.description() << ' ';
        // Skips the colour and transform below; std::to_string prints six decimals, so full
        // opacity reads "alpha 1.000000" here, unlike the stream's "alpha 1".
        return line.str() + "alpha " + std::to_string(alpha);
    }
    // Fill, stroke, mask and text show their colour; a clip and an image record one but leave it
    // out.
    if (kind != Kind::clip && kind != Kind::image)
        line << ' ' << color.description();
    if (kind == Kind::stroke)
        line << " width " << lineWidth;
    line << " alpha " << alpha << " ctm " << ctm.a << ' ' << ctm.b << ' ' << ctm.c << ' ' << ctm.d << ' ' << ctm.tx << ' ' << ctm.ty;
    return line.str();
}

CGRecordedCall& CGRecordingContext::record(CGRecordedCall::Kind kind, const GraphicsState& state, const CGColor& color)
{
    // The returned reference points into the log and stays valid only until the next call is
    // appended, so each caller fills in its fields before returning.
    CGRecordedCall& call = log.emplace_back();
    call.kind = kind;
    call.ctm = state.ctm;
    call.color = color;
    call.alpha = state.alpha;
    call.lineWidth = state.lineWidth;
    return call;
}

void CGRecordingContext::renderClip(const CGPath& path, CGPathFillRule rule, const GraphicsState& state)
{
    // A clip stores the fill colour only because record() takes one; the description leaves it
    // out.
    CGRecordedCall& call = record(CGRecordedCall::Kind::clip, state, state.fillColor);
    call.path = path;
    call.rule = rule;
}

void CGRecordingContext::renderFill(const CGPath& path, CGPathFillRule rule, const GraphicsState& state)
{
    CGRecordedCall& call = record(CGRecordedCall::Kind::fill, state, state.fillColor);
    call.path = path;
    call.rule = rule;
}

void CGRecordingContext::renderStroke(const CGPath& path, const GraphicsState& state)
{
    // Stroke is the one kind that records the stroke colour rather than the fill colour.
    record(CGRecordedCall::Kind::stroke, state, state.strokeColor).path = path;
}

void CGRecordingContext::recordImage(CGRecordedCall::Kind kind, const CGImage& image, CGRect rect, const GraphicsState& state)
{
    CGRecordedCall& call = record(kind, state, state.fillColor);
    call.imageName = image.name();
    call.imagePixels = {double(image.width()), double(image.height())};
    call.rect = rect;
}

void CGRecordingContext::renderImage(const CGImage& image, CGRect rect, const GraphicsState& state)
{
    recordImage(CGRecordedCall::Kind::image, image, rect, state);
}

void CGRecordingContext::renderMask(const CGImage& mask, CGRect rect, const GraphicsState& state)
{
    recordImage(CGRecordedCall::Kind::mask, mask, rect, state);
}

void CGRecordingContext::renderText(const CGTextRun& run, CGPoint baselineOrigin, const GraphicsState& state)
{
    CGRecordedCall& call = record(CGRecordedCall::Kind::text, state, state.fillColor);
    call.text = run;
    call.point = baselineOrigin;
}

// No state is passed here, so the context's current one supplies the transform and alpha; the
// bounds are not recorded.
void CGRecordingContext::renderBeginLayer(const std::optional<CGRect>&) { record(CGRecordedCall::Kind::beginLayer, state(), state().fillColor); }

void CGRecordingContext::renderEndLayer(const GraphicsState& state)
{
    // The shadow is copied from the state as it stands when the layer ends.
    record(CGRecordedCall::Kind::endLayer, state, state.fillColor).shadow = state.shadow;
}

} // namespace CoreGraphics
