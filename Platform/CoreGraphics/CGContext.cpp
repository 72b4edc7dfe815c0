#include "CoreGraphics/CGContext.h"

namespace CoreGraphics {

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

void CGContext::concatenate(const CGAffineTransform& transform) { current.ctm = transform.concatenating(current.ctm); }

void CGContext::translateBy(CGFloat x, CGFloat y) { current.ctm = current.ctm.translatedBy(x, y); }

void CGContext::scaleBy(CGFloat x, CGFloat y) { current.ctm = current.ctm.scaledBy(x, y); }

void CGContext::rotate(CGFloat angle) { current.ctm = current.ctm.rotated(angle); }

void CGContext::fillPath(CGPathFillRule rule)
{
    if (!currentPath.isEmpty())
        renderFill(currentPath, rule, current);
    beginPath();
}

void CGContext::strokePath()
{
    if (!currentPath.isEmpty())
        renderStroke(currentPath, current);
    beginPath();
}

void CGContext::clip(CGPathFillRule rule)
{
    renderClip(currentPath, rule, current);
    beginPath();
}

void CGContext::fill(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addRect(rect);
    renderFill(path, CGPathFillRule::winding, current);
}

void CGContext::stroke(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addRect(rect);
    renderStroke(path, current);
}

void CGContext::fillEllipse(CGRect rect)
{
    if (rect.isNull())
        return;
    CGMutablePath path;
    path.addEllipse(rect);
    renderFill(path, CGPathFillRule::winding, current);
}

void CGContext::clip(CGRect rect)
{
    CGMutablePath path;
    path.addRect(rect.isNull() ? CGRect::zero() : rect);
    renderClip(path, CGPathFillRule::winding, current);
}

void CGContext::draw(const CGImage& image, CGRect rect)
{
    if (!rect.isEmpty())
        renderImage(image, rect.standardized(), current);
}

void CGContext::fillMask(const CGImage& mask, CGRect rect)
{
    if (!rect.isEmpty())
        renderMask(mask, rect.standardized(), current);
}

void CGContext::draw(const CGTextRun& run, CGPoint baselineOrigin)
{
    if (!run.text.empty())
        renderText(run, baselineOrigin, current);
}

} // namespace CoreGraphics
