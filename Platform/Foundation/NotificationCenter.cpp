/*
 * Keeps a list of registrations, each holding its observer weakly along with a handler and a name
 * and object filter; post walks a copy of that list and calls each handler that still matches. A
 * block observer gets a bare token as its observer, so releasing the token ends the registration.
 * The publisher turns each subscriber into such a block registration and counts the subscriber's
 * demand, so notifications beyond it are dropped, not queued.
 */
#include "Foundation/NotificationCenter.h"

#include "Combine/PassthroughSubject.h"

#include <algorithm>

namespace Foundation {

namespace {

// The token of a block observer: it only stands for the registration.
class ObserverToken final : public AnyObject {};

// One subscriber's link to the center: a block registration that lasts until it is cancelled.
// It holds its subscriber, which an operator's inner subscriber needs (nothing else holds that);
// cancelling lets it go. The block holds what it delivers through: a subscriber may cancel, and
// let go of the subscription, as it receives.
class NotificationSubscription final : public Combine::Subscription {
public:
    NotificationSubscription(NotificationCenter& center, const NotificationName& name, const AnyObject* object,
                             std::shared_ptr<Combine::Subscriber<Notification, Combine::Never>> subscriber)
        : center(center), link(std::make_shared<Link>(std::move(subscriber)))
    {
        // The block captures the link, not the subscription, so it stays usable if the
        // subscription is released during delivery.
        token = center.addObserver(name, object, [link = link](const Notification& posted) {
            // A local copy keeps the subscriber alive through receive even if it cancels there,
            // which resets the link's pointer.
            const auto target = link->subscriber;
            // Demand starts at none, so nothing is delivered until request; a notification beyond
            // demand is dropped.
            if (!target || link->demand == Combine::Subscribers::Demand::none())
                return;
            // Spends one unit before delivery: max(2) becomes max(1), and the subscriber's
            // returned extra is added after.
            if (!link->demand.isUnlimited())
                link->demand = Combine::Subscribers::Demand::max(*link->demand.maxCount() - 1);
            const Combine::Subscribers::Demand more = target->receive(posted);
            link->demand = link->demand + more;
        });
    }
    // Destruction cancels, removing the block registration from the center.
    ~NotificationSubscription() override { cancel(); }

    void request(Combine::Subscribers::Demand more) override { link->demand = link->demand + more; }
    void cancel() override
    {
        // Removal by token identity drops the registration from the center; resetting the
        // subscriber then ends delivery and lets it go.
        if (token)
            center.removeObserver(*token);
        token.reset();
        link->subscriber.reset();
    }

private:
    struct Link {
        explicit Link(std::shared_ptr<Combine::Subscriber<Notification, Combine::Never>> subscriber) : subscriber(std::move(subscriber)) {}
        std::shared_ptr<Combine::Subscriber<Notification, Combine::Never>> subscriber;
        Combine::Subscribers::Demand demand = Combine::Subscribers::Demand::none();
    };

    NotificationCenter& center;
    std::shared_ptr<Link> link;
    std::shared_ptr<AnyObject> token;
};

class NotificationPublisher final : public Combine::Publisher<Notification, Combine::Never> {
public:
    NotificationPublisher(NotificationCenter& center, NotificationName name, const AnyObject* object)
        : center(center), name(std::move(name)), object(object)
    {}

    void receive(std::shared_ptr<Combine::Subscriber<Notification, Combine::Never>> subscriber) override
    {
        // The subscriber gets its subscription at once, already registered with the center, but
        // receives nothing until it requests.
        subscriber->receive(std::make_shared<NotificationSubscription>(center, name, object, subscriber));
    }

private:
    NotificationCenter& center;
    NotificationName name;
    const AnyObject* object;
};

} // namespace

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Created on first use and never deleted.
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::addObserver(const std::shared_ptr<AnyObject>& observer, Handler handler,
                                     const NotificationName& name, const AnyObject* object)
{
    // The active flag is shared by every copy of the registration, so a removal is seen by the
    // copies post is iterating.
    registrations.push_back({observer, observer.get(), std::move(handler), name, object, std::make_shared<bool>(true)});
}

std::shared_ptr<AnyObject> NotificationCenter::addObserver(const NotificationName& name, const AnyObject* object,
                                                           Handler handler)
{
    auto token = std::make_shared<ObserverToken>();
    addObserver(token, std::move(handler), name, object);
    return token;
}

void NotificationCenter::removeObserver(const AnyObject& observer)
{
    // An empty name and a null object match every registration of the observer.
    removeObserver(observer, {}, nullptr);
}

void NotificationCenter::removeObserver(const AnyObject& observer, const NotificationName& name, const AnyObject* object)
{
    std::erase_if(registrations, [&](const Registration& registration) {
        // Observers are matched by stored address, so a registration whose observer has already
        // gone can still be removed.
        const bool matches = registration.identity == &observer && (name.empty() || registration.name == name) &&
                             (object == nullptr || registration.object == object);
        if (matches)
            *registration.active = false;
        return matches;
    });
}

void NotificationCenter::post(const Notification& notification)
{
    // Registrations whose observers are gone are forgotten before delivery.
    std::erase_if(registrations, [](const Registration& registration) { return registration.observer.expired(); });
    // Observers added or removed by a handler change the list; deliver to those known now that
    // are still registered when their turn comes.
    const std::vector<Registration> current = registrations;
    for (const Registration& registration : current) {
        if (!*registration.active || (!registration.name.empty() && registration.name != notification.name) ||
            (registration.object != nullptr && registration.object != notification.object.get()))
            continue;
        // Locking holds the observer alive while its handler runs.
        if (const auto alive = registration.observer.lock())
            registration.handler(notification);
    }
}

void NotificationCenter::post(const NotificationName& name, const std::shared_ptr<AnyObject>& object,
                              std::map<std::string, std::any> userInfo)
{
    post(Notification{name, object, std::move(userInfo)});
}

std::shared_ptr<Combine::Publisher<Notification, Combine::Never>> NotificationCenter::publisher(const NotificationName& name,
                                                                                              const AnyObject* object)
{
    // Each call makes a fresh publisher; every subscriber to it gets its own registration.
    return std::make_shared<NotificationPublisher>(*this, name, object);
}

} // namespace Foundation
