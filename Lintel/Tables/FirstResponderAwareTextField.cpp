/*
 * Tracks whether the window's first responder is this field or its field editor and publishes each
 * change. viewWillMoveToWindow ends the old window's subscription, reports a lost focus, and
 * subscribes to the new window's first responder with its initial value, delivered on the main run
 * loop. responderDidChange compares the result with publishedStatus, and publish sends the pair
 * and then calls the hook. The destructor finishes the subject.
 */
#include "Lintel/Tables/FirstResponderAwareTextField.h"

#include "AppKit/NSWindow.h"
#include "Combine/Operators.h"
#include "Combine/Sink.h"
#include "Foundation/MainActor.h"
#include "Foundation/RunLoop.h"

namespace Lintel {

FirstResponderAwareTextField::~FirstResponderAwareTextField()
{
    // Subscribers get a finished completion, and no later status for this field follows.
    publisher->send(Combine::Subscribers::Completion<Combine::Never>::finished());
}

void FirstResponderAwareTextField::initWithFrame(CoreGraphics::CGRect frame)
{
    Foundation::MainActor::assertIsolated("Lintel/FirstResponderAwareTextField");
    // Reset so that a field initialised again starts unfocused and watches no window.
    publishedStatus = false;
    windowListenerCancellables.clear();
    NSTextField::initWithFrame(frame);
}

void FirstResponderAwareTextField::viewWillMoveToWindow(AppKit::NSWindow* newWindow)
{
    NSTextField::viewWillMoveToWindow(newWindow);
    // Moving to the same window leaves the current watch in place.
    if (newWindow == window().get())
        return;
    // The old window's watch ends here, also on a move straight to another window: its later
    // changes say nothing of this field.
    windowListenerCancellables.clear();
    // Sent before the new window is subscribed, so a field leaving with the focus reports false
    // first and then the new window's initial value.
    if (publishedStatus)
        publish(false);
    if (newWindow == nullptr)
        return;
    // The initial option sends the current first responder at once, so the status is correct
    // without waiting for a change.
    const auto observed = newWindow->publisherForFirstResponder(Foundation::NSKeyValueObservingOptionInitial |
                                                                Foundation::NSKeyValueObservingOptionNew);
    const auto delivered = Combine::receiveOn(observed, Foundation::RunLoop::main());
    // Held weakly: a delivery still on its way when the field goes finds nothing to tell.
    const std::weak_ptr<FirstResponderAwareTextField> field =
        std::static_pointer_cast<FirstResponderAwareTextField>(shared_from_this());
    windowListenerCancellables.push_back(Combine::sink(*delivered, [field](std::shared_ptr<AppKit::NSResponder> responder) {
        if (const auto self = field.lock())
            self->responderDidChange(responder);
    }));
}

void FirstResponderAwareTextField::responderDidChange(const std::shared_ptr<AppKit::NSResponder>& responder)
{
    bool status = responder.get() == this;
    if (!status && responder) {
        const auto editor = currentEditor();
        // Otherwise the field counts as focused only when the responder is its current field
        // editor; a null responder means unfocused.
        status = editor && responder == editor;
    }
    // An unchanged status publishes nothing, so repeated notifications about the same responder
    // stay silent.
    if (status != publishedStatus)
        publish(status);
}

void FirstResponderAwareTextField::publish(bool status)
{
    // The status is stored before sending, so a subscriber that reads
    // publishedFirstResponderStatus sees the new value.
    publishedStatus = status;
    publisher->send(Status{std::static_pointer_cast<FirstResponderAwareTextField>(shared_from_this()), status});
    firstResponderStatusDidChange(status);
}

} // namespace Lintel
