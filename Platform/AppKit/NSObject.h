#pragma once

#include "Foundation/AnyObject.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace AppKit {

// The name of an action message, such as "actionWithSender:".
using Selector = std::string;

// How an associated object is retained: both keep it alive; the atomic one may be read and
// written from several threads.
enum class AssociationPolicy { retain, retainNonatomic };

// The root of the objects that take action messages and carry associated objects. Held by
// shared pointer; targets hold it weakly.
class NSObject : public Foundation::AnyObject {
public:
    NSObject() = default;

    // A category's action: runs it for the receiver and returns true, or returns false when the
    // receiver is not of the class the category extends.
    using CategoryAction = std::function<bool(NSObject& receiver, const std::shared_ptr<NSObject>& sender)>;

    // Runs the action message if the object or a category of every object answers it; false when
    // none does. Subclasses answer their own actions and hand the rest to their base.
    virtual bool tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender);

    // Adds an action to every object of a class. Returns true so that it can initialise a
    // registration constant.
    static bool addCategoryAction(const Selector& action, CategoryAction method);

    // The object kept under the key, which is one fixed address per kind; null when none.
    std::shared_ptr<NSObject> associatedObject(const void* key) const;
    // Keeps the object (or, when null, nothing) under the key, releasing the one kept before.
    void setAssociatedObject(const void* key, std::shared_ptr<NSObject> value, AssociationPolicy policy);

protected:
    // For the classes that can be copied: a copy carries none of the associated objects.
    NSObject(const NSObject&)
        : Foundation::AnyObject()
    {}

private:
    mutable std::mutex associationMutex;
    std::map<const void*, std::shared_ptr<NSObject>> associations;
};

} // namespace AppKit
