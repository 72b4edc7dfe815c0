/*
 * Turns the library's catalogue image resources into SwiftUI images, one accessor per picture.
 * Each accessor instantiates the local image template with its resource accessor as a template
 * argument. That template hands both the maker below and the resource to catalogueValue and
 * returns its reference.
 */
#include "Lintel/Styles/LTImages.h"

#include "Lintel/Styles/CatalogueValue.h"
#include "Lintel/Styles/LintelResources.h"

namespace Lintel {

namespace {

// Passed to catalogueValue as the maker; it wraps a resource in a SwiftUI image and does nothing
// else.
SwiftUI::Image makeImage(const Foundation::ImageResource& resource) { return SwiftUI::Image(resource); }

// Each distinct resource argument is a separate instantiation, so each picture gets its own
// catalogueValue instantiation.
template <auto resource>
const SwiftUI::Image& image()
{
    return catalogueValue<makeImage, resource>();
}

} // namespace

const SwiftUI::Image& LTImages::button() { return image<ImageResources::luiButton>(); }
const SwiftUI::Image& LTImages::buttonDown() { return image<ImageResources::luiButtonDown>(); }
const SwiftUI::Image& LTImages::windowLogo() { return image<ImageResources::windowVarnholt>(); }
const SwiftUI::Image& LTImages::checkerboard() { return image<ImageResources::luiCheckerboard>(); }
const SwiftUI::Image& LTImages::checkerboardSmall() { return image<ImageResources::luiCheckerboardSmall>(); }
const SwiftUI::Image& LTImages::textField() { return image<ImageResources::luiTextfield>(); }
const SwiftUI::Image& LTImages::textFieldError() { return image<ImageResources::luiTextfieldError>(); }
const SwiftUI::Image& LTImages::textFieldFocus() { return image<ImageResources::luiTextfieldFocus>(); }
const SwiftUI::Image& LTImages::checkbox() { return image<ImageResources::luiCheckbox>(); }
const SwiftUI::Image& LTImages::checkboxOn() { return image<ImageResources::luiCheckboxOn>(); }
const SwiftUI::Image& LTImages::checkboxDown() { return image<ImageResources::luiCheckboxDown>(); }
const SwiftUI::Image& LTImages::checkboxOnDown() { return image<ImageResources::luiCheckboxOnDown>(); }

} // namespace Lintel
