#pragma once

#include "AppKit/NSObject.h"

namespace AppKit {

class NSMenu;

// Fills or changes a menu just before it opens.
class NSMenuDelegate : public NSObject {
public:
    virtual void menuNeedsUpdate(NSMenu& menu) = 0;
};

} // namespace AppKit
