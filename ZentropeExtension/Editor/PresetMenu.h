#pragma once

#include "SwiftUI/View.h"

#include <memory>

namespace Zentrope {

class Settings;

// The factory presets as a menu that pops up from the preset picture, one entry per preset in
// table order; choosing one applies it to the settings model.
SwiftUI::View presetMenu(const std::shared_ptr<Settings>& settings);

} // namespace Zentrope
