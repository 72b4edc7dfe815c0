#pragma once

#include "Lintel/Styles/StateImageTable.h"

#include "AppKit/NSAppearance.h"
#include "AppKit/NSBackgroundStyle.h"

#include <memory>
#include <optional>

namespace AppKit {
class NSColor;
}

namespace Lintel {

// What every style object answers: the look a styled view takes on, and which of a state-keyed
// table's images belongs to a state. Main thread.
class Style {
public:
    virtual ~Style() = default;

    // The appearance the view takes on; none leaves the inherited one.
    virtual std::optional<AppKit::NSAppearanceName> appearanceName() const = 0;
    virtual AppKit::NSBackgroundStyle backgroundStyle() const = 0;
    virtual AppKit::NSBackgroundStyle interiorBackgroundStyle() const = 0;
    virtual std::shared_ptr<AppKit::NSColor> backgroundColor() const = 0;
    // The table's image for the state (see Lintel::imageFor), or null.
    virtual std::shared_ptr<AppKit::NSImage> imageFor(StyledControlState state, const StateImageTable& table) const = 0;
};

} // namespace Lintel
