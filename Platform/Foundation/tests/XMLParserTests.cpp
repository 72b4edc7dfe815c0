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
        EXPECT_FALSE(namespaceURI.has_value());
        EXPECT_FALSE(qualifiedName.has_value());
        std::string line = "<" + elementName;
        for (const auto& [name, value] : attributes) {
            line += " " + name + "=" + value;
        }
        flushText();
        events.push_back(line + ">");
    }

    void parserFoundCharacters(XMLParser&, const std::string& string) override { text += string; }

    void parserDidEndElement(XMLParser&, const std::string& elementName, const std::optional<std::string>&,
                             const std::optional<std::string>&) override
    {
        flushText();
        events.push_back("</" + elementName + ">");
    }

    void flushText()
    {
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
    const Case cases[] = {
        {"mismatched end", "<a><b>x</c></a>", {"<a>", "<b>"}},
        {"unclosed document", "<a><b>x</b>", {"<a>", "<b>", "x", "</b>"}},
        {"empty data", "", {}},
        {"not XML", "{\"version\": \"2.0\"}", {}},
        {"external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>", {"<a>", "</a>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XMLParser parser(bytes(c.document));
        const auto delegate = std::make_shared<RecordingDelegate>();
        parser.setDelegate(delegate);

        const bool wellFormed = parser.parse();

        EXPECT_EQ(wellFormed, std::string_view(c.name) == "external entity");
        EXPECT_EQ(delegate->events, c.events);
    }
}
