/*
 * Sends one value on `clicked` for each click that the gesture recogniser picks up, and dims the
 * view to 0.5 alpha between mouse down and mouse up when it is enabled. The recogniser is built on
 * first use and added during initWithFrame. tryToPerform routes the recogniser's action selector
 * straight to handleClickGesture. focusOnClick subscribes each pair's control to its image's
 * clicks and stores every subscription in the given list.
 */
#include "Lintel/Controls/ClickableImageView.h"

#include "Lintel/Extensions/ControlPublishers.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

constexpr std::string_view sourceFile = "Lintel/ClickableImageView";
const AppKit::Selector handleClickGestureAction = "handleClickGesture:";

} // namespace

void ClickableImageView::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSImageView::initWithFrame(frame);
    // The recogniser targets the view through shared_from_this, so the view must already be owned
    // by a shared_ptr when this initialiser runs.
    addGestureRecognizer(clickGestureRecognizer());
}

const std::shared_ptr<AppKit::NSClickGestureRecognizer>& ClickableImageView::clickGestureRecognizer()
{
    if (!clickRecognizer) {
        clickRecognizer = std::make_shared<AppKit::NSClickGestureRecognizer>(shared_from_this(), handleClickGestureAction);
        // With this off, the view's own mouseDown and mouseUp still arrive while the recogniser
        // tracks, and the dimming below depends on those calls.
        clickRecognizer->setDelaysPrimaryMouseButtonEvents(false);
    }
    return clickRecognizer;
}

void ClickableImageView::handleClickGesture(const std::shared_ptr<AppKit::NSObject>&)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    clicked->send(std::monostate{});
}

bool ClickableImageView::tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender)
{
    // Any other action goes to the image view's own handling. This one always reports that it was
    // handled.
    if (action != handleClickGestureAction)
        return NSImageView::tryToPerform(action, sender);
    handleClickGesture(sender);
    return true;
}

bool ClickableImageView::acceptsFirstMouse(const AppKit::NSEvent*) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    return true;
}

void ClickableImageView::mouseDown(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSImageView::mouseDown(event);
    if (isEnabled())
        setAlphaValue(0.5);
}

void ClickableImageView::mouseUp(const AppKit::NSEvent& event)
{
    Foundation::MainActor::assertIsolated(sourceFile);
    NSImageView::mouseUp(event);
    if (isEnabled())
        setAlphaValue(1.0);
}

void focusOnClick(const std::vector<std::pair<std::shared_ptr<ClickableImageView>, std::shared_ptr<AppKit::NSControl>>>& pairs,
                  std::vector<Combine::AnyCancellable>& cancellables)
{
    Foundation::MainActor::assertIsolated("Lintel/NSControl+Combine");
    for (const auto& [image, control] : pairs)
        focusOnReceive(*image->clicked, *control).store(cancellables);
}

} // namespace Lintel
