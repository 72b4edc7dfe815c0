/*
 * Exercises Foundation::XMLParser through a delegate that turns each callback into one string and
 * compares the whole list. The tests check three things: prefixed names, attributes, an entity and
 * CDATA come through as written; malformed input fails with code malformed after reporting only
 * what came before the fault; and entity declarations or nesting past maximumDepth fail with
 * limitExceeded. The delegate buffers character data and writes it out only at the next tag.
 */
#include "Foundation/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Foundation::XMLParser;

namespace {

// Writes each callback as one line: "<name attr=value>", "text", "</name>".
class RecordingDelegate : public Foundation::XMLParserDelegate {
public:
    void parserDidStartElement(XMLParser&, const std::string& elementName, const std::optional<std::string>& namespaceURI,
                               const std::optional<std::string>& qualifiedName,
                               const std::map<std::string, std::string>& attributes) override
    {
        // Every document here is expected to arrive without namespace processing, so a name such
        // as sparkle:os reaches elementName with its prefix.
        EXPECT_FALSE(namespaceURI.has_value());
        EXPECT_FALSE(qualifiedName.has_value());
        std::string line = "<" + elementName;
        // Attributes come in std::map key order, so the line lists them sorted by name rather than
        // as written.
        for (const auto& [name, value] : attributes) {
            line += " " + name + "=" + value;
        }
        // Flushing first puts any text that came before this tag ahead of it in events.
        flushText();
        events.push_back(line + ">");
    }

    // Pieces are joined until the next tag, however many calls bring them: "1.2", the "&" of &amp;
    // and the CDATA "<3>" end up as the single entry "1.2&<3>".
    void parserFoundCharacters(XMLParser&, const std::string& string) override { text += string; }

    void parserDidEndElement(XMLParser&, const std::string& elementName, const std::optional<std::string>&,
                             const std::optional<std::string>&) override
    {
        flushText();
        events.push_back("</" + elementName + ">");
    }

    void flushText()
    {
        // Empty text writes no entry, so adjacent tags give no text line.
        if (!text.empty()) {
            events.push_back(text);
            text.clear();
        }
    }

    std::vector<std::string> events;
    std::string text;
};

Foundation::Data bytes(std::string_view text)
{
    // Copies the characters as bytes, with no terminator added.
    return {text.begin(), text.end()};
}

} // namespace

TEST(XMLParser, reportsPrefixedNamesAsWrittenWithAttributesEntitiesAndCDATA)
{
    XMLParser parser(bytes(R"(<?xml version="1.0"?>
<rss xmlns:sparkle="https://zentrope.example/xml-namespaces"><item sparkle:os="linux"><sparkle:shortVersionString>1.2&amp;<![CDATA[<3>]]></sparkle:shortVersionString></item></rss>)"));
    const auto delegate = std::make_shared<RecordingDelegate>();
    parser.setDelegate(delegate);

    EXPECT_TRUE(parser.parse());

    const std::vector<std::string> expected = {
        "<rss xmlns:sparkle=https://zentrope.example/xml-namespaces>",
        "<item sparkle:os=linux>",
        "<sparkle:shortVersionString>",
        "1.2&<3>",
        "</sparkle:shortVersionString>",
        "</item>",
        "</rss>",
    };
    EXPECT_EQ(delegate->events, expected);
}

TEST(XMLParser, stopsAtTheFirstErrorKeepingWhatItReported)
{
    struct Case {
        const char* name;
        const char* document;
        std::vector<std::string> events;
    };
    // In "mismatched end" the "x" is never flushed because no tag follows it before the error. In
    // "unclosed document" the "</b>" flushes it, and the error comes only at the end of input.
    const Case cases[] = {
        {"mismatched end", "<a><b>x</c></a>", {"<a>", "<b>"}},
        {"unclosed document", "<a><b>x</b>", {"<a>", "<b>", "x", "</b>"}},
        {"empty data", "", {}},
        {"not XML", "{\"version\": \"2.0\"}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XMLParser parser(bytes(c.document));
        const auto delegate = std::make_shared<RecordingDelegate>();
        parser.setDelegate(delegate);

        EXPECT_FALSE(parser.parse());
        EXPECT_EQ(delegate->events, c.events);
        // ASSERT ends this case before parserError() is dereferenced when it is empty.
        ASSERT_TRUE(parser.parserError().has_value());
        EXPECT_EQ(parser.parserError()->code, Foundation::XMLParserError::Code::malformed);
    }
}

TEST(XMLParser, refusesEntityDeclarationsAndDeepNestingAsItFindsThem)
{
    std::string deep;
    // maximumDepth + 1 opening tags, so the last one is the first level past the limit.
    for (int i = 0; i < XMLParser::maximumDepth + 1; ++i)
        deep += "<a>";
    // Entity cases fail at the declaration, before any start tag, so they record no event. The
    // deep case fails on its last tag, after maximumDepth start events.
    const struct {
        const char* name;
        std::string document;
        std::size_t events;
        const char* description;
    } cases[] = {
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", 0,
         "it declares an entity, and entities are not expanded"},
        {"expanding entities",
         "<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;\">]><a>&y;&y;</a>", 0,
         "it declares an entity, and entities are not expanded"},
        {"parameter entity", "<!DOCTYPE a [<!ENTITY % p \"x\">]><a/>", 0,
         "it declares an entity, and entities are not expanded"},
        {"one level too deep", deep, std::size_t(XMLParser::maximumDepth), "it nests elements deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XMLParser parser(bytes(c.document));
        const auto delegate = std::make_shared<RecordingDelegate>();
        parser.setDelegate(delegate);

        EXPECT_FALSE(parser.parse());
        EXPECT_EQ(delegate->events.size(), c.events) << "told nothing past the refusal";
        ASSERT_TRUE(parser.parserError().has_value());
        EXPECT_EQ(parser.parserError()->code, Foundation::XMLParserError::Code::limitExceeded);
        EXPECT_EQ(parser.parserError()->description, c.description);
    }

    // Erasing three characters drops one "<a>", leaving exactly maximumDepth levels, which the
    // loop then closes.
    deep.erase(0, 3);
    for (int i = 0; i < XMLParser::maximumDepth; ++i)
        deep += "</a>";
    // No delegate is set here; only the result and the absent error are checked.
    XMLParser deepest(bytes(deep));
    EXPECT_TRUE(deepest.parse()) << "64 levels are within the limit";
    EXPECT_FALSE(deepest.parserError().has_value());
}
