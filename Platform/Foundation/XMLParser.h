#pragma once

#include "Foundation/Data.h"
#include "Foundation/XMLParserDelegate.h"

#include <memory>
#include <optional>
#include <string>

namespace Foundation {

// Why a parse failed.
struct XMLParserError {
    enum class Code {
        malformed,     // not well-formed XML
        limitExceeded, // refused: it declares an entity, or nests elements too deeply
    };
    Code code;
    std::string description; // for a log line: "it nests elements deeper than 64"
};

// Reads an XML document in one pass and tells its delegate what it finds. Used by one thread
// at a time.
class XMLParser {
public:
    // The deepest nesting of elements a document may have.
    static constexpr int maximumDepth = 64;

    explicit XMLParser(Data data) : data_(std::move(data)) {}

    // The delegate is held weakly; one that has gone away is told nothing.
    std::shared_ptr<XMLParserDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<XMLParserDelegate> delegate) { delegate_ = std::move(delegate); }

    // Reads the whole document: true when it is well-formed. At the first error the parser stops;
    // what it told the delegate until then stands. A document that declares any entity, or nests
    // elements deeper than maximumDepth, is refused as it is found: so no entity is ever expanded
    // and no external one loaded.
    bool parse();

    // Why the last parse() failed; nothing after one that succeeded.
    const std::optional<XMLParserError>& parserError() const noexcept { return error_; }

private:
    Data data_;
    std::weak_ptr<XMLParserDelegate> delegate_;
    std::optional<XMLParserError> error_;
};

} // namespace Foundation
