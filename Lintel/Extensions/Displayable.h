#pragma once

#include <string>

namespace Lintel {

// A value that can show itself, as a menu item's title for instance. The types that adopt it
// also list all their values through a static allCases(), as case-iterable types do.
class Displayable {
public:
    virtual ~Displayable() = default;
    // The text shown for the value.
    virtual std::string displayText() const = 0;
};

} // namespace Lintel
