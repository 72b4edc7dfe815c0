/*
 * Keeps an add-item and an options button at the right end of the visible part of a table header.
 * setTableView makes the table's clip view post its bounds and frame changes. observeClipView
 * listens to those notifications from every view, keeps the ones from this header's clip view, and
 * marks the header as needing layout on the main run loop. layout then works out both frames
 * again: the options button from trailingOffset and the header's right edge, and the add-item
 * button from the options button's left edge.
 */
#include "Lintel/Tables/ActionableTableHeaderView.h"

#include "Lintel/Styles/LintelResources.h"

#include "AppKit/NSClipView.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSTableView.h"
#include "Combine/Operators.h"
#include "Combine/Sink.h"
#include "Foundation/MainActor.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"

#include <algorithm>

namespace Lintel {

using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

namespace {

// Tag passed to every main-actor isolation check in this file.
constexpr std::string_view sourceFile = "Lintel/ActionableTableHeaderView";
// Between the options button and the right end of the header in sight.
constexpr CGFloat trailingGap = 2;
// The highest layout priority, so the buttons neither grow nor shrink under constraints.
constexpr AppKit::NSLayoutPriority required = 1000;

// Builds a button with no frame that shows only its image and switches to the down image while
// pressed; sizeToFit gives it its size later.
std::shared_ptr<AppKit::NSButton> imageButton(const Foundation::ImageResource& image, const Foundation::ImageResource& down)
{
    auto button = AppKit::make<AppKit::NSButton>(CGRect{});
    button->setImage(AppKit::NSImage::named(image));
    button->setAlternateImage(AppKit::NSImage::named(down));
    button->setTitle("");
    button->setButtonType(AppKit::NSButtonType::momentaryChange);
    button->setBezelStyle(AppKit::NSBezelStyle::regularSquare);
    button->setBordered(false);
    button->setImagePosition(AppKit::NSCellImagePosition::imageOnly);
    button->setImageScaling(AppKit::NSImageScaling::none);
    return button;
}

} // namespace

// Both buttons exist from construction, so the hide calls and the frame methods can use them
// before initWithFrame; setUpButtons is what adds them as subviews.
ActionableTableHeaderView::ActionableTableHeaderView()
    : addItemButton(imageButton(ImageResources::propertiesTableAdd(), ImageResources::propertiesTableAddDown()))
    , optionButton(imageButton(ImageResources::propertiesTableheaderOverflow(), ImageResources::propertiesTableheaderOverflowDown()))
{
    Foundation::MainActor::assertIsolated(sourceFile);
}

// observeClipView first clears any earlier subscription, so calling this again does not double the
// observers.
void ActionableTableHeaderView::initWithFrame(CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    setFrame(frame);
    setUpButtons();
}

void ActionableTableHeaderView::hideAddItemButton() { addItemButton->setHidden(true); }

void ActionableTableHeaderView::hideOptionButton() { optionButton->setHidden(true); }

void ActionableTableHeaderView::setUpButtons()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // sizeToFit gives each button its image size before any layout runs.
    for (const auto& button : {addItemButton, optionButton}) {
        addSubview(button);
        button->sizeToFit();
        // Hugging and compression resistance are both required on both axes, so the natural size
        // holds if constraints ever reach the buttons.
        for (const auto orientation : {AppKit::NSLayoutConstraintOrientation::horizontal, AppKit::NSLayoutConstraintOrientation::vertical}) {
            button->setContentCompressionResistancePriority(required, orientation);
            button->setContentHuggingPriority(required, orientation);
        }
    }
    observeClipView();
}

void ActionableTableHeaderView::observeClipView()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // Dropping the old cancellables ends the earlier subscription before the new one is stored.
    cancellables.clear();
    auto& center = Foundation::NotificationCenter::defaultCenter();
    // These notifications come from any view that posts them, which is why the steps below filter
    // them.
    const auto changes = Combine::merge(center.publisher(AppKit::NSViewFrameDidChangeNotification),
                                        center.publisher(AppKit::NSViewBoundsDidChangeNotification));
    // Only clip views pass this step; notifications from other views are dropped.
    const auto clipViews = Combine::compactMap(changes, [](const Foundation::Notification& notification) {
        const auto clipView = std::dynamic_pointer_cast<AppKit::NSClipView>(notification.object);
        return clipView ? std::optional(clipView) : std::nullopt;
    });
    // The header must already be held by a shared_ptr for shared_from_this. The closures hold it
    // weakly, so the subscription stored in the header forms no cycle.
    const std::weak_ptr<ActionableTableHeaderView> weakSelf = std::static_pointer_cast<ActionableTableHeaderView>(shared_from_this());
    // True only when the changed clip view is the content view of the scroll view around this
    // header's table. It is false once the header is gone, or when there is no table or scroll
    // view.
    const auto isMine = Combine::map(clipViews, [weakSelf](const std::shared_ptr<AppKit::NSClipView>& clipView) {
        const auto self = weakSelf.lock();
        const auto table = self ? self->tableView() : nullptr;
        const auto* scrollView = table ? table->enclosingScrollView() : nullptr;
        return scrollView != nullptr && scrollView->contentView() == clipView;
    });
    // Deliveries move to the main run loop, so the isolation check in the sink holds even for
    // notifications posted on another thread.
    const auto delivered = Combine::receiveOn(isMine, Foundation::RunLoop::main());
    // Only ever asks for a layout: another clip view's change must not take back one that this
    // header still needs, or its buttons would stay where they were.
    Combine::sink(*delivered, [weakSelf](bool mine) {
        Foundation::MainActor::assertIsolated(sourceFile);
        if (const auto self = weakSelf.lock(); self && mine)
            self->setNeedsLayout(true);
    }).store(cancellables);
}

void ActionableTableHeaderView::setTableView(const std::shared_ptr<AppKit::NSTableView>& tableView)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    // The base stores the table first, so tableView() returns the new table both in the observer
    // and in trailingOffset.
    StyledTableHeaderView::setTableView(tableView);
    // With a null table, or a table not yet inside a scroll view, nothing is turned on; the
    // buttons then move only on layouts caused by something else.
    if (const auto* scrollView = tableView ? tableView->enclosingScrollView() : nullptr) {
        scrollView->contentView()->setPostsBoundsChangedNotifications(true);
        scrollView->contentView()->setPostsFrameChangedNotifications(true);
    }
}

void ActionableTableHeaderView::layout()
{
    Foundation::MainActor::assertIsolated(sourceFile);
    StyledTableHeaderView::layout();
    // The options frame comes first because the add-item frame is built from it;
    // addItemButtonFrame computes the options frame again for itself.
    for (const auto& [button, frame] : {std::pair{optionButton, optionButtonFrame()}, std::pair{addItemButton, addItemButtonFrame()}})
        if (button->frame() != frame)
            button->setFrame(frame);
}

CGFloat ActionableTableHeaderView::trailingOffset() const
{
    const auto table = tableView();
    const auto* scrollView = table ? table->enclosingScrollView() : nullptr;
    if (scrollView == nullptr || !scrollView->contentView())
        return 0;
    // Header width past the clip view's visible right edge. Example: a 600-point header with the
    // clip view showing 0 to 400 gives 200, so the offset is -200. Scrolled to the end, or with a
    // clip view wider than the header, this is zero or negative and the offset is 0.
    const CGFloat hidden = bounds().width() - scrollView->contentView()->bounds().maxX();
    return -std::max(hidden, CGFloat{0});
}

CGRect ActionableTableHeaderView::buttonFrame(AppKit::NSButton& button, CGFloat right)
{
    // The button is sized again on every layout, so a new image takes effect at the next layout.
    button.sizeToFit();
    // A hidden button gets zero size, so the add-item button moves right to where the options
    // button's right edge would be.
    const CoreGraphics::CGSize size = button.isHidden() ? CoreGraphics::CGSize{} : button.bounds().size;
    // y centres the button: the header's middle minus half the button's height. x puts the
    // button's right edge at `right`.
    return {{right - size.width, bounds().midY() - button.bounds().midY()}, size};
}

CGRect ActionableTableHeaderView::optionButtonFrame()
{
    // Example: header bounds 0 to 600, offset -200 and a gap of 2 put the options button's right
    // edge at 398.
    return buttonFrame(*optionButton, trailingOffset() + bounds().maxX() - trailingGap);
}

// The right edge is the options button's left edge, which is the options right edge itself when
// that button is hidden.
CGRect ActionableTableHeaderView::addItemButtonFrame() { return buttonFrame(*addItemButton, optionButtonFrame().minX()); }

} // namespace Lintel
