/*
 * Wraps an expat parser with limits: it refuses any entity declaration and any element nesting
 * deeper than maximumDepth, and otherwise passes elements and text on to its handler. parse()
 * makes a fresh expat parser on each call, resets the shared state (depth, stopped, limitExceeded,
 * failureReason) and feeds the document in chunks. The static callbacks reach the reader through
 * expat's user data. refuse() records a reason and calls stop(), after which the callbacks do
 * nothing and parse() returns false.
 */
#include "Foundation/detail/BoundedXMLReader.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Foundation::detail {
namespace {

struct ParserDeleter {
    void operator()(XML_Parser parser) const noexcept { XML_ParserFree(parser); }
};

} // namespace

bool BoundedXMLReader::parse(std::string_view document)
{
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> expat(XML_ParserCreate(nullptr));
    if (!expat) {
        failureReason = "the XML reader cannot be made";
        return false;
    }
    // stop() uses this pointer, which is valid only until parse() clears it at the end.
    parser = expat.get();
    depth = 0;
    stopped = false;
    limitExceeded = false;
    failureReason.clear();
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, started, ended);
    XML_SetCharacterDataHandler(parser, text);
    XML_SetEntityDeclHandler(parser, entityDeclared);

    // Expat takes at most INT_MAX bytes a call.
    bool wellFormed = true;
    // A do-while, so that even an empty document gets one final call and expat judges it.
    do {
        const std::size_t chunk = std::min<std::size_t>(document.size(), INT_MAX);
        // Only the call that hands over the rest of the document is marked final.
        const bool last = chunk == document.size();
        if (XML_Parse(parser, document.data(), static_cast<int>(chunk), last) != XML_STATUS_OK) {
            // A refused document keeps the reason that refuse() gave; only expat's own errors get
            // a line number.
            if (!stopped) {
                failureReason = "malformed XML at line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                           XML_ErrorString(XML_GetErrorCode(parser));
            }
            wellFormed = false;
            break;
        }
        document.remove_prefix(chunk);
    } while (!document.empty());
    parser = nullptr;
    return wellFormed && !stopped;
}

void BoundedXMLReader::stop()
{
    if (!stopped) {
        stopped = true;
        // XML_FALSE asks for a stop that cannot be resumed, so the pending XML_Parse returns an
        // error and parse() leaves its loop.
        XML_StopParser(parser, XML_FALSE);
    }
}

void BoundedXMLReader::refuse(std::string reason)
{
    // Only the first refusal counts; later ones keep its reason.
    if (!stopped) {
        failureReason = std::move(reason);
        limitExceeded = true;
        stop();
    }
}

void BoundedXMLReader::started(void* reader, const char* name, const char** attributes)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (self.stopped) {
        return;
    }
    // The element at depth 65 is refused before the handler sees it, so the handler only sees
    // depths 1 to 64.
    if (++self.depth > maximumDepth) {
        self.refuse("it nests elements deeper than " + std::to_string(maximumDepth));
        return;
    }
    self.handler.startElement(name, attributes);
}

void BoundedXMLReader::ended(void* reader, const char* name)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (!self.stopped) {
        // After a stop, depth is left as it is; the next parse() resets it.
        --self.depth;
        self.handler.endElement(name);
    }
}

void BoundedXMLReader::text(void* reader, const char* characters, int length)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (!self.stopped) {
        self.handler.characters(std::string_view(characters, static_cast<std::size_t>(length)));
    }
}

void BoundedXMLReader::entityDeclared(void* reader, const char*, int, const char*, int, const char*, const char*,
                                      const char*, const char*)
{
    static_cast<BoundedXMLReader*>(reader)->refuse("it declares an entity, and entities are not expanded");
}

} // namespace Foundation::detail
