/*
 * Builds and reads paths held as a flat list of elements, each with up to three points: control
 * points first, the end point last. Lines, curves and closes are dropped unless hasCurrentPoint()
 * is true, so a subpath must begin with move or with a shape that moves first. Arcs, rounded
 * rectangles and ellipses are broken into cubic curves of at most a quarter turn. boundingBox and
 * description read the elements back through pointCount.
 */
#include "CoreGraphics/CGPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace CoreGraphics {

namespace {

constexpr CGFloat quarterTurn = std::numbers::pi / 2;
// Control-point distance, as a fraction of the radius, of the cubic closest to a quarter circle.
constexpr CGFloat quarterCircleKappa = 0.5522847498307936;

// How many leading entries of an element's points it uses; the rest are ignored by every reader
// here.
constexpr int pointCount(CGPathElementType type)
{
    switch (type) {
    case CGPathElementType::moveToPoint:
    case CGPathElementType::addLineToPoint: return 1;
    case CGPathElementType::addQuadCurveToPoint: return 2;
    case CGPathElementType::addCurveToPoint: return 3;
    case CGPathElementType::closeSubpath: return 0;
    }
    return 0;
}

constexpr char letter(CGPathElementType type)
{
    switch (type) {
    case CGPathElementType::moveToPoint: return 'M';
    case CGPathElementType::addLineToPoint: return 'L';
    case CGPathElementType::addQuadCurveToPoint: return 'Q';
    case CGPathElementType::addCurveToPoint: return 'C';
    case CGPathElementType::closeSubpath: return 'Z';
    }
    return '?';
}

CGPoint onCircle(CGPoint center, CGFloat radiusX, CGFloat radiusY, CGFloat angle)
{
    return {center.x + radiusX * std::cos(angle), center.y + radiusY * std::sin(angle)};
}

} // namespace

CGRect CGPath::boundingBox() const
{
    CGRect bounds = CGRect::null();
    // Control points are included, so a curve's box can be larger than the curve itself; an empty
    // path gives the null rectangle.
    for (const CGPathElement& element : pathElements)
        for (int i = 0; i < pointCount(element.type); ++i)
            bounds = bounds.unionWith({element.points[i], {0, 0}});
    return bounds;
}

std::string CGPath::description() const
{
    std::ostringstream text;
    for (const CGPathElement& element : pathElements) {
        // Elements are separated by single spaces, as in "M 0 0 L 10 0 Z".
        if (text.tellp() > 0)
            text << ' ';
        text << letter(element.type);
        for (int i = 0; i < pointCount(element.type); ++i)
            text << ' ' << element.points[i].x << ' ' << element.points[i].y;
    }
    return text.str();
}

void CGMutablePath::move(CGPoint to)
{
    pathElements.push_back({CGPathElementType::moveToPoint, {to}});
}

void CGMutablePath::addLine(CGPoint to)
{
    if (hasCurrentPoint())
        pathElements.push_back({CGPathElementType::addLineToPoint, {to}});
}

void CGMutablePath::addQuadCurve(CGPoint to, CGPoint control)
{
    if (hasCurrentPoint())
        pathElements.push_back({CGPathElementType::addQuadCurveToPoint, {control, to}});
}

void CGMutablePath::addCurve(CGPoint to, CGPoint control1, CGPoint control2)
{
    if (hasCurrentPoint())
        pathElements.push_back({CGPathElementType::addCurveToPoint, {control1, control2, to}});
}

void CGMutablePath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise)
{
    constexpr CGFloat fullTurn = 2 * std::numbers::pi;
    // The sweep is taken in the drawing direction and reduced into [0, 2 pi). Example: start 0,
    // end pi/2, clockwise gives fmod(-pi/2) = -pi/2, then 3 pi / 2, then -3 pi / 2.
    CGFloat sweep = std::fmod(clockwise ? startAngle - endAngle : endAngle - startAngle, fullTurn);
    if (sweep < 0)
        sweep += fullTurn;
    // Different angles a whole number of turns apart draw a full circle; equal angles draw no
    // curve, only the start point.
    if (sweep == 0 && startAngle != endAngle)
        sweep = fullTurn;
    if (clockwise)
        sweep = -sweep;

    const CGPoint start = onCircle(center, radius, radius, startAngle);
    // An arc joins any current subpath with a straight line to its start.
    if (hasCurrentPoint())
        addLine(start);
    else
        move(start);

    // One cubic per quarter turn or less keeps the curve within 0.03 % of the circle.
    const int segments = static_cast<int>(std::ceil(std::abs(sweep) / quarterTurn - 1e-9));
    const CGFloat step = segments > 0 ? sweep / segments : 0;
    // Handle length 4/3 tan(step/4) times the radius: for a quarter turn, tan(pi/8) * 4/3 is about
    // 0.5523, the kappa above. A negative step for clockwise arcs makes the handle negative and so
    // reverses the tangents.
    const CGFloat handle = radius * 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        const CGFloat from = startAngle + step * i;
        const CGFloat to = from + step;
        const CGPoint p0 = onCircle(center, radius, radius, from);
        const CGPoint p3 = onCircle(center, radius, radius, to);
        // Handles lie along the tangent (-sin, cos) at each end, forward from p0 and backward from
        // p3.
        addCurve(p3, {p0.x - handle * std::sin(from), p0.y + handle * std::cos(from)},
                 {p3.x + handle * std::sin(to), p3.y - handle * std::cos(to)});
    }
}

void CGMutablePath::addRect(CGRect rect)
{
    // After standardizing, the rectangle runs counterclockwise in y-up space, from its bottom left
    // corner.
    const CGRect r = rect.standardized();
    move({r.minX(), r.minY()});
    addLine({r.maxX(), r.minY()});
    addLine({r.maxX(), r.maxY()});
    addLine({r.minX(), r.maxY()});
    closeSubpath();
}

void CGMutablePath::addQuarterEllipse(CGPoint center, CGFloat radiusX, CGFloat radiusY, int quadrant)
{
    // Unit directions of the quadrant's start and end, exact so that edges meet the sides exactly.
    static constexpr CGPoint axis[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // Quadrant 0 runs from +x to +y, 1 from +y to -x, 2 from -x to -y, 3 from -y to +x, all
    // counterclockwise.
    const CGPoint from = axis[quadrant % 4];
    const CGPoint to = axis[(quadrant + 1) % 4];
    const CGPoint start{center.x + radiusX * from.x, center.y + radiusY * from.y};
    const CGPoint end{center.x + radiusX * to.x, center.y + radiusY * to.y};
    // The tangent at the start points along the end direction, and at the end against the start.
    addCurve(end, {start.x + quarterCircleKappa * radiusX * to.x, start.y + quarterCircleKappa * radiusY * to.y},
             {end.x + quarterCircleKappa * radiusX * from.x, end.y + quarterCircleKappa * radiusY * from.y});
}

void CGMutablePath::addRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight)
{
    const CGRect r = rect.standardized();
    // Corner radii are limited to half each side: width 10 with cornerWidth 8 gives rx 5. A zero
    // or negative radius falls back to a plain rectangle.
    const CGFloat rx = std::min(cornerWidth, r.width() / 2);
    const CGFloat ry = std::min(cornerHeight, r.height() / 2);
    if (rx <= 0 || ry <= 0) {
        addRect(r);
        return;
    }
    // Starts just past the bottom left corner and goes counterclockwise, so quadrant 3 turns the
    // bottom right corner and each curve begins where the preceding line ended.
    move({r.minX() + rx, r.minY()});
    addLine({r.maxX() - rx, r.minY()});
    addQuarterEllipse({r.maxX() - rx, r.minY() + ry}, rx, ry, 3);
    addLine({r.maxX(), r.maxY() - ry});
    addQuarterEllipse({r.maxX() - rx, r.maxY() - ry}, rx, ry, 0);
    addLine({r.minX() + rx, r.maxY()});
    addQuarterEllipse({r.minX() + rx, r.maxY() - ry}, rx, ry, 1);
    addLine({r.minX(), r.minY() + ry});
    addQuarterEllipse({r.minX() + rx, r.minY() + ry}, rx, ry, 2);
    closeSubpath();
}

void CGMutablePath::addEllipse(CGRect rect)
{
    const CGRect r = rect.standardized();
    const CGPoint center{r.midX(), r.midY()};
    // Starts at the middle of the right side, where quadrant 0 begins.
    move({r.maxX(), r.midY()});
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        addQuarterEllipse(center, r.width() / 2, r.height() / 2, quadrant);
    closeSubpath();
}

void CGMutablePath::addPath(const CGPath& path)
{
    // Elements are appended as they are, moves included, without the current-point check that the
    // other additions make.
    pathElements.insert(pathElements.end(), path.elements().begin(), path.elements().end());
}

void CGMutablePath::closeSubpath()
{
    if (hasCurrentPoint())
        pathElements.push_back({CGPathElementType::closeSubpath});
}

} // namespace CoreGraphics
