/*
 * Looks up pictures and colours by name in the editor's bundle instead of the main one.
 */
#include "ZentropeExtension/Editor/EditorResources.h"

namespace Zentrope {

SwiftUI::Image editorImage(std::string name) { return SwiftUI::Image(std::move(name), editorBundle()); }

SwiftUI::Color editorColor(std::string name) { return SwiftUI::Color(std::move(name), editorBundle()); }

} // namespace Zentrope
