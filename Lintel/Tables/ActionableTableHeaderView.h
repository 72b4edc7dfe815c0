#pragma once

#include "Lintel/Tables/StyledTableHeaderView.h"

#include "AppKit/NSButton.h"
#include "Combine/AnyCancellable.h"

#include <memory>
#include <vector>

namespace Lintel {

// A table header that carries two image buttons, add-item and options, at the right end of the
// part of the header in sight: they stay there as the table scrolls sideways or its scroll view
// changes size, the options button 2 points in from the edge and the add-item button against its
// left. Hidden buttons take no room. The library's user wires their targets and actions. Made
// with make<ActionableTableHeaderView>(frame). Main thread.
class ActionableTableHeaderView : public StyledTableHeaderView {
public:
    ActionableTableHeaderView();

    // Sets the frame, then sets the buttons up.
    virtual void initWithFrame(CoreGraphics::CGRect frame);

    // "properties-table-add" and its down image; "properties-tableheader-overflow" and its down
    // image. Image only, unbordered, momentary change.
    const std::shared_ptr<AppKit::NSButton> addItemButton;
    const std::shared_ptr<AppKit::NSButton> optionButton;

    // There is no counterpart: the user shows a button again through its own isHidden.
    virtual void hideAddItemButton();
    virtual void hideOptionButton();
    // Adds both buttons at their natural sizes, holding to them, then observes the clip views.
    virtual void setUpButtons();
    // Lays the header out again whenever the clip view of its table's scroll view scrolls or
    // changes size, on the main run loop.
    virtual void observeClipView();

    // In the header's space; a hidden button's frame has no size.
    virtual CoreGraphics::CGRect addItemButtonFrame();
    virtual CoreGraphics::CGRect optionButtonFrame();
    // How far left of the header's right end the part in sight ends: 0 when all of it is in
    // sight, or without a table, scroll view or clip view.
    virtual CoreGraphics::CGFloat trailingOffset() const;

    // Also has the table's clip view post its bounds and frame changes.
    void setTableView(const std::shared_ptr<AppKit::NSTableView>& tableView) override;
    // Places the buttons after the base's layout, touching only frames that change.
    void layout() override;

private:
    // The button's frame at its natural size, with its right edge at `right`, centred down the
    // header.
    CoreGraphics::CGRect buttonFrame(AppKit::NSButton& button, CoreGraphics::CGFloat right);

    std::vector<Combine::AnyCancellable> cancellables;
};

} // namespace Lintel
