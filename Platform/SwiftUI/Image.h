#pragma once

#include "SwiftUI/View.h"

#include "Foundation/AssetResource.h"

#include <memory>
#include <string>

namespace Foundation {
class Bundle;
}

namespace SwiftUI {

// A picture from a bundle's asset catalogue, at its own size in points whatever it is offered
// unless made resizable. A name the catalogue lacks shows nothing and takes no space (the
// catalogue logs it).
class Image : public View {
public:
    // A null bundle means the main bundle.
    explicit Image(std::string name, std::shared_ptr<Foundation::Bundle> bundle = nullptr);
    // The picture a resource symbol names.
    explicit Image(const Foundation::ImageResource& resource)
        : Image(std::string(resource.name), resource.bundle)
    {}

    // The picture stretched to the size it is offered (its own size when offered none): the
    // parts within the catalogue's cap insets keep their size, the middle stretches, so a bezel
    // fills any frame whole.
    Image resizable() const;

private:
    explicit Image(View view)
        : View(std::move(view))
    {}
};

} // namespace SwiftUI
