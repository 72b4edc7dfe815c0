/*
 * Sets up the back button's cell and keeps the button's hidden state in step with its alpha. Each
 * cell init path asserts main-actor use, runs the base init and then sets a shadowless square
 * bezel and toggle behaviour. All cells share one style.
 */
#include "Lintel/Controls/BackButton.h"

#include "Foundation/MainActor.h"

namespace Lintel {

std::shared_ptr<BackButtonCellStyle> BackButtonCell::style()
{
    // A function-local static is built once, on the first call, so every cell gets the same style
    // object.
    static const auto shared = std::make_shared<BackButtonCellStyle>();
    return shared;
}

void BackButtonCell::initTextCell(const std::string& string)
{
    Foundation::MainActor::assertIsolated("Lintel/BackButtonCell");
    StyledButtonCell::initTextCell(string);
    setBezelStyle(AppKit::NSBezelStyle::shadowlessSquare);
    setButtonType(AppKit::NSButtonType::toggle);
}

void BackButtonCell::initImageCell(std::shared_ptr<AppKit::NSImage> image)
{
    Foundation::MainActor::assertIsolated("Lintel/BackButtonCell");
    StyledButtonCell::initImageCell(std::move(image));
    setBezelStyle(AppKit::NSBezelStyle::shadowlessSquare);
    setButtonType(AppKit::NSButtonType::toggle);
}

void BackButton::setAlphaValue(CoreGraphics::CGFloat alphaValue)
{
    Foundation::MainActor::assertIsolated("Lintel/BackButton");
    StyledButton::setAlphaValue(alphaValue);
    // Alpha above 0 shows the button and alpha of exactly 0 hides it; negative alpha leaves it as
    // it is, and the hidden state is set only when it would change.
    if (alphaValue > 0 && isHidden())
        setHidden(false);
    else if (alphaValue == 0 && !isHidden())
        setHidden(true);
}

} // namespace Lintel
