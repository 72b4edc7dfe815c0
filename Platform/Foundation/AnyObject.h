#pragma once

namespace Foundation {

// Any instance of a class, as notifications and key-value observation carry it: held by shared
// pointer and told apart by identity; `dynamic_cast` finds what it is.
class AnyObject {
public:
    AnyObject() = default;
    virtual ~AnyObject() = default;
    AnyObject(const AnyObject&) = delete;
    AnyObject& operator=(const AnyObject&) = delete;
};

} // namespace Foundation
