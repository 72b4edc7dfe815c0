#include "Foundation/StringTrimming.h"

#include <gtest/gtest.h>

TEST(StringTrimming, dropsWhiteSpaceAndLineEndsAtBothEndsOnly)
{
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {"\n\t  1.2.0 \r\n", "1.2.0"},
        {"1 . 2", "1 . 2"},
        {"\xC2\xA0" "2.0\xE2\x80\xA8\xE3\x80\x80", "2.0"},       // no-break space, line separator, ideographic space
        {"\xC2\x85\v\f3.0\xE2\x80\x8A", "3.0"},                   // next line, vertical tab, form feed, hair space
        {"\xE2\x80\x8B" "4.0", "\xE2\x80\x8B" "4.0"},             // a zero-width space is no white space
        {"\xC3\xA9 ", "\xC3\xA9"},
        {"\xA0" "5.0", "\xA0" "5.0"},                             // a stray continuation byte stays
        {" \t\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Foundation::trimmingWhitespaceAndNewlines(c.text), c.trimmed);
    }
}
