/*
 * Defines the look constants declared in the header. Each one that is built keeps its value in a
 * function-local static and returns it by reference. C++ initializes such a static once,
 * thread-safely, on first call. Constants given as another one just return that function's
 * reference. Colours come from the asset catalogue through assetColor or are clear, and fonts are
 * system fonts at a point size and weight. The two selection colours keep no static and build a
 * new pointer on each call.
 */
#include "Lintel/Styles/Styles.h"

#include "Lintel/Styles/LintelResources.h"

namespace Lintel {

using AppKit::NSColor;
using AppKit::NSFont;
using Styles::AppKitColor;
using Styles::AppKitFont;

namespace {

// Routes every catalogue colour through NSColor::named, so the lookup can be changed in one place.
AppKitColor assetColor(const Foundation::ColorResource& resource) { return NSColor::named(resource); }

} // namespace

// Also the font of Control, TableGroupRow, Label, TextInput and CanvasInfo, which all return this
// same static.
const AppKitFont& Styles::BaseStyles::regular10()
{
    static const AppKitFont font = NSFont::systemFont(10, NSFont::Weight::regular);
    return font;
}

// Digits all take the same width, so numbers in outline and table rows line up in columns; both
// row fonts return this object.
const AppKitFont& Styles::BaseStyles::monospacedDigit10()
{
    static const AppKitFont font = NSFont::monospacedDigitSystemFont(10, NSFont::Weight::regular);
    return font;
}

// The mediumFont of outline, table and table group rows.
const AppKitFont& Styles::BaseStyles::medium10()
{
    static const AppKitFont font = NSFont::systemFont(10, NSFont::Weight::medium);
    return font;
}

// Shared as the font of outline headers, table headers and properties tabs.
const AppKitFont& Styles::BaseStyles::medium12()
{
    static const AppKitFont font = NSFont::systemFont(12, NSFont::Weight::medium);
    return font;
}

// Uses the one-argument overload, so its weight is that overload's default rather than an explicit
// regular.
const AppKitFont& Styles::BaseStyles::regular12()
{
    static const AppKitFont font = NSFont::systemFont(12);
    return font;
}

// No constant in this file is given as this one, medium20 or regular12.
const AppKitFont& Styles::BaseStyles::medium14()
{
    static const AppKitFont font = NSFont::systemFont(14, NSFont::Weight::medium);
    return font;
}

const AppKitFont& Styles::BaseStyles::medium20()
{
    static const AppKitFont font = NSFont::systemFont(20, NSFont::Weight::medium);
    return font;
}

// Returns regular10's own static, so the two references are to one object.
const AppKitFont& Styles::Control::font() { return BaseStyles::regular10(); }

const AppKitColor& Styles::Control::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey85());
    return color;
}

// Each clear constant here and in TextInput builds its own static from NSColor::clear().
const AppKitColor& Styles::Control::textBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

const AppKitColor& Styles::Control::disabledTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey40());
    return color;
}

const AppKitColor& Styles::Control::disabledBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

// Invalid text is grey100 over an error background; the invalid focus ring below reads that error
// entry too.
const AppKitColor& Styles::Control::invalidTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitColor& Styles::Control::invalidBackgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::error());
    return color;
}

const AppKitColor& Styles::Control::highlightedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

const AppKitColor& Styles::Control::highlightedBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

const AppKitColor& Styles::Control::separatorColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey20());
    return color;
}

const AppKitColor& Styles::Control::separatorBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

// grey100 is the selected text colour of Control, OutlineRow, TableRow, TableGroupRow and
// TextInput alike, each in its own static.
const AppKitColor& Styles::Control::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitColor& Styles::Control::invalidFocusRingColor()
{
    static const AppKitColor color = assetColor(ColorResources::error());
    return color;
}

// ScrollView, OutlineRow and TableView backgrounds all read backgroundDarker.
const AppKitColor& Styles::ScrollView::backgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundDarker());
    return color;
}

const AppKitFont& Styles::OutlineHeader::font() { return BaseStyles::medium12(); }

const AppKitColor& Styles::OutlineHeader::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

const AppKitFont& Styles::OutlineRow::font() { return BaseStyles::monospacedDigit10(); }

const AppKitColor& Styles::OutlineRow::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey85());
    return color;
}

const AppKitColor& Styles::OutlineRow::backgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundDarker());
    return color;
}

const AppKitFont& Styles::OutlineRow::mediumFont() { return BaseStyles::medium10(); }

const AppKitColor& Styles::OutlineRow::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitColor& Styles::TableView::backgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundDarker());
    return color;
}

// Returns by value because there is no static to refer to; the TableViewStyle constructor reads
// the same catalogue entry through detail::libraryColor instead.
AppKitColor Styles::TableView::selectedRowBackgroundColor()
{
    return assetColor(ColorResources::highlightSystem());
}

const AppKitFont& Styles::TableHeader::font() { return BaseStyles::medium12(); }

const AppKitColor& Styles::TableHeader::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

// Table headers use backgroundDarkest, while table backgrounds use backgroundDarker.
const AppKitColor& Styles::TableHeader::backgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundDarkest());
    return color;
}

const AppKitFont& Styles::TableRow::font() { return BaseStyles::monospacedDigit10(); }

const AppKitColor& Styles::TableRow::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey70());
    return color;
}

const AppKitFont& Styles::TableRow::mediumFont() { return BaseStyles::medium10(); }

const AppKitColor& Styles::TableRow::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitFont& Styles::TableGroupRow::font() { return BaseStyles::regular10(); }

const AppKitColor& Styles::TableGroupRow::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

const AppKitFont& Styles::TableGroupRow::mediumFont() { return BaseStyles::medium10(); }

const AppKitColor& Styles::TableGroupRow::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitFont& Styles::Label::font() { return BaseStyles::regular10(); }

const AppKitColor& Styles::Label::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey60());
    return color;
}

// Built straight from the catalogue entry for SwiftUI, not from textColor(), so it is a separate
// object naming the same grey60.
const SwiftUI::Color& Styles::Label::swiftUITextColor()
{
    static const SwiftUI::Color color(ColorResources::grey60());
    return color;
}

// TextLabelCellStyle uses this as its disabled text colour.
const AppKitColor& Styles::Label::secondaryTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey30());
    return color;
}

// The TextInput constants seed TextFieldCellStyle's defaults, its placeholder colours included.
const AppKitFont& Styles::TextInput::font() { return BaseStyles::regular10(); }

const AppKitColor& Styles::TextInput::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey85());
    return color;
}

const AppKitColor& Styles::TextInput::textBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

const AppKitColor& Styles::TextInput::disabledTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey40());
    return color;
}

const AppKitColor& Styles::TextInput::disabledBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

// Invalid input draws its text in the error colour, where Control uses grey100.
const AppKitColor& Styles::TextInput::invalidTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::error());
    return color;
}

const AppKitColor& Styles::TextInput::invalidBackgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::error());
    return color;
}

// Highlighted input text is grey100, where Control's highlighted text is grey50.
const AppKitColor& Styles::TextInput::highlightedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

const AppKitColor& Styles::TextInput::highlightedBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

const AppKitColor& Styles::TextInput::placeholderTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

const AppKitColor& Styles::TextInput::placeholderBackgroundColor()
{
    static const AppKitColor color = NSColor::clear();
    return color;
}

const AppKitColor& Styles::TextInput::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey100());
    return color;
}

// Tabs use the 12-point medium font; selected tabs read grey85 and highlighted ones grey50.
const AppKitFont& Styles::PropertiesTab::font() { return BaseStyles::medium12(); }

const AppKitColor& Styles::PropertiesTab::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey70());
    return color;
}

const AppKitColor& Styles::PropertiesTab::selectedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey85());
    return color;
}

const AppKitColor& Styles::PropertiesTab::highlightedTextColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey50());
    return color;
}

// Canvas info text matches Control: regular10 in grey85.
const AppKitFont& Styles::CanvasInfo::font() { return BaseStyles::regular10(); }

const AppKitColor& Styles::CanvasInfo::textColor()
{
    static const AppKitColor color = assetColor(ColorResources::grey85());
    return color;
}

// The window background and title bar read the same backgroundNormal entry, as two separate
// statics.
const AppKitColor& Styles::Window::backgroundColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundNormal());
    return color;
}

const AppKitColor& Styles::Window::titleBarColor()
{
    static const AppKitColor color = assetColor(ColorResources::backgroundNormal());
    return color;
}

// Built on every call, like TableView::selectedRowBackgroundColor, from the same highlightSystem
// entry.
AppKitColor Styles::Window::selectionColor()
{
    return assetColor(ColorResources::highlightSystem());
}

} // namespace Lintel
