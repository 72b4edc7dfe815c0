#include "CoreGraphics/CGBitmapContext.h"

#include "CoreGraphics/detail/ImageSurface.h"
#include "CoreGraphics/detail/PangoText.h"
#include "CoreGraphics/detail/TextOutlines.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace CoreGraphics {

namespace {

cairo_line_cap_t cairoCap(CGLineCap cap)
{
    switch (cap) {
    case CGLineCap::butt: return CAIRO_LINE_CAP_BUTT;
    case CGLineCap::round: return CAIRO_LINE_CAP_ROUND;
    case CGLineCap::square: return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(CGLineJoin join)
{
    switch (join) {
    case CGLineJoin::miter: return CAIRO_LINE_JOIN_MITER;
    case CGLineJoin::round: return CAIRO_LINE_JOIN_ROUND;
    case CGLineJoin::bevel: return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_MITER;
}

cairo_fill_rule_t cairoRule(CGPathFillRule rule)
{
    return rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

void setSource(cairo_t* cr, const CGColor& color, CGFloat alpha)
{
    const auto& [red, green, blue, colorAlpha] = color.components();
    cairo_set_source_rgba(cr, red, green, blue, colorAlpha * alpha);
}

// The radius of the box blurAlpha passes three times each way for the standard deviation, in
// pixels: three boxes of width w give a variance of 3 (w^2 - 1) / 12.
int blurRadius(double deviation)
{
    return std::max(0, static_cast<int>(std::lround((std::sqrt(4 * deviation * deviation + 1) - 1) / 2)));
}

// Blurs an 8-bit alpha image in place: three passes of a box blur each way, together close to a
// Gaussian of the standard deviation, in pixels.
void blurAlpha(unsigned char* pixels, int width, int height, int stride, double deviation)
{
    const int radius = blurRadius(deviation);
    if (radius == 0)
        return;
    const int span = 2 * radius + 1;
    std::vector<int> line(static_cast<std::size_t>(std::max(width, height)));
    const auto blurLine = [&](unsigned char* first, int count, int step) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < count; ++i)
                line[static_cast<std::size_t>(i)] = first[i * step];
            int sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < count) ? line[static_cast<std::size_t>(i)] : 0;
            for (int i = 0; i < count; ++i) {
                first[i * step] = static_cast<unsigned char>((sum + span / 2) / span);
                const int entering = i + radius + 1;
                const int leaving = i - radius;
                sum += (entering < count ? line[static_cast<std::size_t>(entering)] : 0) -
                       (leaving >= 0 ? line[static_cast<std::size_t>(leaving)] : 0);
            }
        }
    };
    for (int y = 0; y < height; ++y)
        blurLine(pixels + static_cast<std::ptrdiff_t>(y) * stride, width, 1);
    for (int x = 0; x < width; ++x)
        blurLine(pixels + x, height, stride);
}

// The device pixels a layer's content may cover: left, top, right and bottom.
struct Extents {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Paints the shadow that the layer's coverage (within `content`, device pixels) casts, at
// `scale` pixels per point.
void paintShadow(cairo_t* cr, cairo_pattern_t* layer, const Extents& content, const CGShadow& shadow, CGFloat alpha, double scale)
{
    // Only the content and as far as the blur spreads it (a box's radius, three times) is worked
    // on: the blur is zero beyond.
    const double deviation = shadow.blur * scale / 2;
    const double dx = shadow.offset.width * scale;
    const double dy = -shadow.offset.height * scale; // device space runs down
    const int reach = 3 * blurRadius(deviation);
    const int x0 = static_cast<int>(std::floor(content.left)) - reach;
    const int y0 = static_cast<int>(std::floor(content.top)) - reach;
    const int x1 = static_cast<int>(std::ceil(content.right)) + reach;
    const int y1 = static_cast<int>(std::ceil(content.bottom)) + reach;
    if (content.right <= content.left || content.bottom <= content.top)
        return;

    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
    cairo_t* painter = cairo_create(coverage);
    cairo_translate(painter, -x0, -y0);
    cairo_set_source(painter, layer);
    cairo_paint(painter);
    cairo_destroy(painter);
    cairo_surface_flush(coverage);
    blurAlpha(cairo_image_surface_get_data(coverage), x1 - x0, y1 - y0, cairo_image_surface_get_stride(coverage), deviation);
    cairo_surface_mark_dirty(coverage);

    setSource(cr, shadow.color, alpha);
    cairo_mask_surface(cr, coverage, x0 + dx, y0 + dy);
    cairo_surface_destroy(coverage);
}

} // namespace

// Released in the order Cairo needs: the drawing state before the surface it draws on.
struct CGBitmapContext::Canvas {
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
        , cr(cairo_create(surface))
    {}
    ~Canvas()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_surface_t* const surface;
    cairo_t* const cr;
};

CGBitmapContext::CGBitmapContext(CGSize size, CGFloat scale)
    : CGContext(scale)
    , canvas(std::make_unique<Canvas>(static_cast<int>(std::ceil(size.width * scale)), static_cast<int>(std::ceil(size.height * scale))))
{}

CGBitmapContext::~CGBitmapContext() = default;

int CGBitmapContext::pixelsWide() const { return cairo_image_surface_get_width(canvas->surface); }

int CGBitmapContext::pixelsHigh() const { return cairo_image_surface_get_height(canvas->surface); }

const unsigned char* CGBitmapContext::data() const
{
    cairo_surface_flush(canvas->surface);
    return cairo_image_surface_get_data(canvas->surface);
}

int CGBitmapContext::bytesPerRow() const { return cairo_image_surface_get_stride(canvas->surface); }

CGBitmapContext::Pixel CGBitmapContext::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pixelsWide() || y >= pixelsHigh())
        return {0, 0, 0, 0};
    cairo_surface_flush(canvas->surface);
    const unsigned char* row = cairo_image_surface_get_data(canvas->surface) + y * cairo_image_surface_get_stride(canvas->surface);
    std::uint32_t argb;
    std::memcpy(&argb, row + 4 * x, sizeof argb);
    const auto alpha = static_cast<std::uint8_t>(argb >> 24);
    const auto unpremultiply = [alpha](std::uint32_t component) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : (component * 255 + alpha / 2) / alpha);
    };
    return {unpremultiply((argb >> 16) & 0xFF), unpremultiply((argb >> 8) & 0xFF), unpremultiply(argb & 0xFF), alpha};
}

std::shared_ptr<CGImage> CGBitmapContext::makeImage(const std::string& name) const
{
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide(), pixelsHigh());
    cairo_t* copier = cairo_create(copy);
    cairo_set_source_surface(copier, canvas->surface, 0, 0);
    cairo_set_operator(copier, CAIRO_OPERATOR_SOURCE);
    cairo_paint(copier);
    cairo_destroy(copier);
    return std::make_shared<CGImage>(std::make_unique<detail::ImageSurface>(copy), name);
}

bool CGBitmapContext::writePNG(const std::string& path) const
{
    return cairo_surface_write_to_png(canvas->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool CGBitmapContext::applyTransform(const CGAffineTransform& ctm)
{
    const cairo_matrix_t user{ctm.a, ctm.b, ctm.c, ctm.d, ctm.tx, ctm.ty};
    cairo_matrix_t device;
    cairo_matrix_init(&device, backingScale(), 0, 0, -backingScale(), 0, pixelsHigh());
    cairo_matrix_t combined;
    cairo_matrix_multiply(&combined, &user, &device);
    // Cairo stops drawing for good after a singular matrix, so such a call is dropped here.
    cairo_matrix_t inverse = combined;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_set_matrix(canvas->cr, &combined);
    return true;
}

void CGBitmapContext::replay(const CGPath& path)
{
    // Points go to Cairo in device pixels, limited to a range its fixed-point numbers hold, so
    // that a huge shape (an infinite rectangle, say) still covers the whole bitmap.
    static constexpr double limit = 4e6;
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas->cr, &matrix);
    const auto device = [&matrix](CGPoint point) {
        double x = point.x;
        double y = point.y;
        cairo_matrix_transform_point(&matrix, &x, &y);
        return std::pair{std::clamp(x, -limit, limit), std::clamp(y, -limit, limit)};
    };

    cairo_identity_matrix(canvas->cr);
    cairo_new_path(canvas->cr);
    CGPoint last;
    CGPoint subpathStart;
    for (const CGPathElement& element : path.elements()) {
        const auto& p = element.points;
        switch (element.type) {
        case CGPathElementType::moveToPoint: {
            const auto [x, y] = device(p[0]);
            cairo_move_to(canvas->cr, x, y);
            last = subpathStart = p[0];
            break;
        }
        case CGPathElementType::addLineToPoint: {
            const auto [x, y] = device(p[0]);
            cairo_line_to(canvas->cr, x, y);
            last = p[0];
            break;
        }
        case CGPathElementType::addQuadCurveToPoint:
        case CGPathElementType::addCurveToPoint: {
            // A quadratic curve is the cubic with its control point two thirds of the way
            // from each end.
            const bool quad = element.type == CGPathElementType::addQuadCurveToPoint;
            const CGPoint end = quad ? p[1] : p[2];
            const CGPoint c1 = quad ? CGPoint{last.x + 2.0 / 3 * (p[0].x - last.x), last.y + 2.0 / 3 * (p[0].y - last.y)} : p[0];
            const CGPoint c2 = quad ? CGPoint{end.x + 2.0 / 3 * (p[0].x - end.x), end.y + 2.0 / 3 * (p[0].y - end.y)} : p[1];
            const auto [x1, y1] = device(c1);
            const auto [x2, y2] = device(c2);
            const auto [x3, y3] = device(end);
            cairo_curve_to(canvas->cr, x1, y1, x2, y2, x3, y3);
            last = end;
            break;
        }
        case CGPathElementType::closeSubpath:
            cairo_close_path(canvas->cr);
            last = subpathStart;
            break;
        }
    }
    cairo_set_matrix(canvas->cr, &matrix);
}

void CGBitmapContext::renderSave() { cairo_save(canvas->cr); }

void CGBitmapContext::renderRestore() { cairo_restore(canvas->cr); }

void CGBitmapContext::renderClip(const CGPath& path, CGPathFillRule rule, const GraphicsState& state)
{
    if (applyTransform(state.ctm)) {
        replay(path);
    } else {
        cairo_identity_matrix(canvas->cr);
        cairo_new_path(canvas->cr);
        cairo_rectangle(canvas->cr, 0, 0, 0, 0);
    }
    cairo_set_fill_rule(canvas->cr, cairoRule(rule));
    cairo_clip(canvas->cr);
}

void CGBitmapContext::renderFill(const CGPath& path, CGPathFillRule rule, const GraphicsState& state)
{
    if (!applyTransform(state.ctm))
        return;
    replay(path);
    cairo_set_fill_rule(canvas->cr, cairoRule(rule));
    setSource(canvas->cr, state.fillColor, state.alpha);
    cairo_fill(canvas->cr);
}

void CGBitmapContext::renderStroke(const CGPath& path, const GraphicsState& state)
{
    if (!applyTransform(state.ctm))
        return;
    replay(path);
    cairo_set_line_width(canvas->cr, state.lineWidth);
    cairo_set_line_cap(canvas->cr, cairoCap(state.lineCap));
    cairo_set_line_join(canvas->cr, cairoJoin(state.lineJoin));
    setSource(canvas->cr, state.strokeColor, state.alpha);
    cairo_stroke(canvas->cr);
}

void CGBitmapContext::paintImage(const CGImage& image, CGRect rect, const GraphicsState& state, bool asMask)
{
    if (!applyTransform(state.ctm))
        return;
    cairo_save(canvas->cr);
    cairo_translate(canvas->cr, rect.minX(), rect.maxY());
    cairo_scale(canvas->cr, rect.width() / image.width(), -rect.height() / image.height());
    cairo_matrix_t toDevice;
    cairo_get_matrix(canvas->cr, &toDevice);
    const double shrink = std::min(std::hypot(toDevice.xx, toDevice.yx), std::hypot(toDevice.xy, toDevice.yy));
    cairo_new_path(canvas->cr);
    cairo_rectangle(canvas->cr, 0, 0, image.width(), image.height());
    cairo_clip(canvas->cr);
    // Padding repeats the edge pixels, so that scaled edges stay as sharp as the clip.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image.surface().handle);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // Bilinear sampling is plenty at one device pixel per image pixel or more, and many times
    // faster than the box filter that shrinking needs to keep its detail from aliasing.
    cairo_pattern_set_filter(pattern, shrink < 0.75 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    if (asMask) {
        setSource(canvas->cr, state.fillColor, state.alpha);
        cairo_mask(canvas->cr, pattern);
    } else {
        cairo_set_source(canvas->cr, pattern);
        cairo_paint_with_alpha(canvas->cr, state.alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(canvas->cr);
}

void CGBitmapContext::renderImage(const CGImage& image, CGRect rect, const GraphicsState& state)
{
    paintImage(image, rect, state, false);
}

void CGBitmapContext::renderMask(const CGImage& mask, CGRect rect, const GraphicsState& state)
{
    paintImage(mask, rect, state, true);
}

void CGBitmapContext::renderText(const CGTextRun& run, CGPoint baselineOrigin, const GraphicsState& state)
{
    if (!applyTransform(state.ctm))
        return;
    // Pango lays out with y down; flipping about the baseline keeps the glyphs upright in user space.
    cairo_translate(canvas->cr, baselineOrigin.x, baselineOrigin.y);
    cairo_scale(canvas->cr, 1, -1);
    setSource(canvas->cr, state.fillColor, state.alpha);
    // Cairo puts each glyph image at a whole pixel on its own, which spaces the letters of a word
    // unevenly where a pixel is a point: there the outlines are filled where they lie. From 2x the
    // error is half a point at most, and glyph images draw several times faster.
    double pixelX = 1;
    double pixelY = 0;
    cairo_user_to_device_distance(canvas->cr, &pixelX, &pixelY);
    if (std::hypot(pixelX, pixelY) < 2) {
        detail::fillTextOutlines(canvas->cr, run);
        return;
    }
    PangoLayout* layout = detail::makeLayout(run);
    cairo_move_to(canvas->cr, 0, -static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_show_layout(canvas->cr, layout);
    g_object_unref(layout);
}

void CGBitmapContext::renderBeginLayer(const std::optional<CGRect>& bounds)
{
    cairo_save(canvas->cr);
    if (bounds) {
        // Narrowed while the layer is drawn only: its shadow reaches past the bounds.
        cairo_save(canvas->cr);
        cairo_new_path(canvas->cr);
        if (applyTransform(state().ctm))
            cairo_rectangle(canvas->cr, bounds->minX(), bounds->minY(), bounds->width(), bounds->height());
        cairo_identity_matrix(canvas->cr);
        cairo_clip(canvas->cr);
    }
    boundedLayers.push_back(bounds.has_value());
    cairo_identity_matrix(canvas->cr);
    cairo_push_group(canvas->cr);
}

void CGBitmapContext::renderEndLayer(const GraphicsState& state)
{
    cairo_pattern_t* layer = cairo_pop_group(canvas->cr);
    // What the layer holds lies within the clip it was drawn in.
    Extents content;
    cairo_clip_extents(canvas->cr, &content.left, &content.top, &content.right, &content.bottom);
    if (boundedLayers.back()) {
        cairo_restore(canvas->cr);
        cairo_identity_matrix(canvas->cr);
    }
    boundedLayers.pop_back();
    if (state.shadow)
        paintShadow(canvas->cr, layer, content, *state.shadow, state.alpha, backingScale());
    cairo_set_source(canvas->cr, layer);
    cairo_paint_with_alpha(canvas->cr, state.alpha);
    cairo_pattern_destroy(layer);
    cairo_restore(canvas->cr);
}

} // namespace CoreGraphics
