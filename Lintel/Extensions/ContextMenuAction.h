#pragma once

#include "AppKit/NSObject.h"

#include <memory>

namespace Lintel {

// An action every object answers: it opens the sending button's own menu at the button's
// corner (minimum x, maximum y), with no item under the point. A button without a menu does
// nothing. Main thread.
inline const AppKit::Selector popUpContextMenuForButtonSelector = "popUpContextMenuForButton:";

void popUpContextMenuForButton(const std::shared_ptr<AppKit::NSObject>& sender);

namespace detail {

inline const bool contextMenuActionAdded =
    AppKit::NSObject::addCategoryAction(popUpContextMenuForButtonSelector,
                                        [](AppKit::NSObject&, const std::shared_ptr<AppKit::NSObject>& sender) {
                                            popUpContextMenuForButton(sender);
                                            return true;
                                        });

} // namespace detail
} // namespace Lintel
