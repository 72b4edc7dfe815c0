#pragma once

#include "CoreGraphics/CGImage.h"
#include "CoreGraphics/CGRect.h"

#include "AppKit/NSEdgeInsets.h"

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Componentwise sum and difference of two points.
constexpr CGPoint operator+(CGPoint a, CGPoint b) { return {a.x + b.x, a.y + b.y}; }
constexpr CGPoint operator-(CGPoint a, CGPoint b) { return {a.x - b.x, a.y - b.y}; }
constexpr CGPoint& operator+=(CGPoint& a, CGPoint b) { return a = a + b; }
constexpr CGPoint& operator-=(CGPoint& a, CGPoint b) { return a = a - b; }

// x and y chosen separately.
CGPoint min(CGPoint a, CGPoint b);
CGPoint max(CGPoint a, CGPoint b);

// (midX, midY) and (maxX, maxY).
CGPoint midPoint(const CGRect& rect);
CGPoint maxPoint(const CGRect& rect);

// True when neither the width nor the height is 0.
bool hasNonZeroSize(const CGRect& rect);
bool isNonZero(CGSize size);

// The size less the insets on each side.
CGSize inset(CGSize size, const AppKit::NSEdgeInsets& insets);

// The image's width and height in pixels.
CGSize size(const CoreGraphics::CGImage& image);

} // namespace Lintel
