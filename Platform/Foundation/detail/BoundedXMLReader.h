#pragma once

#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace Foundation::detail {

// Reads an XML document that came from outside, refusing whatever would let it cost more than its
// own bytes: any entity declaration (so no entity is ever expanded, nor an external one loaded)
// and elements nested deeper than maximumDepth. Tells its handler of elements and text in
// document order. One document at a time, on one thread.
class BoundedXMLReader {
public:
    static constexpr int maximumDepth = 64;

    class Handler {
    public:
        virtual ~Handler() = default;
        // `attributes` holds name and value in turn, ended by a null name.
        virtual void startElement(const char* name, const char** attributes) = 0;
        virtual void endElement(const char* name) = 0;
        // Text inside the current element (entities resolved, CDATA included), perhaps in pieces.
        virtual void characters(std::string_view text) = 0;
    };

    explicit BoundedXMLReader(Handler& handler) : handler(handler) {}

    // Reads the whole document: true when it is well-formed, within the limits, and the handler
    // did not stop it. The handler hears nothing more once the read has failed.
    bool parse(std::string_view document);

    // Ends the read under way from inside a handler's call; it then fails.
    void stop();

    // Why the last read failed, for a log line ("it nests elements deeper than 64", "malformed XML
    // at line 3: mismatched tag"); empty after a read that succeeded or that the handler stopped.
    const std::string& failure() const noexcept { return failureReason; }
    // Whether the last read failed on a limit rather than on malformed XML.
    bool exceededLimit() const noexcept { return limitExceeded; }

private:
    void refuse(std::string reason);

    static void started(void* reader, const char* name, const char** attributes);
    static void ended(void* reader, const char* name);
    static void text(void* reader, const char* characters, int length);
    static void entityDeclared(void* reader, const char* name, int isParameterEntity, const char* value,
                               int valueLength, const char* base, const char* systemId, const char* publicId,
                               const char* notationName);

    Handler& handler;
    XML_ParserStruct* parser = nullptr;
    int depth = 0;
    bool stopped = false;
    bool limitExceeded = false;
    std::string failureReason;
};

} // namespace Foundation::detail
