/*
 * Checks the shared font and colour constants in Styles: which role fonts are the very base font
 * objects, the fonts' sizes, weights and digit spacing, the catalogue colour behind each colour
 * constant, and which constants are made once. The colour tests first make the built application
 * the main bundle so the named colours resolve.
 */
#include "Lintel/Styles/tests/support/BuiltApplication.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/Styles/Styles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace Lintel;

// Comparing raw pointers shows each role's font is the base font object itself, not an equal copy.
TEST(Styles, copiesAreTheVeryFontObjectTheyCopy)
{
    EXPECT_EQ(Styles::Control::font().get(), Styles::BaseStyles::regular10().get());
    EXPECT_EQ(Styles::TableRow::font().get(), Styles::BaseStyles::monospacedDigit10().get());
    EXPECT_EQ(Styles::TableGroupRow::mediumFont().get(), Styles::BaseStyles::medium10().get());
    EXPECT_EQ(Styles::PropertiesTab::font().get(), Styles::BaseStyles::medium12().get());
}

TEST(Styles, tableRowsSetDigitsInColumnsWhileGroupRowsUseThePlainFont)
{
    const auto& row = *Styles::TableRow::font();
    const auto& group = *Styles::TableGroupRow::font();
    EXPECT_TRUE(row.hasMonospacedDigits());
    EXPECT_FALSE(group.hasMonospacedDigits());
    for (const auto* font : {&row, &group}) {
        EXPECT_EQ(font->pointSize(), 10);
        // On the usual font weight scale, 400 is regular and 500 medium.
        EXPECT_EQ(font->weightValue(), 400);
    }
    EXPECT_EQ(Styles::BaseStyles::medium20()->weightValue(), 500);
    EXPECT_EQ(Styles::BaseStyles::medium20()->pointSize(), 20);
}

TEST(Styles, colourConstantsTakeTheirAssets)
{
    useBuiltApplicationAsMainBundle();
    const struct {
        const Styles::AppKitColor& constant;
        const Foundation::ColorResource& asset;
    } cases[] = {
        {Styles::Control::invalidTextColor(), ColorResources::grey100()},
        {Styles::TextInput::invalidTextColor(), ColorResources::error()},
        {Styles::Control::invalidBackgroundColor(), ColorResources::error()},
        {Styles::TextInput::invalidBackgroundColor(), ColorResources::error()},
        {Styles::Control::textColor(), ColorResources::grey85()},
        {Styles::Control::highlightedTextColor(), ColorResources::grey50()},
        {Styles::TableHeader::backgroundColor(), ColorResources::backgroundDarkest()},
        {Styles::Label::secondaryTextColor(), ColorResources::grey30()},
    };
    for (const auto& c : cases) {
        // ASSERT ends the test at a null constant before it is dereferenced; the streamed asset
        // name tells which row failed.
        ASSERT_NE(c.constant, nullptr) << c.asset.name;
        EXPECT_EQ(c.constant->cgColor(), AppKit::NSColor::named(c.asset)->cgColor()) << c.asset.name;
    }
    EXPECT_EQ(Styles::Control::textBackgroundColor()->cgColor(), CoreGraphics::CGColor::clear());
}

TEST(Styles, constantsAreMadeOnceButTheSelectedRowColourAnewAtEveryRead)
{
    useBuiltApplicationAsMainBundle();
    // Two reads of a constant give one object; two reads of the selected row colour give different
    // objects holding the same colour.
    EXPECT_EQ(Styles::Control::textColor().get(), Styles::Control::textColor().get());
    EXPECT_EQ(Styles::TextInput::textBackgroundColor().get(), Styles::TextInput::textBackgroundColor().get());
    const auto first = Styles::TableView::selectedRowBackgroundColor();
    const auto second = Styles::TableView::selectedRowBackgroundColor();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->cgColor(), second->cgColor());
}

} // namespace
