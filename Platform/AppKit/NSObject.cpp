/*
 * Keeps one process-wide table from selector to category action for tryToPerform, and a map of
 * associated objects per object, guarded by that object's mutex.
 */
#include "AppKit/NSObject.h"

#include <utility>

namespace AppKit {
namespace {

std::map<Selector, NSObject::CategoryAction>& categoryActions()
{
    // Built on first use, so registration constants in other files can add to it during static
    // initialisation.
    static std::map<Selector, NSObject::CategoryAction> actions;
    return actions;
}

} // namespace

bool NSObject::tryToPerform(const Selector& action, const std::shared_ptr<NSObject>& sender)
{
    const auto category = categoryActions().find(action);
    return category != categoryActions().end() && category->second(*this, sender);
}

bool NSObject::addCategoryAction(const Selector& action, CategoryAction method)
{
    // A later registration under the same selector replaces the earlier one.
    categoryActions()[action] = std::move(method);
    return true;
}

std::shared_ptr<NSObject> NSObject::associatedObject(const void* key) const
{
    std::lock_guard lock(associationMutex);
    const auto found = associations.find(key);
    return found == associations.end() ? nullptr : found->second;
}

void NSObject::setAssociatedObject(const void* key, std::shared_ptr<NSObject> value, AssociationPolicy)
{
    // Declared outside the lock's scope, so the replaced object is released only after the mutex
    // is unlocked.
    std::shared_ptr<NSObject> released;
    {
        std::lock_guard lock(associationMutex);
        auto& slot = associations[key];
        released = std::exchange(slot, std::move(value));
    }
}

} // namespace AppKit
