#pragma once

#include "CoreGraphics/CGTextRun.h"

#include <memory>
#include <string>

namespace AppKit {

using CoreGraphics::CGFloat;

// A typeface at a size, found among the fonts fontconfig knows.
class NSFont {
public:
    enum class Weight { regular, medium, bold };

    NSFont(std::string fontName, std::string familyName, int weight, CGFloat pointSize);

    // The font with that PostScript name ("Dosis-Light") or, failing that, the regular face of
    // that family; null when there is neither.
    static std::shared_ptr<NSFont> named(const std::string& name, CGFloat size);
    // The interface's own typeface.
    static std::shared_ptr<NSFont> systemFont(CGFloat size, Weight weight = Weight::regular);
    // The typeface of menus, and of the controls that show a menu's items: the system typeface.
    static std::shared_ptr<NSFont> menuFont(CGFloat size) { return systemFont(size); }
    // The interface's rounded typeface (Quicksand, whose medium weight is a family of its own); the
    // plain one where it is not installed.
    static std::shared_ptr<NSFont> roundedSystemFont(CGFloat size, Weight weight = Weight::regular);
    // The interface's typeface with digits all of one width, for columns of numbers. The system
    // typeface's digits already are, so only the request is kept.
    static std::shared_ptr<NSFont> monospacedDigitSystemFont(CGFloat size, Weight weight);

    const std::string& fontName() const { return name; }
    CGFloat pointSize() const { return size; }
    int weightValue() const { return weight; }
    bool hasMonospacedDigits() const { return monospacedDigits; }
    // How far the font's line reaches above the baseline (positive) and below it (negative).
    CGFloat ascender() const;
    CGFloat descender() const;
    // The text set in this font, as the drawing back ends take it.
    CoreGraphics::CGTextRun run(const std::string& text) const;

private:
    std::string name;
    std::string family;
    int weight; // 100 ... 900
    CGFloat size;
    bool monospacedDigits = false;
};

} // namespace AppKit
