#pragma once

#include "CoreGraphics/CGAffineTransform.h"
#include "CoreGraphics/CGColor.h"
#include "CoreGraphics/CGImage.h"
#include "CoreGraphics/CGPath.h"
#include "CoreGraphics/CGTextRun.h"

#include <optional>
#include <vector>

namespace CoreGraphics {

enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };

// A shadow that what is drawn casts: the shape's coverage, moved by the offset, blurred and
// painted in the colour beneath it. Offset and blur are in the context's starting space (points,
// y up), whatever the CTM.
struct CGShadow {
    CGSize offset;
    CGFloat blur = 0; // about twice the blur's standard deviation; 0 gives a hard edge
    CGColor color = CGColor::black();
    friend bool operator==(const CGShadow&, const CGShadow&) = default;
};

// A drawing destination. User space starts in points with the origin at the bottom left and y
// up; the current transform (CTM) maps user space to that starting space. The context keeps the
// graphics state and the current path itself, and hands every drawing call to a short list of
// primitives that each back end implements (bitmap pixels, or a log for tests). Main thread.
class CGContext {
public:
    // Everything a drawing call draws with; saveGState and restoreGState keep a stack of it.
    struct GraphicsState {
        CGAffineTransform ctm;
        CGColor fillColor = CGColor::black();
        CGColor strokeColor = CGColor::black();
        CGFloat lineWidth = 1; // user-space points, scaled by the CTM
        CGLineCap lineCap = CGLineCap::butt;
        CGLineJoin lineJoin = CGLineJoin::miter; // mitred up to 10 times the line width
        CGFloat alpha = 1; // multiplies every fill, stroke, image and text
        std::optional<CGShadow> shadow; // cast by every drawing call, or by a layer as a whole
    };

    virtual ~CGContext() = default;
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    // Device pixels per point at the starting transform: 1 or 2.
    CGFloat backingScale() const { return scale; }

    // State: the clip is saved and restored with the rest; a restore without a save does nothing.
    void saveGState();
    void restoreGState();
    const GraphicsState& state() const { return current; }
    CGAffineTransform ctm() const { return current.ctm; }
    // The transform is applied to user space before the current one.
    void concatenate(const CGAffineTransform& transform);
    void translateBy(CGFloat x, CGFloat y);
    void scaleBy(CGFloat x, CGFloat y);
    void rotate(CGFloat angle);
    void setFillColor(const CGColor& color) { current.fillColor = color; }
    void setStrokeColor(const CGColor& color) { current.strokeColor = color; }
    void setLineWidth(CGFloat width) { current.lineWidth = width; }
    void setLineCap(CGLineCap cap) { current.lineCap = cap; }
    void setLineJoin(CGLineJoin join) { current.lineJoin = join; }
    void setAlpha(CGFloat alpha) { current.alpha = alpha; }
    // None: nothing casts a shadow.
    void setShadow(std::optional<CGShadow> shadow) { current.shadow = std::move(shadow); }

    // What is drawn from here to the matching end goes into a layer of its own, drawn without
    // shadow and at full alpha; at the end the layer is composited as one picture with the alpha
    // and the shadow in force at its beginning. Each begin saves the graphics state and its end
    // restores it.
    void beginTransparencyLayer();
    // The same for drawing that stays within the rectangle (user space): the layer, and the work
    // its shadow costs, are only as big as the rectangle, and what falls outside it is lost. The
    // shadow itself still reaches past it.
    void beginTransparencyLayer(CGRect rect);
    void endTransparencyLayer();

    // The current path, in user space; filling, stroking or clipping with it empties it.
    void beginPath() { currentPath = CGMutablePath(); }
    void addPath(const CGPath& path) { currentPath.addPath(path); }
    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void strokePath();
    // Narrows the clip to the inside of the current path.
    void clip(CGPathFillRule rule = CGPathFillRule::winding);

    // Shapes drawn at once, without touching the current path.
    void fill(CGRect rect);
    void stroke(CGRect rect);
    void fillEllipse(CGRect rect);
    void clip(CGRect rect);

    // The image stretched over the rectangle, its top row at maxY.
    void draw(const CGImage& image, CGRect rect);
    // The fill colour painted through the image's alpha over the rectangle: how template
    // images are tinted.
    void fillMask(const CGImage& mask, CGRect rect);
    // The run in the fill colour, its baseline starting at the point, glyphs upright towards +y
    // of user space.
    void draw(const CGTextRun& run, CGPoint baselineOrigin);

protected:
    explicit CGContext(CGFloat backingScale)
        : scale(backingScale)
    {}

    // The primitives. Points are in user space; the state says how they map and look.
    virtual void renderSave() = 0;
    virtual void renderRestore() = 0;
    virtual void renderClip(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) = 0;
    virtual void renderFill(const CGPath& path, CGPathFillRule rule, const GraphicsState& state) = 0;
    virtual void renderStroke(const CGPath& path, const GraphicsState& state) = 0;
    virtual void renderImage(const CGImage& image, CGRect rect, const GraphicsState& state) = 0;
    virtual void renderMask(const CGImage& mask, CGRect rect, const GraphicsState& state) = 0;
    virtual void renderText(const CGTextRun& run, CGPoint baselineOrigin, const GraphicsState& state) = 0;
    // A transparency layer starts, within the current clip and the bounds (user space, under the
    // current CTM) when there are any.
    virtual void renderBeginLayer(const std::optional<CGRect>& bounds) = 0;
    // The layer is composited with the alpha and shadow of `state`.
    virtual void renderEndLayer(const GraphicsState& state) = 0;

private:
    // Runs a drawing call; with a shadow in force, the call draws into a layer of its own that
    // casts the shadow.
    template <class Draw>
    void shadowed(Draw draw);
    void beginLayer(const std::optional<CGRect>& bounds);

    CGFloat scale;
    GraphicsState current;
    std::vector<GraphicsState> savedStates;
    std::vector<GraphicsState> layerStates; // the state at each open layer's beginning
    CGMutablePath currentPath;
};

} // namespace CoreGraphics
