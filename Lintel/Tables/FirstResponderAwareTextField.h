#pragma once

#include "AppKit/NSTextField.h"
#include "Combine/AnyCancellable.h"
#include "Combine/PassthroughSubject.h"

#include <memory>
#include <utility>
#include <vector>

namespace Lintel {

// A text field that tells its owner whenever the keyboard focus enters or leaves it, its field
// editor included: each change of its status publishes (field, focused), on the main run loop
// after its window's first responder changed, then calls firstResponderStatusDidChange. The
// publisher finishes when the field goes. Main thread.
//
// The field watches only the window it is in: a move to another window, or out of any, cancels
// the watch of the old one, and a field that had the focus publishes that it lost it as it leaves.
class FirstResponderAwareTextField : public AppKit::NSTextField {
public:
    using Status = std::pair<std::shared_ptr<FirstResponderAwareTextField>, bool>;
    using FirstResponderPublisher = Combine::PassthroughSubject<Status, Combine::Never>;

    FirstResponderAwareTextField() = default;
    ~FirstResponderAwareTextField() override;

    void initWithFrame(CoreGraphics::CGRect frame) override;

    const std::shared_ptr<FirstResponderPublisher>& firstResponderPublisher() const { return publisher; }
    // The last status sent; false at first.
    bool publishedFirstResponderStatus() const { return publishedStatus; }

    void viewWillMoveToWindow(AppKit::NSWindow* newWindow) override;

protected:
    // Called after every status change, once it is published; the base does nothing.
    virtual void firstResponderStatusDidChange(bool isFirstResponder) { (void)isFirstResponder; }

private:
    void responderDidChange(const std::shared_ptr<AppKit::NSResponder>& responder);
    void publish(bool status);

    std::shared_ptr<FirstResponderPublisher> publisher = std::make_shared<FirstResponderPublisher>();
    bool publishedStatus = false;
    std::vector<Combine::AnyCancellable> windowListenerCancellables;
};

} // namespace Lintel
