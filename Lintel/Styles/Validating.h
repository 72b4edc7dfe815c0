#pragma once

namespace Lintel {

// A view or cell whose value can be invalid, which it then shows. Main thread.
class Validating {
public:
    virtual ~Validating() = default;

    virtual bool isValid() const = 0;
};

} // namespace Lintel
