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
