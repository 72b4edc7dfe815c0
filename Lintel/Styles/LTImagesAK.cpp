/*
 * Gives the AppKit counterparts of the library's catalogue images, using the same accessor pattern
 * as LTImages.cpp but producing shared NSImage pointers. This set also carries the tracking-slider
 * cursor. Each accessor passes its resource accessor as a template argument to the local image
 * template. That template pairs it with the maker below in catalogueValue and returns the shared
 * pointer by reference.
 */
#include "Lintel/Styles/LTImagesAK.h"

#include "Lintel/Styles/CatalogueValue.h"
#include "Lintel/Styles/LintelResources.h"

namespace Lintel {

namespace {

using AppKitImage = std::shared_ptr<AppKit::NSImage>;

// Looks the resource up with NSImage::named rather than wrapping it, so the result can be null.
AppKitImage makeImage(const Foundation::ImageResource& resource) { return AppKit::NSImage::named(resource); }

// The result is a reference to the shared pointer, so a caller copies it only if it keeps it.
template <auto resource>
const AppKitImage& image()
{
    return catalogueValue<makeImage, resource>();
}

} // namespace

const AppKitImage& LTImagesAK::button() { return image<ImageResources::luiButton>(); }
const AppKitImage& LTImagesAK::buttonDown() { return image<ImageResources::luiButtonDown>(); }
const AppKitImage& LTImagesAK::windowLogo() { return image<ImageResources::windowVarnholt>(); }
const AppKitImage& LTImagesAK::checkerboard() { return image<ImageResources::luiCheckerboard>(); }
const AppKitImage& LTImagesAK::checkerboardSmall() { return image<ImageResources::luiCheckerboardSmall>(); }
const AppKitImage& LTImagesAK::textField() { return image<ImageResources::luiTextfield>(); }
const AppKitImage& LTImagesAK::textFieldError() { return image<ImageResources::luiTextfieldError>(); }
const AppKitImage& LTImagesAK::textFieldFocus() { return image<ImageResources::luiTextfieldFocus>(); }
const AppKitImage& LTImagesAK::checkbox() { return image<ImageResources::luiCheckbox>(); }
const AppKitImage& LTImagesAK::checkboxOn() { return image<ImageResources::luiCheckboxOn>(); }
const AppKitImage& LTImagesAK::checkboxDown() { return image<ImageResources::luiCheckboxDown>(); }
const AppKitImage& LTImagesAK::checkboxOnDown() { return image<ImageResources::luiCheckboxOnDown>(); }
const AppKitImage& LTImagesAK::trackingSliderCursor() { return image<ImageResources::cursorTrackingslider>(); }

} // namespace Lintel
