#include "Foundation/XMLParser.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Foundation {
namespace {

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const noexcept { XML_ParserFree(parser); }
};

// What expat's callbacks need: the parser to pass on and the delegate to tell.
struct Context {
    XMLParser& parser;
    XMLParserDelegate& delegate;
};

void startElement(void* userData, const XML_Char* name, const XML_Char** attributes)
{
    auto& context = *static_cast<Context*>(userData);
    std::map<std::string, std::string> attributeMap;
    for (const XML_Char** pair = attributes; pair[0] != nullptr; pair += 2) {
        attributeMap.emplace(pair[0], pair[1]);
    }
    context.delegate.parserDidStartElement(context.parser, name, std::nullopt, std::nullopt, attributeMap);
}

void endElement(void* userData, const XML_Char* name)
{
    auto& context = *static_cast<Context*>(userData);
    context.delegate.parserDidEndElement(context.parser, name, std::nullopt, std::nullopt);
}

void characters(void* userData, const XML_Char* text, int length)
{
    auto& context = *static_cast<Context*>(userData);
    context.delegate.parserFoundCharacters(context.parser, std::string(text, static_cast<std::size_t>(length)));
}

} // namespace

bool XMLParser::parse()
{
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> expat(XML_ParserCreate(nullptr));
    if (!expat) {
        return false;
    }
    // The delegate is kept alive for the whole pass.
    const std::shared_ptr<XMLParserDelegate> delegate = delegate_.lock();
    XMLParserDelegate silent;
    Context context{*this, delegate ? *delegate : silent};
    XML_SetUserData(expat.get(), &context);
    XML_SetElementHandler(expat.get(), startElement, endElement);
    XML_SetCharacterDataHandler(expat.get(), characters);

    // Expat takes at most INT_MAX bytes a call.
    const char* bytes = reinterpret_cast<const char*>(data_.data());
    std::size_t remaining = data_.size();
    do {
        const std::size_t chunk = std::min<std::size_t>(remaining, INT_MAX);
        remaining -= chunk;
        if (XML_Parse(expat.get(), bytes, static_cast<int>(chunk), remaining == 0) != XML_STATUS_OK) {
            return false;
        }
        bytes += chunk;
    } while (remaining > 0);
    return true;
}

} // namespace Foundation
