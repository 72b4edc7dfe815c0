#pragma once

#include "SwiftUI/AccessibilityTraits.h"
#include "SwiftUI/AlternatingRowBackgroundsBehavior.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/DragGesture.h"
#include "SwiftUI/ExclusiveGesture.h"
#include "SwiftUI/FocusState.h"
#include "SwiftUI/Font.h"
#include "SwiftUI/Geometry.h"
#include "SwiftUI/GeometryEffect.h"
#include "SwiftUI/KeyPress.h"
#include "SwiftUI/MenuStyle.h"
#include "SwiftUI/NSViewControllerRepresentable.h"
#include "SwiftUI/NSViewRepresentable.h"
#include "SwiftUI/ScrollEdgeEffectStyle.h"
#include "SwiftUI/TapGesture.h"
#include "SwiftUI/TextAlignment.h"
#include "SwiftUI/TextFieldStyle.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace SwiftUI {

namespace detail {
class ViewDescription;
}

class ButtonStyle;
class View;

// The bounds of a flexible frame, in points; an absent bound leaves its side free. Offered a size,
// the frame offers its view that size held within the bounds (an open dimension: the ideal length,
// when given). It takes the view's size, held within the bounds and, on a side with a bound,
// stretched towards the size offered: up to it under a maximum, down to it over a minimum. Its
// view is placed inside by the alignment.
struct FlexibleFrame {
    std::optional<CGFloat> minWidth = std::nullopt;
    std::optional<CGFloat> idealWidth = std::nullopt;
    std::optional<CGFloat> maxWidth = std::nullopt;
    std::optional<CGFloat> minHeight = std::nullopt;
    std::optional<CGFloat> idealHeight = std::nullopt;
    std::optional<CGFloat> maxHeight = std::nullopt;
    Alignment alignment = Alignment::center();
};

// A view of the program's own: a copyable value whose body() builds it from other views. The host
// keeps a copy of it for its place in the hierarchy, fills in its State, FocusState and Environment
// members, and runs body() again whenever one of those, or an observable property that body()
// read, changes. Closures made in body() may capture `this`: the copy they point at lives as long
// as the views built from them.
template <class V>
concept CustomView = std::copy_constructible<V> && requires(const V& view) {
    { view.body() } -> std::same_as<View>;
};

// A view value: a description of what to show, which the host turns into laid-out, drawn,
// interactive content. Cheap to copy; modifiers return a new view that wraps this one.
class View {
public:
    // Nothing: takes no space, and no spacing in a stack.
    View();
    View(const Color& color);
    template <CustomView V>
    View(V view);
    // An AppKit view in the hierarchy (see NSViewRepresentable).
    template <NSViewRepresentable R>
    View(R representable);
    // An AppKit view controller's view in the hierarchy (see NSViewControllerRepresentable).
    template <NSViewControllerRepresentable R>
    View(R representable);
    explicit View(std::shared_ptr<const detail::ViewDescription> description)
        : viewDescription(std::move(description))
    {}

    // Layout. A frame gives the view a fixed width and/or height and places the view inside it.
    View frame(std::optional<CGFloat> width, std::optional<CGFloat> height, Alignment alignment = {}) const;
    // A flexible frame (see FlexibleFrame); an infinite maxWidth takes the whole width offered.
    View frame(const FlexibleFrame& bounds) const;
    // Moves how the view is drawn and hit, without changing the space it takes.
    View offset(CGFloat x, CGFloat y) const;
    // Takes all the space offered and puts the view's centre at (x, y) in it.
    View position(CGFloat x, CGFloat y) const;
    View padding(CGFloat length) const { return padding(Edge::all, length); }
    View padding(Edge::Set edges, CGFloat length) const;
    View padding(EdgeInsets insets) const;
    // Lays the view out at its ideal size whatever it is offered.
    View fixedSize() const;
    // The largest size with the proportions of the view's ideal size (a resizable image's own
    // size) that fits in the size offered, the view centred in it; offered nothing, the ideal size.
    View scaledToFit() const;
    // Lays the background out at the view's size, behind it.
    View background(View background, Alignment alignment = {}) const;
    // The colour behind the view, free to reach under the safe areas of those edges. A hosting
    // view here has no safe-area insets, so it fills the view's frame.
    View background(const Color& color, Edge::Set ignoresSafeAreaEdges) const;

    // Look; the first five set values that everything inside inherits.
    View foregroundColor(Color color) const;
    View font(Font font) const;
    View multilineTextAlignment(TextAlignment alignment) const;
    View textFieldStyle(TextFieldStyle style) const;
    View lineLimit(std::optional<int> limit) const;
    View truncationMode(TextTruncationMode mode) const;
    View allowsTightening(bool allows) const;
    template <std::derived_from<ButtonStyle> Style>
    View buttonStyle(Style style) const;
    View opacity(double opacity) const;
    // A shadow of the view as drawn (its shadows included), in the colour, blurred by the radius
    // and moved by (x, y) points.
    View shadow(Color color, CGFloat radius, CGFloat x = 0, CGFloat y = 0) const;
    // The colour of text, shapes and template images inside.
    View foregroundStyle(Color color) const { return foregroundColor(std::move(color)); }
    // A hosting view here has no safe-area insets to ignore: the view is left as it is.
    View ignoresSafeArea() const { return *this; }
    // Turns off the buttons inside, which may show it (isEnabled in the environment).
    View disabled(bool disabled) const;
    // How menus inside look, and whether they show the arrow that says they pop up.
    View menuStyle(MenuStyle style) const;
    View menuIndicator(Visibility visibility) const;
    // How scroll views inside mark content under those edges, and whether lists inside shade every
    // other row.
    View scrollEdgeEffectStyle(std::optional<ScrollEdgeEffectStyle> style, Edge::Set edges) const;
    View alternatingRowBackgrounds(AlternatingRowBackgroundsBehavior behavior = AlternatingRowBackgroundsBehavior::enabled) const;
    // Scales how the view is drawn and hit about the anchor, without changing the space it takes.
    View scaleEffect(CGFloat scale, UnitPoint anchor = UnitPoint::center()) const;

    // Adds to what assistive technologies are told the view is.
    View accessibilityAddTraits(AccessibilityTraits traits) const;

    // Events. A gesture hits where the view draws (texts, images, shapes, fields); a gesture of a
    // view inside takes precedence over one attached with gesture(_:) outside it, and one attached
    // with simultaneousGesture(_:) is recognised alongside the others.
    View onTapGesture(std::function<void()> action) const { return onTapGesture(1, std::move(action)); }
    View onTapGesture(int count, std::function<void()> action) const;
    View gesture(TapGesture gesture) const;
    View gesture(DragGesture gesture) const;
    View gesture(ExclusiveGesture gesture) const;
    // Hits anywhere in the view's frame, not only where it draws.
    View contentShape() const;
    View simultaneousGesture(TapGesture gesture) const;
    View simultaneousGesture(DragGesture gesture) const;
    // Binds the text field inside to the focus state.
    View focused(FocusState::Binding binding) const;
    // Key presses in these phases that reach a focused text field inside, before the field sees them.
    View onKeyPress(KeyPress::Phases phases, std::function<KeyPress::Result(const KeyPress&)> action) const;
    // Return in a text field inside.
    View onSubmit(std::function<void()> action) const;

    // Lifecycle. The actions run after the hierarchy is brought up to date, before it is drawn.
    View onAppear(std::function<void()> action) const;
    // Whenever the value differs from the one seen when the view was last brought up to date.
    template <class T>
    View onChange(T value, std::type_identity_t<std::function<void(const T& oldValue, const T& newValue)>> action) const;
    template <class T>
    View onChange(T value, std::type_identity_t<std::function<void()>> action) const;
    // Puts the object where Environment<T> members of views inside find it.
    template <class T>
    View environment(std::shared_ptr<T> object) const;
    // A view modifier of the program's own: a value whose body(content) builds on the content.
    template <class Modifier>
        requires requires(const Modifier& modifier, const View& content) {
            { modifier.body(content) } -> std::convertible_to<View>;
        }
    View modifier(const Modifier& modifier) const
    {
        return modifier.body(*this);
    }
    // A geometry effect: the view drawn and hit through the effect's transform, laid out as it
    // is. A change of the effect's animatableData made in an animated transaction runs from the
    // value shown to the new one over the animation's duration, frame by frame.
    template <AnimatableGeometryEffect Effect>
    View modifier(const Effect& effect) const
    {
        return geometryEffect(effect.animatableData, [effect](CGFloat animatableData, CGSize size) {
            Effect at = effect;
            at.animatableData = animatableData;
            return at.effectValue(size);
        });
    }

    const std::shared_ptr<const detail::ViewDescription>& description() const { return viewDescription; }

private:
    View buttonStyle(std::shared_ptr<const ButtonStyle> style) const;
    View geometryEffect(CGFloat animatableData, std::function<ProjectionTransform(CGFloat, CGSize)> effectValue) const;
    View environmentObject(std::type_index type, std::shared_ptr<void> object) const;

    std::shared_ptr<const detail::ViewDescription> viewDescription;
};

} // namespace SwiftUI

#include "SwiftUI/detail/ViewTemplates.h"
