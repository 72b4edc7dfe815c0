#pragma once

#include "SwiftUI/Color.h"
#include "SwiftUI/Image.h"

#include "Foundation/Bundle.h"

#include <memory>
#include <string>

namespace Zentrope {

// The bundle that holds the editor's code, the extension's own: its catalogue holds the editor's
// pictures and colours, and its Info.plist the plug-in's version. Found once, from any thread.
const std::shared_ptr<Foundation::Bundle>& editorBundle();

// A picture and a colour of the editor's catalogue.
SwiftUI::Image editorImage(std::string name);
SwiftUI::Color editorColor(std::string name);

} // namespace Zentrope
