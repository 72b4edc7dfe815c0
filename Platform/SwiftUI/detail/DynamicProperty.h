#pragma once

#include "SwiftUI/EnvironmentValues.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace SwiftUI::detail {

class Node;

// Marks one view of the program's own for a fresh body. Views hold it by std::shared_ptr and
// stores and observers by std::weak_ptr, so nothing reaches a view that is gone. Main thread.
class Invalidator {
public:
    explicit Invalidator(Node& node)
        : node(&node)
    {}
    void invalidate() const;
    void detach() { node = nullptr; }

private:
    Node* node;
};

// The storage of one dynamic property (State, FocusState) of a view, kept for the view's identity.
class DynamicPropertyBox {
public:
    virtual ~DynamicPropertyBox() = default;

    // Installed for that view, rather than for none or for a view of another host.
    bool isInstalledFor(const std::weak_ptr<const Invalidator>& view) const
    {
        return installed && !owner.owner_before(view) && !view.owner_before(owner);
    }
    void install(std::weak_ptr<const Invalidator> view)
    {
        installed = true;
        owner = std::move(view);
    }

protected:
    // The view that owns the property needs a fresh body.
    void invalidateOwner() const
    {
        if (const auto invalidator = owner.lock())
            invalidator->invalidate();
    }

private:
    bool installed = false;
    std::weak_ptr<const Invalidator> owner;
};

template <class T>
class StateBox final : public DynamicPropertyBox {
public:
    explicit StateBox(T initialValue)
        : value(std::move(initialValue))
    {}
    const T& get() const { return value; }
    void set(const T& newValue)
    {
        if constexpr (std::equality_comparable<T>) {
            if (newValue == value)
                return;
        }
        value = newValue;
        invalidateOwner();
    }

private:
    T value;
};

// While the host copies a view value into its node, the view's dynamic properties find their
// storage here, in the order they are copied, which is the order they are declared in. A property
// already installed for this view keeps its storage; any other starts from its own value, so that
// one view value shown in two hosts has two states.
class InstallScope {
public:
    InstallScope(std::vector<std::shared_ptr<DynamicPropertyBox>>& slots, std::weak_ptr<const Invalidator> owner,
                 const EnvironmentValues& environment);
    ~InstallScope();
    InstallScope(const InstallScope&) = delete;
    InstallScope& operator=(const InstallScope&) = delete;

    static InstallScope* current();

    const EnvironmentValues& environment() const { return env; }

    // The storage a property copied now uses: the box stored for its place when there is one of
    // its type, else the fresh box, which is then stored.
    template <class Box>
    static std::shared_ptr<Box> adopt(const std::shared_ptr<Box>& fresh)
    {
        InstallScope* scope = current();
        if (scope == nullptr || fresh->isInstalledFor(scope->owner))
            return fresh;
        const std::size_t index = scope->next++;
        if (index < scope->slots.size())
            if (auto stored = std::dynamic_pointer_cast<Box>(scope->slots[index]))
                return stored;
        // A copy, so that the view value's own storage stays as it was made for any other host.
        const std::shared_ptr<Box> box = std::make_shared<Box>(*fresh);
        scope->slots.resize(std::max(scope->slots.size(), index + 1));
        box->install(scope->owner);
        scope->slots[index] = box;
        return box;
    }

private:
    std::vector<std::shared_ptr<DynamicPropertyBox>>& slots;
    std::weak_ptr<const Invalidator> owner;
    const EnvironmentValues& env;
    std::size_t next = 0;
    InstallScope* outer;
};

} // namespace SwiftUI::detail
