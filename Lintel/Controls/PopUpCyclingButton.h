#pragma once

#include "Lintel/Controls/CursorButton.h"

#include <memory>
#include <optional>

namespace Lintel {

// A cell that draws its image untinted, at half strength while highlighted and at full strength
// otherwise, disabled too. No button makes it by default; a button that wants it sets it. Main
// thread.
class PopUpCyclingButtonCell : public AppKit::NSButtonCell {
public:
    // Into imageRectForBounds of the frame, upright, over what is there.
    void drawImage(const std::shared_ptr<AppKit::NSImage>& image, CoreGraphics::CGRect frame, AppKit::NSView& view) override;
};

// A cursor button with its image trailing that steps its target pop-up button on: to the next
// item, or to the previous one while Shift is held. Its target must be that pop-up button.
// Made with AppKit::make. Main thread.
class PopUpCyclingButton : public CursorButton {
public:
    // The cursor button's initialiser, then the image trailing.
    void initWithFrame(CoreGraphics::CGRect frame) override;

    // Sends "selectPreviousItem:" with Shift held now, else "selectNextItem:", to the target,
    // whatever action it is given; stops the process when the target is not a pop-up button.
    bool sendAction(const std::optional<AppKit::Selector>& action, const std::shared_ptr<AppKit::NSObject>& target) override;
};

} // namespace Lintel
