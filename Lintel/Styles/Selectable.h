#pragma once

namespace Lintel {

// A view or cell that can be shown selected. Main thread.
class Selectable {
public:
    virtual ~Selectable() = default;

    virtual bool isSelected() const = 0;
    virtual void setSelected(bool isSelected) = 0;
};

} // namespace Lintel
