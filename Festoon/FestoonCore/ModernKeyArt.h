#pragma once

#include "Festoon/FestoonCore/KitResources.h"

namespace Festoon {

// The modern key's picture: lit while on, pushed in while pressed.
inline const Foundation::ImageResource& modernKey(bool on, bool pressed)
{
    using namespace ImageResources;
    if (on)
        return pressed ? modernButtonOnDown() : modernButtonOn();
    return pressed ? modernButtonDown() : modernButton();
}

} // namespace Festoon
