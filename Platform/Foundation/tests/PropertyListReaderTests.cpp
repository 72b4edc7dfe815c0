#include "Foundation/PropertyListReader.h"

#include <gtest/gtest.h>

using Foundation::PropertyListValue;
using Foundation::readPropertyList;

namespace {

std::string plist(std::string_view body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + std::string(body) + "\n</plist>\n";
}

// Arrays nested `depth` deep around a string.
std::string nestedArrays(int depth)
{
    std::string body;
    for (int i = 0; i < depth; ++i)
        body += "<array>";
    body += "<string>deep</string>";
    for (int i = 0; i < depth; ++i)
        body += "</array>";
    return body;
}

} // namespace

TEST(PropertyListReader, readsEveryKindOfValueNestedInDictionariesAndArrays)
{
    const auto value = readPropertyList(plist(R"(
<dict>
    <key>CFBundleShortVersionString</key> <string>1.0.0</string>
    <key>Escaped</key> <string>a &amp; b &lt;c&gt;</string>
    <key>Empty</key> <string/>
    <key>Count</key> <integer> -42 </integer>
    <key>Rate</key> <real>44100.5</real>
    <key>Enabled</key> <true/>
    <key>Disabled</key> <false/>
    <key>AudioComponents</key>
    <array>
        <dict><key>type</key><string>aufx</string><key>version</key><integer>65536</integer></dict>
        <array/>
    </array>
</dict>)"));

    PropertyListValue::Dictionary component;
    component.emplace("type", PropertyListValue("aufx"));
    component.emplace("version", PropertyListValue(std::int64_t{65536}));
    PropertyListValue::Dictionary expected;
    expected.emplace("CFBundleShortVersionString", PropertyListValue("1.0.0"));
    expected.emplace("Escaped", PropertyListValue("a & b <c>"));
    expected.emplace("Empty", PropertyListValue(""));
    expected.emplace("Count", PropertyListValue(std::int64_t{-42}));
    expected.emplace("Rate", PropertyListValue(44100.5));
    expected.emplace("Enabled", PropertyListValue(true));
    expected.emplace("Disabled", PropertyListValue(false));
    expected.emplace("AudioComponents", PropertyListValue(PropertyListValue::Array{
                                            PropertyListValue(std::move(component)), PropertyListValue(PropertyListValue::Array{})}));
    const PropertyListValue expectedValue(std::move(expected));
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(*value == expectedValue);
}

TEST(PropertyListReader, typedReadsGiveNothingForAnotherKind)
{
    const auto value = readPropertyList(plist("<dict><key>Version</key><integer>3</integer></dict>"));
    ASSERT_TRUE(value && value->dictionary());
    const PropertyListValue& version = value->dictionary()->at("Version");
    EXPECT_EQ(version.string(), nullptr);
    EXPECT_EQ(version.integer(), 3);
    EXPECT_EQ(version.real(), std::nullopt);
    EXPECT_EQ(version.array(), nullptr);
    EXPECT_EQ(version.dictionary(), nullptr);
}

TEST(PropertyListReader, rejectsWhatIsNotAPropertyList)
{
    const std::pair<const char*, std::string> cases[] = {
        {"malformed XML", plist("<dict><key>a</key><string>b</dict>")},
        {"an element property lists do not have", plist("<dict><key>a</key><data>AAAA</data></dict>")},
        {"a key without its value", plist("<dict><key>a</key></dict>")},
        {"a value without its key", plist("<dict><string>b</string></dict>")},
        {"a key outside a dictionary", plist("<array><key>a</key></array>")},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><string>c</string></dict>")},
        {"an element inside text", plist("<string>a<true/></string>")},
        {"an integer with trailing letters", plist("<integer>12x</integer>")},
        {"an empty integer", plist("<integer/>")},
        {"a real that is no number", plist("<real>fast</real>")},
        {"two values at the top", plist("<string>a</string><string>b</string>")},
        {"nothing at all", ""},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readPropertyList(xml).has_value());
    }
}

TEST(PropertyListReader, refusesWhatWouldCostMoreThanItsBytesAndSaysWhy)
{
    const std::string header = "<?xml version=\"1.0\"?>\n";
    const std::string laughs = header + R"(<!DOCTYPE plist [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
                               "<plist><string>&b;&b;&b;&b;</string></plist>";
    const std::string external = header + R"(<!DOCTYPE plist [<!ENTITY e SYSTEM "file:///etc/passwd">]>)"
                                 "<plist><string>&e;</string></plist>";
    const std::string parameter = header + R"(<!DOCTYPE plist [<!ENTITY % p "x">]><plist><true/></plist>)";
    std::string large = plist("<string>" + std::string(Foundation::maximumPropertyListSize, 'x') + "</string>");
    const std::pair<std::string, std::string> cases[] = {
        {laughs, "it declares an entity, and entities are not expanded"},
        {external, "it declares an entity, and entities are not expanded"},
        {parameter, "it declares an entity, and entities are not expanded"},
        {plist(nestedArrays(63)), "it nests elements deeper than 64"},
        {large, "it is larger than 1048576 bytes"},
        {plist("<dict><key>a</key></dict>"), "it is no property list"},
        {"<plist><dict></plist>", "malformed XML at line 1: mismatched tag"},
    };
    for (const auto& [xml, reason] : cases) {
        SCOPED_TRACE(reason);
        std::string refusal;
        EXPECT_FALSE(readPropertyList(xml, &refusal).has_value());
        EXPECT_EQ(refusal, reason);
    }

    // Within the limits: the plist element, 62 arrays and the string make 64 levels.
    const auto deepest = readPropertyList(plist(nestedArrays(62)));
    ASSERT_TRUE(deepest.has_value());
    const PropertyListValue* value = &*deepest;
    for (int i = 0; i < 62; ++i) {
        ASSERT_NE(value->array(), nullptr);
        value = &value->array()->front();
    }
    EXPECT_EQ(*value->string(), "deep");
    // A document type without declarations, as property lists carry, is no entity.
    EXPECT_TRUE(readPropertyList(header + R"(<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">)"
                                          "<plist><string>a &amp; b</string></plist>").has_value());
}
