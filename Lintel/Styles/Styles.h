#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "CoreGraphics/CGGeometry.h"
#include "SwiftUI/Color.h"

#include <memory>

// The library's table of look constants: the fonts, colours and sizes that the style classes take
// as their defaults and that the library's controls draw text with. Each constant is made once, on
// first read from any thread, and shared: every read gives the same object. A constant given as
// another one (Control::font is BaseStyles::regular10) is that very object.
namespace Lintel::Styles {

using AppKitFont = std::shared_ptr<AppKit::NSFont>;
using AppKitColor = std::shared_ptr<AppKit::NSColor>;

namespace WelcomeHeadings {
// The welcome window's title and subtitle sizes, in points.
inline constexpr CoreGraphics::CGFloat titleSize = 32;
inline constexpr CoreGraphics::CGFloat subtitleSize = 12;
} // namespace WelcomeHeadings

namespace CustomTags {
// The height and least width of a tag, in points.
inline constexpr CoreGraphics::CGFloat height = 24;
inline constexpr CoreGraphics::CGFloat minimumWidth = 24;
} // namespace CustomTags

namespace Layout {
// The welcome window's icon, in points.
inline constexpr CoreGraphics::CGSize welcomeIconSize{76, 83};
} // namespace Layout

namespace BaseStyles {
const AppKitFont& regular10();
const AppKitFont& monospacedDigit10();
const AppKitFont& medium10();
const AppKitFont& medium12();
const AppKitFont& regular12();
const AppKitFont& medium14();
const AppKitFont& medium20();
// The corner radius of the library's rounded shapes, in points.
inline constexpr CoreGraphics::CGFloat cornerRadius = 3;
} // namespace BaseStyles

namespace Control {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitColor& textBackgroundColor();
const AppKitColor& disabledTextColor();
const AppKitColor& disabledBackgroundColor();
const AppKitColor& invalidTextColor();
const AppKitColor& invalidBackgroundColor();
const AppKitColor& highlightedTextColor();
const AppKitColor& highlightedBackgroundColor();
const AppKitColor& separatorColor();
const AppKitColor& separatorBackgroundColor();
const AppKitColor& selectedTextColor();
const AppKitColor& invalidFocusRingColor();
} // namespace Control

namespace ScrollView {
const AppKitColor& backgroundColor();
} // namespace ScrollView

namespace OutlineHeader {
const AppKitFont& font();
const AppKitColor& textColor();
} // namespace OutlineHeader

namespace OutlineRow {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitColor& backgroundColor();
const AppKitFont& mediumFont();
const AppKitColor& selectedTextColor();
} // namespace OutlineRow

namespace TableView {
const AppKitColor& backgroundColor();
AppKitColor selectedRowBackgroundColor();  // made anew at every read
} // namespace TableView

namespace TableHeader {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitColor& backgroundColor();
} // namespace TableHeader

namespace TableRow {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitFont& mediumFont();
const AppKitColor& selectedTextColor();
} // namespace TableRow

namespace TableGroupRow {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitFont& mediumFont();
const AppKitColor& selectedTextColor();
} // namespace TableGroupRow

namespace Label {
const AppKitFont& font();
const AppKitColor& textColor();
const SwiftUI::Color& swiftUITextColor();
const AppKitColor& secondaryTextColor();
} // namespace Label

namespace TextInput {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitColor& textBackgroundColor();
const AppKitColor& disabledTextColor();
const AppKitColor& disabledBackgroundColor();
const AppKitColor& invalidTextColor();
const AppKitColor& invalidBackgroundColor();
const AppKitColor& highlightedTextColor();
const AppKitColor& highlightedBackgroundColor();
const AppKitColor& placeholderTextColor();
const AppKitColor& placeholderBackgroundColor();
const AppKitColor& selectedTextColor();
} // namespace TextInput

namespace PropertiesTab {
const AppKitFont& font();
const AppKitColor& textColor();
const AppKitColor& selectedTextColor();
const AppKitColor& highlightedTextColor();
} // namespace PropertiesTab

namespace CanvasInfo {
const AppKitFont& font();
const AppKitColor& textColor();
} // namespace CanvasInfo

namespace Window {
const AppKitColor& backgroundColor();
const AppKitColor& titleBarColor();
AppKitColor selectionColor();  // made anew at every read
} // namespace Window

} // namespace Lintel::Styles
