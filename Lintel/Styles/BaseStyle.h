#pragma once

#include "Lintel/Styles/Style.h"

namespace Lintel {

// The look of any styled view: its appearance, its background styles, whether it is opaque, and
// its background colour. A creator may change any of these before the style is first used.
// Main thread.
class BaseStyle : public Style {
public:
    BaseStyle(std::optional<AppKit::NSAppearanceName> appearanceName, AppKit::NSBackgroundStyle backgroundStyle,
              AppKit::NSBackgroundStyle interiorBackgroundStyle, bool opaque, std::shared_ptr<AppKit::NSColor> backgroundColor);
    // Dark aqua, emphasized backgrounds, not opaque, on "Background/Normal": the control and
    // window styles' look.
    BaseStyle();

    std::optional<AppKit::NSAppearanceName> appearanceName() const override { return stored.appearanceName; }
    void setAppearanceName(std::optional<AppKit::NSAppearanceName> name) { stored.appearanceName = std::move(name); }
    AppKit::NSBackgroundStyle backgroundStyle() const override { return stored.backgroundStyle; }
    void setBackgroundStyle(AppKit::NSBackgroundStyle style) { stored.backgroundStyle = style; }
    AppKit::NSBackgroundStyle interiorBackgroundStyle() const override { return stored.interiorBackgroundStyle; }
    void setInteriorBackgroundStyle(AppKit::NSBackgroundStyle style) { stored.interiorBackgroundStyle = style; }
    bool opaque() const { return stored.opaque; }
    void setOpaque(bool opaque) { stored.opaque = opaque; }
    std::shared_ptr<AppKit::NSColor> backgroundColor() const override { return stored.backgroundColor; }
    void setBackgroundColor(std::shared_ptr<AppKit::NSColor> color) { stored.backgroundColor = std::move(color); }

    // The lookup every style uses, unchanged (Lintel::imageFor).
    std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table) const override;

private:
    struct {
        std::optional<AppKit::NSAppearanceName> appearanceName;
        AppKit::NSBackgroundStyle backgroundStyle;
        AppKit::NSBackgroundStyle interiorBackgroundStyle;
        bool opaque;
        std::shared_ptr<AppKit::NSColor> backgroundColor;
    } stored;
};

} // namespace Lintel
