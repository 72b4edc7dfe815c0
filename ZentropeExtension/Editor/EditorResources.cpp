#include "ZentropeExtension/Editor/EditorResources.h"

namespace Zentrope {

namespace {

// Its address tells which loaded file holds the editor's code.
const char editorMarker = 0;

} // namespace

const std::shared_ptr<Foundation::Bundle>& editorBundle()
{
    static const std::shared_ptr<Foundation::Bundle> bundle = Foundation::Bundle::bundleFor(&editorMarker);
    return bundle;
}

SwiftUI::Image editorImage(std::string name) { return SwiftUI::Image(std::move(name), editorBundle()); }

SwiftUI::Color editorColor(std::string name) { return SwiftUI::Color(std::move(name), editorBundle()); }

} // namespace Zentrope
