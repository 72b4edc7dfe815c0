#pragma once

#include <map>
#include <optional>
#include <string>

namespace Foundation {

class XMLParser;

// Told by an XMLParser of what it reads, in document order, on the thread that runs parse().
// Each method does nothing unless overridden.
class XMLParserDelegate {
public:
    virtual ~XMLParserDelegate() = default;

    // An element starts. The parser does no namespace processing: `elementName` is the name as
    // written, prefix and all ("sparkle:shortVersionString"), and `namespaceURI` and
    // `qualifiedName` are always nothing.
    virtual void parserDidStartElement(XMLParser& /*parser*/, const std::string& /*elementName*/,
                                       const std::optional<std::string>& /*namespaceURI*/,
                                       const std::optional<std::string>& /*qualifiedName*/,
                                       const std::map<std::string, std::string>& /*attributes*/)
    {
    }

    // Text inside the current element (entities resolved, CDATA included). Longer text may come
    // in several pieces.
    virtual void parserFoundCharacters(XMLParser& /*parser*/, const std::string& /*string*/) {}

    // An element ends; the names are as for its start.
    virtual void parserDidEndElement(XMLParser& /*parser*/, const std::string& /*elementName*/,
                                     const std::optional<std::string>& /*namespaceURI*/,
                                     const std::optional<std::string>& /*qualifiedName*/)
    {
    }
};

} // namespace Foundation
