/*
 * Keeps the graphics state, the current path and two stacks, and turns each public drawing call
 * into the back end's render primitives. State setters only change `current`; drawing calls skip
 * empty input and run through shadowed, which wraps the call in its own layer whenever a shadow is
 * set. beginLayer pushes onto both savedStates and layerStates, and endTransparencyLayer pops
 * both, so layers must nest properly with saveGState and restoreGState.
 */
#include "CoreGraphics/CGContext.h"

namespace CoreGraphics {

// The inner draw gets a copy with no shadow and alpha 1, so the shape goes into the layer opaque;
// renderEndLayer(current) then applies the real alpha and shadow once to the whole result. No
// graphics state is pushed here, only the back end's layer.
template <class Draw>
void CGContext::shadowed(Draw draw)
{
    if (!current.shadow) {
        draw(current);
        return;
    }
    GraphicsState inside = current;
    inside.shadow.reset();
    inside.alpha = 1;
    renderBeginLayer(std::nullopt);
    draw(inside);
    renderEndLayer(current);
}

void CGContext::beginTransparencyLayer() { beginLayer(std::nullopt); }

void CGContext::beginTransparencyLayer(CGRect rect) { beginLayer(rect); }

void CGContext::beginLayer(const std::optional<CGRect>& bounds)
{
    // Saving first lets the restoreGState in endTransparencyLayer bring back the shadow and alpha
    // that the next two lines clear inside the layer.
    saveGState();
    layerStates.push_back(current);
    current.shadow.reset();
    current.alpha = 1;
    renderBeginLayer(bounds);
}

void CGContext::endTransparencyLayer()
{
    // An end without a begin does nothing, and restoreGState is not called either.
    if (layerStates.empty())
        return;
    // The layer is composited with the state from its beginning, before restoreGState replaces
    // `current`.
    renderEndLayer(layerStates.back());
    layerStates.pop_back();
    restoreGState();
}

void CGContext::saveGState()
{
    savedStates.push_back(current);
    renderSave();
}

void CGContext::restoreGState()
{
    if (savedStates.empty())
        return;
    current = savedStates.back();
    savedStates.pop_back();
    renderRestore();
}

// The new transform maps user space first and the old CTM second: after translateBy(10, 0), user
// point (0, 0) lands where (10, 0) used to.
void CGContext::concatenate(const CGAffineTransform& transform) { current.ctm = transform.concatenating(current.ctm); }

void CGContext::translateBy(CGFloat x, CGFloat y) { current.ctm = current.ctm.translatedBy(x, y); }

void CGContext::scaleBy(CGFloat x, CGFloat y) { current.ctm = current.ctm.scaledBy(x, y); }

void CGContext::rotate(CGFloat angle) { current.ctm = current.ctm.rotated(angle); }

void CGContext::fillPath(CGPathFillRule rule)
{
    if (!currentPath.isEmpty())
        shadowed([&](const GraphicsState& state) { renderFill(currentPath, rule, state); });
    // The path is emptied even when nothing was drawn.
    beginPath();
}

void CGContext::strokePath()
{
    if (!currentPath.isEmpty())
        shadowed([&](const GraphicsState& state) { renderStroke(currentPath, state); });
    beginPath();
}

void CGContext::clip(CGPathFillRule rule)
{
    // Unlike filling, clipping passes an empty path on to the back end as well, and is never
    // shadowed.
    renderClip(currentPath, rule, current);
    beginPath();
}

void CGContext::fill(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addRect(rect);
    shadowed([&](const GraphicsState& state) { renderFill(path, CGPathFillRule::winding, state); });
}

void CGContext::stroke(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addRect(rect);
    shadowed([&](const GraphicsState& state) { renderStroke(path, state); });
}

void CGContext::fillEllipse(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addEllipse(rect);
    shadowed([&](const GraphicsState& state) { renderFill(path, CGPathFillRule::winding, state); });
}

void CGContext::clip(CGRect rect)
{
    CGMutablePath path;
    // A null rectangle is not skipped as in fill: it becomes the zero rectangle, so the clip is
    // still narrowed.
    path.addRect(rect.isNull() ? CGRect::zero() : rect);
    renderClip(path, CGPathFillRule::winding, current);
}

void CGContext::draw(const CGImage& image, CGRect rect)
{
    // isEmpty also rejects zero width or height; standardizing hands the back end a positive size,
    // so a negative size does not mirror the image.
    if (!rect.isEmpty())
        shadowed([&](const GraphicsState& state) { renderImage(image, rect.standardized(), state); });
}

void CGContext::fillMask(const CGImage& mask, CGRect rect)
{
    if (!rect.isEmpty())
        shadowed([&](const GraphicsState& state) { renderMask(mask, rect.standardized(), state); });
}

void CGContext::draw(const CGTextRun& run, CGPoint baselineOrigin)
{
    if (!run.text.empty())
        shadowed([&](const GraphicsState& state) { renderText(run, baselineOrigin, state); });
}

} // namespace CoreGraphics
