#pragma once

#include "SwiftUI/Color.h"
#include "SwiftUI/Image.h"

#include "Foundation/Bundle.h"

#include <memory>
#include <string>

namespace Zentrope {

// The extension's own bundle, whose catalogue holds the editor's pictures and colours; found once.
const std::shared_ptr<Foundation::Bundle>& editorBundle();

// A picture and a colour of the editor's catalogue.
SwiftUI::Image editorImage(std::string name);
SwiftUI::Color editorColor(std::string name);

} // namespace Zentrope
