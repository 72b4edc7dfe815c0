/*
 * Defines View's template constructors and modifiers, each of which wraps its argument in a new
 * immutable description: custom views and the two kinds of representable get descriptions of their
 * own, and onChange wraps the current view together with the watched value and action.
 */
#pragma once

// The template members of View, defined once View is complete.

#include "SwiftUI/View.h"
#include "SwiftUI/detail/CustomViewNode.h"
#include "SwiftUI/detail/OnChangeModifier.h"
#include "SwiftUI/detail/RepresentableNode.h"

namespace SwiftUI {

namespace detail {
// Declared again for when this header is reached from inside theirs.
template <class V>
class CustomViewDescription;
template <class T>
class OnChangeDescription;
} // namespace detail

template <CustomView V>
View::View(V view)
    : viewDescription(std::make_shared<const detail::CustomViewDescription<V>>(std::move(view)))
{}

template <NSViewRepresentable R>
View::View(R representable)
    : viewDescription(std::make_shared<const detail::RepresentableDescription<R>>(std::move(representable)))
{}

template <NSViewControllerRepresentable R>
View::View(R representable)
    : viewDescription(std::make_shared<const detail::ControllerRepresentableDescription<R>>(std::move(representable)))
{}

template <std::derived_from<ButtonStyle> Style>
View View::buttonStyle(Style style) const
{
    // Converting to shared_ptr<const ButtonStyle> first picks the non-template overload instead of
    // this template again.
    return buttonStyle(std::shared_ptr<const ButtonStyle>(std::make_shared<const Style>(std::move(style))));
}

template <class T>
View View::onChange(T value, std::type_identity_t<std::function<void(const T&, const T&)>> action) const
{
    return View(std::make_shared<const detail::OnChangeDescription<T>>(*this, std::move(value), std::move(action)));
}

template <class T>
View View::onChange(T value, std::type_identity_t<std::function<void()>> action) const
{
    // The no-argument action is wrapped to ignore the old and new values.
    return onChange<T>(std::move(value), std::function<void(const T&, const T&)>([action](const T&, const T&) { action(); }));
}

template <class T>
View View::environment(std::shared_ptr<T> object) const
{
    // The object is keyed by typeid(T) and held as a void pointer.
    return environmentObject(typeid(T), std::static_pointer_cast<void>(std::move(object)));
}

} // namespace SwiftUI
