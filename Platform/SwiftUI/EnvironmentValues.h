#pragma once

#include "SwiftUI/AlternatingRowBackgroundsBehavior.h"
#include "SwiftUI/Color.h"
#include "SwiftUI/Font.h"
#include "SwiftUI/Geometry.h"
#include "SwiftUI/MenuStyle.h"
#include "SwiftUI/ScrollEdgeEffectStyle.h"
#include "SwiftUI/TextAlignment.h"
#include "SwiftUI/TextFieldStyle.h"
#include "SwiftUI/TextTruncationMode.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace SwiftUI {

class ButtonStyle;

// What a view inherits from the views around it; modifiers change it for everything inside them.
struct EnvironmentValues {
    Font font = Font::body();
    std::optional<Color> foregroundColor; // none: black
    std::shared_ptr<const ButtonStyle> buttonStyle; // null: the plain style
    TextFieldStyle textFieldStyle = TextFieldStyle::automatic;
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    MenuStyle menuStyle = MenuStyle::automatic;
    Visibility menuIndicator = Visibility::automatic; // automatic: shown
    // Scroll views and lists inside read these; none: the scroll view's own edge effect.
    std::optional<ScrollEdgeEffectStyle> scrollEdgeEffectStyle;
    Edge::Set scrollEdgeEffectEdges = Edge::all;
    AlternatingRowBackgroundsBehavior alternatingRowBackgrounds = AlternatingRowBackgroundsBehavior::automatic;
    bool isEnabled = true; // false inside a disabled view: its buttons do nothing
    // How text that does not fit is fitted: by tightening its letters first, within at most so
    // many lines (none: any number), cut where the mode says.
    bool allowsTightening = false;
    std::optional<int> lineLimit;
    TextTruncationMode truncationMode = TextTruncationMode::tail;
    // Observable objects put in by environment(_:), one per type.
    std::map<std::type_index, std::shared_ptr<void>> objects;

    template <class T>
    std::shared_ptr<T> object() const
    {
        const auto found = objects.find(typeid(T));
        return found == objects.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
};

} // namespace SwiftUI
