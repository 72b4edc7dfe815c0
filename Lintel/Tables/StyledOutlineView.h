#pragma once

#include "Lintel/Styles/OutlineViewStyle.h"
#include "Lintel/Styles/StyledControl.h"

#include "AppKit/NSMenu.h"
#include "AppKit/NSOutlineView.h"

#include <memory>

namespace Lintel {

class StyledOutlineView;

// What a StyledOutlineView's delegate may also adopt: the context menu of an item. Main thread.
class StyledOutlineViewDelegate {
public:
    virtual ~StyledOutlineViewDelegate() = default;
    // None: no menu for the item.
    virtual std::shared_ptr<AppKit::NSMenu> menuForItem(StyledOutlineView& outlineView, const AppKit::NSOutlineViewItem& item) = 0;
};

// The library's outline view: its background (and its scroll view's) comes from an outline view
// style, its disclosure buttons wear the library's images, its delegate gives each item's context
// menu, and an item can be expanded at once. Main thread.
class StyledOutlineView : public AppKit::NSOutlineView, public StyledControl<OutlineViewStyle> {
public:
    using NSOutlineView::NSOutlineView;

    // A new style with the defaults at every read.
    static std::shared_ptr<OutlineViewStyle> style() { return std::make_shared<OutlineViewStyle>(); }
    std::shared_ptr<OutlineViewStyle> classStyle() const override { return style(); }
    // Default; disabled when not enabled; highlighted when highlighted, enabled or not.
    StyledControlState controlState() const override;

    // The outline, then the scroll view it goes into, take the style's background: before the
    // move, and again after it, when the new scroll view encloses it.
    void viewWillMoveToSuperview(AppKit::NSView* newSuperview) override;
    void viewDidMoveToSuperview() override;

    // Disclosure buttons show "organiser-icon-disclose", and "organiser-icon-disclose-open" while
    // on, and carry tag 1000; other views are the base's.
    std::shared_ptr<AppKit::NSView> makeViewWithIdentifier(const std::string& identifier) override;
    // The menu the delegate gives for the item of the row under the pointer; none below the last
    // row or when the delegate does not adopt StyledOutlineViewDelegate. The view's own menu is
    // never used.
    std::shared_ptr<AppKit::NSMenu> menuForEvent(const AppKit::NSEvent& event) override;

    // Expands a collapsed, expandable item, its children keeping their own state; the layer never
    // animates, so it opens at once.
    virtual void expandItemWithoutAnimation(const AppKit::NSOutlineViewItem& item);

    // The tag of the disclosure buttons the outline makes.
    static constexpr long disclosureButtonTag = 1000;

private:
    void applyBackground();
};

} // namespace Lintel
