/*
 * Makes the platform combo box draw through a StyledComboBoxCell. From initWithFrame until it is
 * destroyed, the box watches its own pop-up, dismiss and selection notifications. Open and closed
 * go to the cell, which picks its arrow image from them, and a numeric list choice becomes the
 * value before the action is sent. Alignment insets, size, focus ring area and ring colour come
 * from the cell's shared style, or are inherited when the cell is of another class.
 */
#include "Lintel/Tables/StyledComboBox.h"

#include "Lintel/Extensions/EdgeInsetsArithmetic.h"
#include "Lintel/Controls/FocusRing.h"

#include "Foundation/MainActor.h"
#include "Foundation/NumberObject.h"

#include <algorithm>
#include <any>

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/StyledComboBox";

// The smallest width the box reports, and its height, before the alignment insets come off.
constexpr CoreGraphics::CGFloat minimumWidth = 47;
constexpr CoreGraphics::CGFloat height = 26;

} // namespace

// Drops every observation made in initWithFrame; the observer closures hold a raw this, so none
// may fire once the box is gone.
StyledComboBox::~StyledComboBox() { Foundation::NotificationCenter::defaultCenter().removeObserver(*this); }

void StyledComboBox::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSComboBox::initWithFrame(frame);
    // Only its own notifications: another box's list leaves this one alone.
    auto& center = Foundation::NotificationCenter::defaultCenter();
    // shared_from_this needs the box already owned by a std::shared_ptr when it is initialised;
    // otherwise it throws.
    const auto self = shared_from_this();
    center.addObserver(self, [this](const Foundation::Notification& notification) { willPopUp(notification); },
                       AppKit::NSComboBoxWillPopUpNotification, this);
    center.addObserver(self, [this](const Foundation::Notification& notification) { willDismiss(notification); },
                       AppKit::NSComboBoxWillDismissNotification, this);
    center.addObserver(self, [this](const Foundation::Notification& notification) { selectionDidChange(notification); },
                       AppKit::NSComboBoxSelectionDidChangeNotification, this);
}

AppKit::NSCellClass StyledComboBox::cellClass() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return AppKit::NSCellClass::of<StyledComboBoxCell>();
}

void StyledComboBox::setCellClass(AppKit::NSCellClass cellClass)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSComboBox::setCellClass(cellClass);
}

void StyledComboBox::willPopUp(const Foundation::Notification&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    if (auto* cell = styledCell())
        cell->setPopupOpen(true);
}

void StyledComboBox::willDismiss(const Foundation::Notification&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    if (auto* cell = styledCell())
        cell->setPopupOpen(false);
}

void StyledComboBox::selectionDidChange(const Foundation::Notification&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const long index = indexOfSelectedItem();
    // -1 is the no-selection index: no value change and no action.
    if (index == -1)
        return;
    std::any item = itemObjectValueAtIndex(index);
    // Items the number check rejects leave the value untouched and send no action.
    if (!Foundation::doubleValue(item))
        return;
    // The number itself becomes the value, so the field shows it as the list does: a float's 0.1
    // as 0.1, not as the double nearest that float.
    setObjectValue(std::move(item));
    setNeedsDisplay(true);
    // Sent after the value is set, so the target reads the chosen number.
    sendAction(action(), target());
}

AppKit::NSEdgeInsets StyledComboBox::alignmentRectInsets() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return styledCell() ? StyledComboBoxCell::style()->alignmentRectInsets() : NSComboBox::alignmentRectInsets();
}

CoreGraphics::CGSize StyledComboBox::intrinsicContentSize() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const AppKit::NSEdgeInsets insets = alignmentRectInsets();
    // For example, an inherited width of 30 and insets totalling 4 across and 2 down give 47 − 4 =
    // 43 wide by 26 − 2 = 24 high; a wider inherited width is kept before the insets come off.
    return {std::max(NSComboBox::intrinsicContentSize().width, minimumWidth) - horizontal(insets), height - vertical(insets)};
}

CoreGraphics::CGRect StyledComboBox::focusRingMaskBounds() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const auto* cell = styledCell();
    // The body rect leaves out the arrow, so the ring surrounds only the text part.
    return cell ? cell->bodyRect(bounds()) : NSComboBox::focusRingMaskBounds();
}

void StyledComboBox::drawRect(CoreGraphics::CGRect dirtyRect)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSComboBox::drawRect(dirtyRect);
    // The ring is drawn after the cell so it lies on top; its colour follows the cell's control
    // state.
    if (const auto* cell = styledCell(); cell && showsFocusRing(*this))
        drawFocusRing(focusRingMaskBounds(), 1, *StyledComboBoxCell::style()->focusRingColorFor(cell->controlState()));
}

} // namespace Lintel
