#pragma once

#include "Lintel/Styles/Style.h"

#include <concepts>
#include <memory>

namespace Lintel {

// A view or cell drawn from one style object that its whole class shares. Each adopting class
// also declares the class-level `static std::shared_ptr<ViewStyle> style()`, and answers
// classStyle() with it, so a subclass with a style of its own is drawn with that one.
template <std::derived_from<Style> ViewStyleType>
class StyledView {
public:
    using ViewStyle = ViewStyleType;

    virtual ~StyledView() = default;

    // The style of the receiver's own class. Main thread.
    virtual std::shared_ptr<ViewStyle> classStyle() const = 0;
};

} // namespace Lintel
