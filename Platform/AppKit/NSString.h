#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSLineBreakMode.h"

#include "CoreGraphics/CGRect.h"
#include "CoreGraphics/CGTextLine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace AppKit {

// How a line of text sits in the rectangle it is drawn into.
enum class NSTextAlignment { left, right, center, justified, natural };

// How text is laid out across its rectangle: aligned (natural is left here), and cut where it
// does not fit. Lines are single here: wrapping modes clip.
struct NSParagraphStyle {
    NSTextAlignment alignment = NSTextAlignment::natural;
    NSLineBreakMode lineBreakMode = NSLineBreakMode::byWordWrapping;
    bool allowsDefaultTighteningForTruncation = false;
};

// How a string is drawn: without a font, the 12-point system font; without a colour, black;
// without a paragraph style, the default one.
struct NSStringAttributes {
    std::shared_ptr<NSFont> font;
    std::shared_ptr<NSColor> foregroundColor;
    std::shared_ptr<NSParagraphStyle> paragraphStyle = nullptr;
};

// A line of text that measures and draws itself.
class NSString {
public:
    NSString(std::string text)
        : text(std::move(text))
    {}

    // The number of UTF-16 code units.
    std::size_t length() const;
    // The advance width, and the font's line height (ascender minus descender).
    CoreGraphics::CGSize size(const NSStringAttributes& attributes) const;
    // The line laid out as draw lays it out, for finding offsets and positions on it.
    CoreGraphics::CGTextLine line(const NSStringAttributes& attributes) const;
    // The text in lines no wider than the width: the whole text when it fits, else broken at
    // its spaces, a word wider than the width on a line of its own.
    std::vector<std::string> wrappedLines(CoreGraphics::CGFloat width, const NSStringAttributes& attributes) const;
    // Draws into the current graphics context with the point at the corner of the text's box
    // that lies at the start of the line and at minimum y: the top left in a flipped context,
    // the bottom left otherwise. Main thread.
    void draw(CoreGraphics::CGPoint point, const NSStringAttributes& attributes) const;

    // Draws the line into the rectangle: from its top, aligned and truncated by the paragraph
    // style, clipped to the rectangle. Main thread.
    void drawInRect(CoreGraphics::CGRect rect, const NSStringAttributes& attributes) const;

    const std::string& string() const { return text; }

private:
    std::string text;
};

// A string with the attributes it is drawn with: one run, or several on one line.
struct NSAttributedString {
    std::string string;
    NSStringAttributes attributes;
    // Runs that follow on the same line, each with its own attributes; the first run's paragraph
    // style lays the whole line out. Empty for a string of one run.
    std::vector<NSAttributedString> followingRuns = {};

    // Adds the run (and those that follow it) at the end of the line.
    void append(const NSAttributedString& run);
    // The text of every run, in order.
    std::string wholeString() const;
    // The line's width and the tallest run's line height.
    CoreGraphics::CGSize size() const;
    // Draws the line into the rectangle as NSString does, each run in its own attributes; a line
    // too wide is cut as the first run's paragraph style says, in the run where it no longer fits.
    void drawInRect(CoreGraphics::CGRect rect) const;
};

} // namespace AppKit
