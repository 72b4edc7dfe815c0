#pragma once

#include "AppKit/NSControl.h"
#include "Combine/PassthroughSubject.h"
#include "Combine/Publisher.h"

#include <memory>

namespace Lintel {

namespace detail {

// The key under which a control keeps its publisher.
inline constexpr char publisherHelperKey[] = "PublisherHelperKey";

} // namespace detail

// Publishes the control on each of its actions, from the moment it becomes the control's target.
// Finishes its subscribers when it goes, which is when the control goes. Main thread.
template <class Control>
class NSControlPublisher : public AppKit::NSObject,
                           public Combine::Publisher<std::shared_ptr<Control>, Combine::Never> {
public:
    static inline const AppKit::Selector actionSelector = "controlActionWithSender:";

    // Takes over the control's target and action.
    static std::shared_ptr<NSControlPublisher> make(Control& control)
    {
        auto publisher = std::shared_ptr<NSControlPublisher>(new NSControlPublisher(control));
        control.setTarget(publisher);
        control.setAction(actionSelector);
        return publisher;
    }

    ~NSControlPublisher() override { subject->send(Combine::Subscribers::Completion<Combine::Never>::finished()); }

    void receive(std::shared_ptr<Combine::Subscriber<std::shared_ptr<Control>, Combine::Never>> subscriber) override
    {
        subject->receive(std::move(subscriber));
    }

    bool tryToPerform(const AppKit::Selector& message, const std::shared_ptr<AppKit::NSObject>& sender) override
    {
        if (message != actionSelector)
            return NSObject::tryToPerform(message, sender);
        subject->send(std::static_pointer_cast<Control>(sender));
        return true;
    }

private:
    explicit NSControlPublisher(Control& control)
        : control(std::static_pointer_cast<Control>(control.shared_from_this()))
    {}

    std::weak_ptr<Control> control;
    std::shared_ptr<Combine::PassthroughSubject<std::shared_ptr<Control>, Combine::Never>> subject =
        std::make_shared<Combine::PassthroughSubject<std::shared_ptr<Control>, Combine::Never>>();
};

// The control's publisher, made and kept by the control on first use. It publishes the control as
// a plain control, so that every publisher of one control's actions shares it. Once something
// else takes the control's target, the kept publisher stays but hears nothing. Main thread.
std::shared_ptr<NSControlPublisher<AppKit::NSControl>> publisher(AppKit::NSControl& control);

} // namespace Lintel
