#pragma once

#include "SwiftUI/detail/DynamicProperty.h"

#include <memory>

namespace SwiftUI {

namespace detail {

// Whether the text field bound to it has the keyboard focus. The host writes it when focus
// moves; a view writes it to ask for focus (true) or give it up (false).
class FocusBox final : public DynamicPropertyBox {
public:
    bool get() const { return focused; }
    void set(bool value)
    {
        if (value == focused)
            return;
        focused = value;
        invalidateOwner();
    }

private:
    bool focused = false;
};

} // namespace detail

// A view's record of whether its text field has the keyboard focus, kept like State. Bind a text
// field to it with focused(_:). Main thread.
class FocusState {
public:
    // What focused(_:) takes.
    class Binding {
    public:
        bool wrappedValue() const { return box->get(); }
        void setWrappedValue(bool value) const { box->set(value); }
        const std::shared_ptr<detail::FocusBox>& storage() const { return box; }

    private:
        friend class FocusState;
        explicit Binding(std::shared_ptr<detail::FocusBox> box)
            : box(std::move(box))
        {}
        std::shared_ptr<detail::FocusBox> box;
    };

    FocusState()
        : box(std::make_shared<detail::FocusBox>())
    {}
    FocusState(const FocusState& other)
        : box(detail::InstallScope::adopt(other.box))
    {}
    FocusState& operator=(const FocusState& other)
    {
        box = detail::InstallScope::adopt(other.box);
        return *this;
    }

    bool wrappedValue() const { return box->get(); }
    void setWrappedValue(bool value) const { box->set(value); }
    Binding projectedValue() const { return Binding(box); }

private:
    std::shared_ptr<detail::FocusBox> box;
};

} // namespace SwiftUI
