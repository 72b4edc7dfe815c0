#pragma once

#include "Foundation/AnyObject.h"

#include "Combine/Publisher.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Foundation {

// A notification's name, such as "NSViewFrameDidChangeNotification".
using NotificationName = std::string;

// What is posted: the name, the object it is about (null when none) and further facts by key.
struct Notification {
    NotificationName name;
    std::shared_ptr<AnyObject> object;
    std::map<std::string, std::any> userInfo;
};

// Hands each posted notification to the observers of its name (or of every name) that watch its
// object (or every object), in the order they were added, synchronously on the posting thread.
// Observers are held weakly: one that is gone is skipped and forgotten. An observer removed while
// a notification is being delivered is not called again, not even for that notification. Main
// thread.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Calls `handler` for the observer while it lives. An empty name matches every name; a null
    // object every object. The same observer may be added for several names.
    void addObserver(const std::shared_ptr<AnyObject>& observer, Handler handler, const NotificationName& name,
                     const AnyObject* object);
    // A block observer; it lasts until the returned token is removed or released.
    std::shared_ptr<AnyObject> addObserver(const NotificationName& name, const AnyObject* object, Handler handler);
    // Every registration of the observer (or token).
    void removeObserver(const AnyObject& observer);
    // The observer's registrations for the name and the object (empty and null match any).
    void removeObserver(const AnyObject& observer, const NotificationName& name, const AnyObject* object);

    void post(const Notification& notification);
    void post(const NotificationName& name, const std::shared_ptr<AnyObject>& object,
              std::map<std::string, std::any> userInfo = {});

    // Publishes each notification of the name about the object (null: any object) for as long as
    // a subscriber is attached.
    std::shared_ptr<Combine::Publisher<Notification, Combine::Never>> publisher(const NotificationName& name,
                                                                              const AnyObject* object = nullptr);

private:
    struct Registration {
        std::weak_ptr<AnyObject> observer;
        const AnyObject* identity;
        Handler handler;
        NotificationName name;
        const AnyObject* object;
        std::shared_ptr<bool> active;
    };

    std::vector<Registration> registrations;
};

} // namespace Foundation
