/*
 * Tests two formatters that turn stored values into display and editing text and parse typed text
 * back. ConstantNameFormatter shows a name with one leading "$", offers it for editing without
 * one, and has no text for values that are not strings. It rejects names with characters outside
 * its accepted set, leaving the object as it was. ExpressionFormatter passes text through
 * unchanged, but renders numbers, and text that parses wholly as one, in its number style. The
 * positive suffix is added only when shown.
 */
#include "Lintel/Extensions/ConstantNameFormatter.h"
#include "Lintel/Extensions/ExpressionFormatter.h"

#include <gtest/gtest.h>

namespace Lintel {
namespace {

using Foundation::FormatterObject;

constexpr const char* invalidNameError = "Constant names must only contain A-Z, a-z, 0-9 and the characters _ and $";

TEST(ConstantNameFormatter, showsThePrefixAndEditsWithoutALeadingOne)
{
    const ConstantNameFormatter formatter;
    struct Case {
        FormatterObject object;
        std::optional<std::string> shown;
        std::optional<std::string> edited;
    };
    // A stored leading "$" is not doubled when shown.
    const Case cases[] = {
        {std::string("abc"), "$abc", "abc"},
        {std::string("$abc"), "$abc", "abc"},
        {std::string("a$b"), "$a$b", "a$b"}, // a "$" inside the name is part of it
        {3.0, std::nullopt, std::nullopt},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(formatter.string(&row.object), row.shown);
        EXPECT_EQ(formatter.editingString(&row.object), row.edited);
    }
    // A null object also gives no text.
    EXPECT_EQ(formatter.string(nullptr), std::nullopt);
}

TEST(ConstantNameFormatter, acceptsLettersDigitsAndFourMarksOnly)
{
    const ConstantNameFormatter formatter;
    const struct {
        const char* text;
        bool valid;
    } cases[] = {{"max_size-2.x", true}, {"", true}, {"$größe", true}, {"a b", false}, {"a/b", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // Seeded with a double so a rejected name can be seen to leave the object untouched.
        FormatterObject object = 0.0;
        std::string error;
        EXPECT_EQ(formatter.getObjectValue(&object, row.text, &error), row.valid);
        EXPECT_EQ(error, row.valid ? "" : invalidNameError);
        EXPECT_EQ(object, row.valid ? FormatterObject(std::string(row.text)) : FormatterObject(0.0));
        std::optional<std::string> editing;
        EXPECT_EQ(formatter.isPartialStringValid(row.text, &editing, nullptr), row.valid);
        EXPECT_EQ(editing, row.valid ? std::optional<std::string>(row.text) : std::nullopt);
    }
}

TEST(ExpressionFormatter, letsExpressionsThroughAndFormatsNumbersWithTheSuffix)
{
    ExpressionFormatter formatter;
    formatter.setNumberStyle(Foundation::NumberFormatter::Style::decimal);
    formatter.setPositiveSuffix("px");
    struct Case {
        FormatterObject object;
        std::optional<std::string> shown;
        std::optional<std::string> edited;
    };
    const Case cases[] = {
        {std::string("width * 2"), "width * 2", "width * 2"},
        {std::string(" 12"), " 12", " 12"},
        {std::string(""), "", ""},
        {12.0, "12px", "12"},
        {12.5, "12.5px", "12.5"},
        {std::string("12"), "12px", "12"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(formatter.string(&row.object), row.shown);
        EXPECT_EQ(formatter.editingString(&row.object), row.edited);
    }
}

// A number shows as the double it is, rounded as its style says, in the fewest digits that read
// back to it: neither the rounding nor the writing may make up digits or drop them.
TEST(ExpressionFormatter, showsEachNumbersOwnValueInItsStylesNotation)
{
    using Style = Foundation::NumberFormatter::Style;
    const std::string twentyZeros(20, '0');
    // Decimal style keeps at most three fraction digits: 1234.5678 gives 1234.568, 0.1 + 0.2 gives
    // 0.3, and −0.0004 gives an unsigned 0. Style none rounds ties to even, 2.5 to 2 and 3.5 to 4.
    // Large magnitudes are written out in full rather than with an exponent.
    const struct {
        Style style;
        double number;
        std::string shown;
    } cases[] = {
        {Style::decimal, 1e20, "1" + twentyZeros},
        {Style::decimal, -1e20, "-1" + twentyZeros},
        {Style::decimal, 0.1 + 0.2, "0.3"},
        {Style::decimal, 1234.5678, "1234.568"},
        {Style::decimal, 4503599627370495.5, "4503599627370495.5"},
        {Style::decimal, -0.0004, "0"},
        {Style::decimal, 0.0015, "0.002"},
        {Style::decimal, -2.5, "-2.5"},
        {Style::decimal, 1e300, "1" + std::string(300, '0')},
        {Style::none, 1e64, "1" + std::string(64, '0')},
        {Style::none, -1e308, "-1" + std::string(308, '0')},
        {Style::none, 9007199254740993.0, "9007199254740992"},
        {Style::none, 2.5, "2"},
        {Style::none, 3.5, "4"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.number);
        ExpressionFormatter formatter;
        formatter.setNumberStyle(row.style);
        // 9007199254740993.0 cannot be held in a double and becomes 2^53 = 9007199254740992.
        // 4503599627370495.5 is exact, because doubles below 2^52 are spaced 0.5 apart.
        const FormatterObject object = row.number;
        EXPECT_EQ(formatter.string(&object), row.shown);
    }
}

TEST(ExpressionFormatter, storesNumbersAsNumbersAndEverythingElseAsText)
{
    const ExpressionFormatter formatter;
    const struct {
        const char* text;
        FormatterObject object;
    } cases[] = {{"12.5", 12.5}, {"width * 2", std::string("width * 2")}, {" 12", std::string(" 12")}, {"", std::string()}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        FormatterObject object;
        EXPECT_TRUE(formatter.getObjectValue(&object, row.text, nullptr));
        EXPECT_EQ(object, row.object);
    }
}

} // namespace
} // namespace Lintel
