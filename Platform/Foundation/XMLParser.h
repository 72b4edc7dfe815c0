#pragma once

#include "Foundation/Data.h"
#include "Foundation/XMLParserDelegate.h"

#include <memory>

namespace Foundation {

// Reads an XML document in one pass and tells its delegate what it finds. Used by one thread
// at a time.
class XMLParser {
public:
    explicit XMLParser(Data data) : data_(std::move(data)) {}

    // The delegate is held weakly; one that has gone away is told nothing.
    std::shared_ptr<XMLParserDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<XMLParserDelegate> delegate) { delegate_ = std::move(delegate); }

    // Reads the whole document: true when it is well-formed. At the first error the parser stops;
    // what it told the delegate until then stands. External entities are never loaded.
    bool parse();

private:
    Data data_;
    std::weak_ptr<XMLParserDelegate> delegate_;
};

} // namespace Foundation
