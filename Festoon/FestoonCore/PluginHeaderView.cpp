/*
 * Composes the editor's header bar from three full-width layers stacked in a ZStack, so the tabs
 * stay centred whatever width the logo or the right-hand items take. tabs() reads the bound tab
 * parameter at each body evaluation and writes a click straight back to it. updateNotice() chooses
 * between the version text and the update button according to updateDetails. The menu view is
 * built once in the constructor and reused by every body.
 */
#include "Festoon/FestoonCore/PluginHeaderView.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonCore/KitResources.h"
#include "Festoon/FestoonCore/MakerLinks.h"
#include "Festoon/FestoonCore/ResourceViews.h"
#include "Festoon/FestoonCore/UpdateButtonStyle.h"

#include "AppKit/NSWorkspace.h"
#include "Foundation/MainActor.h"
#include "Foundation/StringCase.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/ForEach.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/ZStack.h"

#include <numeric>

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonCore/PluginHeaderView";

} // namespace

PluginHeaderView::PluginHeaderView(Foundation::URL appUpdateURL, std::string pluginVersion, ParameterBinding::Binding tabParameter,
                                   FestoonFont font, std::optional<UpdateAvailableDetails> updateDetails,
                                   const std::function<View()>& menu)
    : appUpdateURL(std::move(appUpdateURL))
    , pluginVersion(std::move(pluginVersion))
    , tabParameter(std::move(tabParameter))
    , updateDetails(std::move(updateDetails))
    , font(font)
    , menu(menu())
{}

PluginHeaderView::PluginHeaderView(Foundation::URL appUpdateURL, std::string pluginVersion, ParameterBinding::Binding tabParameter,
                                   FestoonFont font, std::optional<UpdateAvailableDetails> updateDetails)
    : PluginHeaderView(std::move(appUpdateURL), std::move(pluginVersion), std::move(tabParameter), font, std::move(updateDetails),
                       [] { return View(); })
{}

View PluginHeaderView::body() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    const View logo = Button(
                          [] {
                              Foundation::MainActor::assertIsolated(sourceFile);
                              AppKit::NSWorkspace::shared().open(MakerLinks::varnholtSite());
                          },
                          image(ImageResources::varnholtLogo()))
                          .buttonStyle(PlainButtonStyle());
    // Each layer places its items with Spacers. The first pushes the logo to the left, the second
    // centres the tabs, and the third pushes the version or update notice and the menu to the
    // right.
    return ZStack({HStack(VerticalAlignment::center, std::nullopt, {logo, Spacer()}),
                   HStack({Spacer(), tabs(), Spacer()}),
                   HStack({Spacer(), HStack({Spacer(), updateNotice()}), menu})})
        .padding(Edge::leading, 8)
        .padding(Edge::trailing, 16)
        .frame(std::nullopt, 46)
        .background(color(ColorResources::background()), Edge::all);
}

View PluginHeaderView::tabs() const
{
    const std::shared_ptr<AudioParameter> parameter = tabParameter.wrappedValue();
    // Without value strings there are no tab labels, so the tab area stays empty.
    if (!parameter->valueStrings())
        return View();
    const std::vector<std::string>& strings = *parameter->valueStrings();
    // Index i stands for the tab value i: the tab at index 2 sets the value 2.
    std::vector<std::size_t> indices(strings.size());
    std::iota(indices.begin(), indices.end(), 0);
    // The value is read once, so every tab compares against the same reading. The test is exact
    // equality, so a value of 1.5 lights no tab.
    const float value = parameter->value();
    return HStack(VerticalAlignment::center, 24,
                  {ForEach(indices, [&](std::size_t index) { return strings[index]; },
                           [&](std::size_t index) {
                               const auto tabValue = static_cast<AudioParameter::AUValue>(index);
                               const View label = festoonFont(Text(Foundation::uppercasedForCurrentLocale(strings[index])), font, 16)
                                                      .foregroundColor(color(value == tabValue ? ColorResources::tabSelected()
                                                                                               : ColorResources::tabUnselected()));
                               return Button(
                                          [parameter, tabValue] {
                                              Foundation::MainActor::assertIsolated(sourceFile);
                                              parameter->setValue(tabValue, ParameterEditor::ui, ParameterEditorState::change);
                                          },
                                          label)
                                   .buttonStyle(PlainButtonStyle());
                           })});
}

View PluginHeaderView::updateNotice() const
{
    if (!updateDetails)
        return festoonFont(Text(pluginVersion), font, 13).foregroundColor(color(ColorResources::versionInfo()));
    // Example: a newVersion of "2.1" shows as "2.1 AVAILABLE".
    return Button(Foundation::uppercased(updateDetails->newVersion + " Available"),
                  [url = appUpdateURL] {
                      Foundation::MainActor::assertIsolated(sourceFile);
                      AppKit::NSWorkspace::shared().open(url);
                  })
        .buttonStyle(UpdateButtonStyle());
}

} // namespace Festoon
