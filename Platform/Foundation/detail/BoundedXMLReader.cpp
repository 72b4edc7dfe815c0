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
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        failure_ = "the XML reader cannot be made";
        return false;
    }
    parser_ = parser.get();
    depth_ = 0;
    stopped_ = false;
    exceededLimit_ = false;
    failure_.clear();
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, started, ended);
    XML_SetCharacterDataHandler(parser_, text);
    XML_SetEntityDeclHandler(parser_, entityDeclared);

    // Expat takes at most INT_MAX bytes a call.
    bool wellFormed = true;
    do {
        const std::size_t chunk = std::min<std::size_t>(document.size(), INT_MAX);
        const bool last = chunk == document.size();
        if (XML_Parse(parser_, document.data(), static_cast<int>(chunk), last) != XML_STATUS_OK) {
            if (!stopped_) {
                failure_ = "malformed XML at line " + std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                           XML_ErrorString(XML_GetErrorCode(parser_));
            }
            wellFormed = false;
            break;
        }
        document.remove_prefix(chunk);
    } while (!document.empty());
    parser_ = nullptr;
    return wellFormed && !stopped_;
}

void BoundedXMLReader::stop()
{
    if (!stopped_) {
        stopped_ = true;
        XML_StopParser(parser_, XML_FALSE);
    }
}

void BoundedXMLReader::refuse(std::string reason)
{
    if (!stopped_) {
        failure_ = std::move(reason);
        exceededLimit_ = true;
        stop();
    }
}

void BoundedXMLReader::started(void* reader, const char* name, const char** attributes)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (self.stopped_) {
        return;
    }
    if (++self.depth_ > maximumDepth) {
        self.refuse("it nests elements deeper than " + std::to_string(maximumDepth));
        return;
    }
    self.handler_.startElement(name, attributes);
}

void BoundedXMLReader::ended(void* reader, const char* name)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (!self.stopped_) {
        --self.depth_;
        self.handler_.endElement(name);
    }
}

void BoundedXMLReader::text(void* reader, const char* characters, int length)
{
    auto& self = *static_cast<BoundedXMLReader*>(reader);
    if (!self.stopped_) {
        self.handler_.characters(std::string_view(characters, static_cast<std::size_t>(length)));
    }
}

void BoundedXMLReader::entityDeclared(void* reader, const char*, int, const char*, int, const char*, const char*,
                                      const char*, const char*)
{
    static_cast<BoundedXMLReader*>(reader)->refuse("it declares an entity, and entities are not expanded");
}

} // namespace Foundation::detail
