/*
 * Builds the welcome window's content from SwiftUI views: the shader with the shadowed title over
 * it, localised paragraphs, the version, the logo and two link buttons. Texts are localised, and
 * the first "%@" in each is replaced by the product's name. The help and website URLs are built on
 * first use and kept; each button opens one of them through the shared workspace.
 */
#include "Zentrope/ContentView.h"

#include "Zentrope/ApplicationResources.h"

#include "TesselShaders/ContentViewShader.h"

#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Lintel/Extensions/BundleInformation.h"
#include "Lintel/Styles/LTImages.h"
#include "Lintel/Styles/VarnholtButtonStyle.h"

#include "AppKit/NSWorkspace.h"
#include "Foundation/LocalizedString.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/ZStack.h"

namespace Zentrope {

namespace {

using SwiftUI::Color;
using SwiftUI::Font;
using SwiftUI::Text;
using SwiftUI::View;

// The product's name, used both as the title's text and in place of "%@".
constexpr const char* productName = "Zentrope";

// A localisable text; "%@" in the key stands for the product's name.
Text localizedText(const std::string& key)
{
    // Looked up with an empty comment; a key with no translation gives back the key.
    std::string text = Foundation::NSLocalizedString(key, "");
    // Only the first "%@" is replaced; any later one stays as written.
    if (const auto marker = text.find("%@"); marker != std::string::npos)
        text.replace(marker, 2, productName);
    return Text(std::move(text));
}

View paragraph(const std::string& first, const std::string& second, const Font& font)
{
    // Two lines, 1 point apart, sharing one font and the button text colour.
    return SwiftUI::VStack(SwiftUI::HorizontalAlignment::center, 1, {localizedText(first), localizedText(second)})
        .font(font)
        .foregroundStyle(Color(buttonTextColor()));
}

// The title's shadows, deepest and faintest last.
View withTitleShadows(const View& title)
{
    // The three shadows share one colour and differ only in opacity.
    const auto shadow = [](double opacity) {
        return Color(Color::RGBColorSpace::displayP3, 0.0485, 0.0245, 0.1257, opacity);
    };
    // Each shadow is applied over the result of the one before.
    return title.shadow(shadow(0.4), 0, 0, 1).shadow(shadow(0.4), 1, 0, 2).shadow(shadow(0.3), 4, 0, 4);
}

} // namespace

const Foundation::URL& ContentView::helpURL()
{
    // Made on the first call and returned by reference afterwards.
    static const Foundation::URL url = *Foundation::URL::withString("https://zentrope.example/help/zentrope/welcome/");
    return url;
}

const Foundation::URL& ContentView::websiteURL()
{
    static const Foundation::URL url = *Foundation::URL::withString("https://zentrope.example/");
    return url;
}

std::string ContentView::versionString()
{
    const auto bundle = Foundation::Bundle::main();
    // No bundle or no value gives an empty part, so a version of "1.2" with no build gives "1.2
    // ()".
    const auto part = [&](auto getter) { return bundle ? getter(*bundle).value_or("") : std::string(); };
    return part(Lintel::shortVersionString) + " (" + part(Lintel::buildVersion) + ")";
}

SwiftUI::View ContentView::body() const
{
    using SwiftUI::HorizontalAlignment;
    const Font paragraphFont = Font::system(12, Font::Weight::medium, Font::Design::rounded);
    const View title = withTitleShadows(
        Festoon::CustomFontModifier{Festoon::FestoonFont::rocket, 36}.body(Text(productName)).foregroundStyle(Color::white()));

    // From top to bottom: the 300-point-high shader with the title, a spacer, the texts, the logo,
    // a spacer, then the buttons.
    return SwiftUI::VStack(
               HorizontalAlignment::center, 0,
               {SwiftUI::ZStack(SwiftUI::Alignment::center(), {TesselShaders::ContentViewShader(), title}).frame(std::nullopt, 300),
                SwiftUI::Spacer(),
                SwiftUI::VStack(HorizontalAlignment::center, 16,
                                {paragraph("%@ is now available as an Audio Unit.", "Keep this app in your applications folder.",
                                           Font::system(15, Font::Weight::bold, Font::Design::rounded)),
                                 paragraph("To use %@, insert it as", "a plugin on an audio track.", paragraphFont),
                                 Text(versionString()).font(paragraphFont).foregroundStyle(Color(buttonTextColor()))})
                    .padding(16),
                View(Lintel::LTImages::windowLogo()).foregroundStyle(Color(buttonTextColor())),
                SwiftUI::Spacer(),
                SwiftUI::HStack(SwiftUI::VerticalAlignment::center, 16,
                                {SwiftUI::Button([] { openURL(helpURL()); }, buttonLabel("Help")),
                                 SwiftUI::Button([] { openURL(websiteURL()); }, buttonLabel("Varnholt Website"))})
                    .buttonStyle(Lintel::VarnholtButtonStyle())
                    .padding(SwiftUI::Edge::bottom, 14)})
        .ignoresSafeArea();
}

SwiftUI::View ContentView::buttonLabel(const std::string& title) const
{
    // Fixed at buttonWidth across and free in height, so both buttons share one width.
    return localizedText(title).frame(buttonWidth, std::nullopt, SwiftUI::Alignment::center());
}

void ContentView::openURL(const Foundation::URL& url) { AppKit::NSWorkspace::shared().open(url); }

} // namespace Zentrope
