#pragma once

#include "AppKit/NSGestureRecognizer.h"
#include "AppKit/NSImageView.h"
#include "Combine/AnyCancellable.h"
#include "Combine/PassthroughSubject.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace Lintel {

// An image view that publishes every click through `clicked` and dims to half strength while
// the mouse is down on it. A click into a window that is not key reaches it at once. Clicks are
// published whether it is enabled or not; a disabled view keeps its alpha. Main thread.
class ClickableImageView : public AppKit::NSImageView {
public:
    using Clicked = Combine::PassthroughSubject<std::monostate, Combine::Never>;

    // Adds the click recogniser.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // One value per recognised click; settable.
    std::shared_ptr<Clicked> clicked = std::make_shared<Clicked>();
    // Made on first use: targets this view with handleClickGesture:, and never holds the view's
    // own events back.
    const std::shared_ptr<AppKit::NSClickGestureRecognizer>& clickGestureRecognizer();

    virtual void handleClickGesture(const std::shared_ptr<AppKit::NSObject>& sender);
    bool tryToPerform(const AppKit::Selector& action, const std::shared_ptr<AppKit::NSObject>& sender) override;

    bool acceptsFirstMouse(const AppKit::NSEvent* event) const override;
    void mouseDown(const AppKit::NSEvent& event) override;
    void mouseUp(const AppKit::NSEvent& event) override;

private:
    std::shared_ptr<AppKit::NSClickGestureRecognizer> clickRecognizer;
};

// Gives each image's control the keyboard whenever the image is clicked, making the control's
// window key first; the controls are held weakly, and nothing happens once one is gone or while
// it is in no window. The pairs are a list, not a dictionary, so their subscriptions are made in
// the order given. The subscriptions live in `cancellables`. Main thread.
void focusOnClick(const std::vector<std::pair<std::shared_ptr<ClickableImageView>, std::shared_ptr<AppKit::NSControl>>>& pairs,
                  std::vector<Combine::AnyCancellable>& cancellables);

} // namespace Lintel
