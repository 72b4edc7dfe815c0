/*
 * Measures and draws single lines of text, each through its font's laid-out run. NSString::draw
 * places one line at a point in the current graphics context. drawInRect builds on draw, adding
 * the paragraph style's alignment and truncation and clipping to the rectangle. The truncated
 * helper finds, by halving, the longest cut with an ellipsis that fits a width. NSAttributedString
 * keeps its first run's text and attributes plus a flat list of following runs, and draws them one
 * after another along one line. Drawing needs a current NSGraphicsContext and does nothing without
 * one.
 */
#include "AppKit/NSString.h"

#include "AppKit/NSGraphicsContext.h"

#include "CoreGraphics/TextBoundaries.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace AppKit {

namespace {

std::shared_ptr<NSFont> fontOf(const NSStringAttributes& attributes)
{
    // The font is chosen again on each call; a string with no font always measures and draws in
    // the 12-point system font.
    return attributes.font ? attributes.font : NSFont::systemFont(12);
}

} // namespace

std::size_t NSString::length() const
{
    // Every code point but the continuation bytes starts a unit; those beyond the basic plane
    // (four-byte sequences) take two.
    std::size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and add nothing. Lead bytes from
        // 0xF0 up count two, as a surrogate pair. For example, "a", "é" (C3 A9) and "😀" (F0 9F 98
        // 80) give 1 + 1 + 2 = 4.
        if ((value & 0xC0) != 0x80)
            units += value >= 0xF0 ? 2 : 1;
    }
    return units;
}

CoreGraphics::CGSize NSString::size(const NSStringAttributes& attributes) const
{
    const CoreGraphics::CGTextMetrics metrics = CoreGraphics::measure(fontOf(attributes)->run(text));
    // The width is the run's advance; the height adds the measured ascent and descent.
    return {metrics.width, metrics.ascent + metrics.descent};
}

CoreGraphics::CGTextLine NSString::line(const NSStringAttributes& attributes) const
{
    return CoreGraphics::CGTextLine(fontOf(attributes)->run(text));
}

std::vector<std::string> NSString::wrappedLines(CoreGraphics::CGFloat width, const NSStringAttributes& attributes) const
{
    // A text that fits comes back unchanged as one line, with any repeated spaces or newlines it
    // holds.
    if (size(attributes).width <= width)
        return {text};
    std::vector<std::string> lines;
    // Words are read by splitting on whitespace, so runs of spaces, tabs and newlines become
    // single spaces in the lines returned.
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word starts a new line only when the line already holds something. Suppose "aa bb"
        // fits but "aa bb cc" does not: "aa bb" is pushed and "cc" begins the next line. A word
        // wider than the width lands on an empty line and stays there alone.
        if (!line.empty() && NSString(longer).size(attributes).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // Pushes the last line being built; an empty line is never pushed.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void NSString::draw(CoreGraphics::CGPoint point, const NSStringAttributes& attributes) const
{
    const std::shared_ptr<NSGraphicsContext> context = NSGraphicsContext::current();
    if (!context)
        return;
    CoreGraphics::CGContext& cg = context->cgContext();
    const std::shared_ptr<NSFont> font = fontOf(attributes);
    // Saved and restored around the drawing so that the fill colour and the flip transform do not
    // reach later drawing.
    cg.saveGState();
    cg.setFillColor(attributes.foregroundColor ? attributes.foregroundColor->cgColor() : CoreGraphics::CGColor::black());
    if (context->isFlipped()) {
        // Glyphs stand upright towards +y, which points down here: flip about the baseline.
        cg.translateBy(point.x, point.y + font->ascender());
        cg.scaleBy(1, -1);
        cg.draw(font->run(text), {0, 0});
    } else {
        // The point is the box's bottom left. Subtracting the descender, which is negative for a
        // font that reaches below its baseline, raises the baseline by that depth.
        cg.draw(font->run(text), {point.x, point.y - font->descender()});
    }
    cg.restoreGState();
}

namespace {

// The longest cut of the text with an ellipsis that fits the width, cut where the mode says.
std::string truncated(const std::string& text, NSLineBreakMode mode, CGFloat width, const NSStringAttributes& attributes)
{
    const std::string ellipsis = "\u2026";
    // starts holds the byte offset of each character, and starts[count] is used as the end of the
    // text, so count is the number of characters.
    const CoreGraphics::TextBoundaries boundaries(text);
    const std::vector<std::size_t>& starts = boundaries.characterBoundaries();
    const std::size_t count = starts.size() - 1;
    const auto candidate = [&](std::size_t kept) {
        switch (mode) {
        case NSLineBreakMode::byTruncatingHead:
            // Head truncation keeps the last kept characters.
            return ellipsis + text.substr(starts[count - kept]);
        case NSLineBreakMode::byTruncatingMiddle: {
            // The head takes the larger half. With kept = 5, the first 3 characters, the ellipsis
            // and the last 2 are kept.
            const std::size_t head = (kept + 1) / 2;
            return text.substr(0, starts[head]) + ellipsis + text.substr(starts[count - (kept - head)]);
        }
        default:
            // Tail truncation, and any other mode, keeps the first kept characters.
            return text.substr(0, starts[kept]) + ellipsis;
        }
    };
    // The number of characters kept, searched by halves.
    std::size_t low = 0;
    std::size_t high = count;
    // The search looks for the largest kept whose candidate fits, which works while width grows
    // with kept. Rounding middle up makes low = middle always move on. With count 10 the first try
    // is 5, then 8 or 2, and so on. If even the bare ellipsis is too wide, low stays 0 and the
    // ellipsis alone is returned.
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (NSString(candidate(middle)).size(attributes).width <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return candidate(low);
}

} // namespace

void NSString::drawInRect(CoreGraphics::CGRect rect, const NSStringAttributes& attributes) const
{
    const std::shared_ptr<NSGraphicsContext> context = NSGraphicsContext::current();
    // A null rectangle or no context draws nothing.
    if (!context || rect.isNull())
        return;
    // With no style, the default applies: natural alignment and word wrapping. Word wrapping does
    // not truncate, so a line too wide is only clipped.
    const NSParagraphStyle style = attributes.paragraphStyle ? *attributes.paragraphStyle : NSParagraphStyle{};
    std::string shown = text;
    CoreGraphics::CGSize size = this->size(attributes);
    const bool truncates = style.lineBreakMode == NSLineBreakMode::byTruncatingHead ||
                           style.lineBreakMode == NSLineBreakMode::byTruncatingTail ||
                           style.lineBreakMode == NSLineBreakMode::byTruncatingMiddle;
    // Only a truncating mode cuts the text. The size is measured again so that alignment uses the
    // width actually drawn.
    if (truncates && size.width > rect.width()) {
        shown = truncated(text, style.lineBreakMode, rect.width(), attributes);
        size = NSString(shown).size(attributes);
    }
    // room is negative when the text is still wider than the rectangle. Centring then overhangs
    // both edges equally. With minX 10, width 100 and text 60, centre gives x 30 and right gives x
    // 50. Left, natural and justified all start at minX.
    const CGFloat room = rect.width() - size.width;
    const CGFloat x = style.alignment == NSTextAlignment::center  ? rect.minX() + room / 2
                      : style.alignment == NSTextAlignment::right ? rect.minX() + room
                                                                  : rect.minX();
    // Both branches put the line at the rectangle's top: minY in a flipped context, maxY less the
    // line height otherwise.
    const CGFloat y = context->isFlipped() ? rect.minY() : rect.maxY() - size.height;
    CoreGraphics::CGContext& cg = context->cgContext();
    cg.saveGState();
    // The clip is set inside the saved state, so it ends with restoreGState.
    cg.clip(rect);
    NSString(shown).draw(CoreGraphics::CGPoint{x, y}, attributes);
    cg.restoreGState();
}

} // namespace AppKit

namespace AppKit {

// Moves the appended run's own followers out and appends each one in turn. This keeps
// followingRuns one level deep, which is all that wholeString, size and drawInRect read.
void NSAttributedString::append(const NSAttributedString& run)
{
    NSAttributedString head = run;
    std::vector<NSAttributedString> tail = std::move(head.followingRuns);
    // A moved-from vector has a valid but unspecified state, so it is cleared before head is
    // stored.
    head.followingRuns.clear();
    followingRuns.push_back(std::move(head));
    for (const auto& later : tail)
        append(later);
}

std::string NSAttributedString::wholeString() const
{
    std::string whole = string;
    for (const auto& run : followingRuns)
        whole += run.string;
    return whole;
}

CoreGraphics::CGSize NSAttributedString::size() const
{
    // Widths add up and the height is the tallest run's. Runs of 40×14 and 30×16 give 70×16.
    CoreGraphics::CGSize total = NSString(string).size(attributes);
    for (const auto& run : followingRuns) {
        const CoreGraphics::CGSize part = NSString(run.string).size(run.attributes);
        total.width += part.width;
        total.height = std::max(total.height, part.height);
    }
    return total;
}

void NSAttributedString::drawInRect(CoreGraphics::CGRect rect) const
{
    if (followingRuns.empty()) {
        // A single run is drawn exactly as NSString draws it, with the same alignment and
        // truncation.
        NSString(string).drawInRect(rect, attributes);
        return;
    }
    const std::shared_ptr<NSGraphicsContext> context = NSGraphicsContext::current();
    if (!context || rect.isNull())
        return;
    const NSParagraphStyle style = attributes.paragraphStyle ? *attributes.paragraphStyle : NSParagraphStyle{};
    // Alignment uses the whole line's width. x is then kept at or right of minX, so a line too
    // wide starts at the left edge even when centred.
    const CoreGraphics::CGSize whole = size();
    const CGFloat room = rect.width() - whole.width;
    CGFloat x = style.alignment == NSTextAlignment::center  ? rect.minX() + room / 2
                : style.alignment == NSTextAlignment::right ? rect.minX() + room
                                                            : rect.minX();
    x = std::max(x, rect.minX());
    const bool truncates = style.lineBreakMode == NSLineBreakMode::byTruncatingHead ||
                           style.lineBreakMode == NSLineBreakMode::byTruncatingTail ||
                           style.lineBreakMode == NSLineBreakMode::byTruncatingMiddle;
    CoreGraphics::CGContext& cg = context->cgContext();
    cg.saveGState();
    cg.clip(rect);
    // The first run is this object itself, followed by its following runs in order.
    std::vector<const NSAttributedString*> runs{this};
    for (const auto& run : followingRuns)
        runs.push_back(&run);
    for (const NSAttributedString* run : runs) {
        std::string shown = run->string;
        CoreGraphics::CGSize size = NSString(shown).size(run->attributes);
        // A run that crosses the right edge is the last one drawn; runs after it are skipped by
        // the break below.
        const bool last = x + size.width > rect.maxX();
        if (last && truncates) {
            // The rest of the line gives way at the tail of the run that no longer fits.
            shown = truncated(shown, NSLineBreakMode::byTruncatingTail, rect.maxX() - x, run->attributes);
            size = NSString(shown).size(run->attributes);
        }
        // Every run sits on the tallest run's line box, from the top in a flipped context.
        const CGFloat y = context->isFlipped() ? rect.minY() + (whole.height - size.height) : rect.maxY() - whole.height;
        NSString(shown).draw(CoreGraphics::CGPoint{x, y}, run->attributes);
        // x advances by the width actually drawn, which is the truncated width when the run was
        // cut.
        x += size.width;
        if (last)
            break;
    }
    cg.restoreGState();
}

} // namespace AppKit
