#pragma once

#include "CoreGraphics/CGRect.h"

#include <array>
#include <string>
#include <vector>

namespace CoreGraphics {

enum class CGPathElementType { moveToPoint, addLineToPoint, addQuadCurveToPoint, addCurveToPoint, closeSubpath };

// One step of a path. Curves list their control points first and their end point last; a move or
// a line uses points[0]; a close uses none.
struct CGPathElement {
    CGPathElementType type;
    std::array<CGPoint, 3> points{};

    friend bool operator==(const CGPathElement&, const CGPathElement&) = default;
};

// Which points a filled or clipping path covers where its outline crosses itself.
enum class CGPathFillRule { winding, evenOdd };

// An outline made of lines and Bezier curves; arcs, ellipses and rounded corners are stored as
// cubic curves. Read-only; CGMutablePath builds one.
class CGPath {
public:
    bool isEmpty() const { return pathElements.empty(); }
    // The smallest rectangle holding every point, control points included; null when empty.
    CGRect boundingBox() const;
    const std::vector<CGPathElement>& elements() const { return pathElements; }
    // The elements as text for logs and test messages: "M 0 0 L 10 0 Q 1 2 3 4 C 1 2 3 4 5 6 Z".
    std::string description() const;

    friend bool operator==(const CGPath&, const CGPath&) = default;

protected:
    std::vector<CGPathElement> pathElements;
};

class CGMutablePath : public CGPath {
public:
    // Starts a new subpath.
    void move(CGPoint to);
    // Without a current point, a line or curve does nothing.
    void addLine(CGPoint to);
    void addQuadCurve(CGPoint to, CGPoint control);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    // A circular arc around the centre, angles in radians from the +x axis towards +y. With
    // clockwise false the angle increases from start to end, with true it decreases; either way
    // it turns at most once around. It is joined to the current point by a line, or starts a
    // subpath when there is none.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    // A closed subpath: (minX, minY), (maxX, minY), (maxX, maxY), (minX, maxY).
    void addRect(CGRect rect);
    // A closed rectangle with elliptical corners; corner sizes beyond half the side are limited
    // to it, and a corner of no size gives a plain rectangle.
    void addRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight);
    // A closed ellipse filling the rectangle, starting at (maxX, midY).
    void addEllipse(CGRect rect);
    void addPath(const CGPath& path);
    void closeSubpath();

private:
    bool hasCurrentPoint() const { return !pathElements.empty(); }
    // A quarter of the ellipse around the centre, from quadrant * 90 degrees on, as one cubic.
    void addQuarterEllipse(CGPoint center, CGFloat radiusX, CGFloat radiusY, int quadrant);
};

} // namespace CoreGraphics
