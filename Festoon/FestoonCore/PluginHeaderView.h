#pragma once

#include "Festoon/FestoonCore/FestoonFont.h"
#include "Festoon/FestoonCore/ParameterBinding.h"
#include "Festoon/FestoonCore/UpdateAvailableDetails.h"

#include "Foundation/URL.h"
#include "SwiftUI/View.h"

#include <functional>
#include <optional>
#include <string>

namespace Festoon {

// A plug-in editor's header bar, 46 points high across the full width: the maker's logo at the
// left, which opens the maker's site; one tab per value string of `tabParameter` in the middle,
// the tab of its value lit, a click setting that value; at the right the plug-in's version, or a
// button announcing `updateDetails` that opens `appUpdateURL`, followed by the caller's menu.
// Main thread.
class PluginHeaderView {
public:
    // `menu` is called once, here.
    PluginHeaderView(Foundation::URL appUpdateURL, std::string pluginVersion, ParameterBinding::Binding tabParameter, FestoonFont font,
                     std::optional<UpdateAvailableDetails> updateDetails, const std::function<SwiftUI::View()>& menu);
    // With nothing after the version or update button.
    PluginHeaderView(Foundation::URL appUpdateURL, std::string pluginVersion, ParameterBinding::Binding tabParameter, FestoonFont font,
                     std::optional<UpdateAvailableDetails> updateDetails);

    SwiftUI::View body() const;

private:
    SwiftUI::View tabs() const;
    SwiftUI::View updateNotice() const;

    Foundation::URL appUpdateURL;
    std::string pluginVersion;
    ParameterBinding::Binding tabParameter;
    std::optional<UpdateAvailableDetails> updateDetails;
    FestoonFont font;
    SwiftUI::View menu;
};

} // namespace Festoon
