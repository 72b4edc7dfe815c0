#include "SwiftUIPages.h"

#include "Lintel/Styles/LTColors.h"
#include "Lintel/Styles/LintelResources.h"
#include "Lintel/SwiftUI/LintelSegmentedControl.h"
#include "Lintel/SwiftUI/LintelSettings.h"
#include "Lintel/SwiftUI/LintelSettingsDivider.h"
#include "Lintel/SwiftUI/LintelSettingsSection.h"
#include "Lintel/SwiftUI/LintelSlider.h"

#include "SwiftUI/HStack.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/TextField.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/testing/HostingTester.h"

namespace LintelGallery {

using namespace SwiftUI;
using namespace Lintel;

namespace {

std::shared_ptr<LintelSegmentedControlModel> segments(const std::vector<std::string>& titles, std::int64_t selected)
{
    std::vector<LintelSegmentedControlModel::Item> items;
    for (const std::string& title : titles)
        items.push_back(std::make_shared<LintelSegmentItem>(static_cast<std::int64_t>(items.size() + 1), title));
    auto model = std::make_shared<LintelSegmentedControlModel>(std::move(items));
    model->selectItem(selected);
    return model;
}

// A slider of the range 0 to 100 over its starting values, `width` wide.
View slider(std::vector<double> starting, double width, const Foundation::ImageResource& icon)
{
    auto model = std::make_shared<LintelSliderModel>(std::move(starting), 50, 0, 100, 10, SliderIconClickBehaviour::increment);
    return View(LintelSlider(std::move(model), Image(icon), Image(icon))).frame(width, std::nullopt);
}

View caption(const std::string& text) { return Text(text).font(Font::system(11)).foregroundColor(LTColors::grey60()); }

View page(View content)
{
    return content.padding(24).foregroundColor(LTColors::grey85()).background(View(LTColors::Background::normal()));
}

} // namespace

View settingsFormPage()
{
    static std::string name = "Untitled";
    const View form = LintelSettings(440, {LintelSettingsSection("Appearance", {View(LintelSegmentedControl(segments({"Light", "Dark", "Automatic"}, 2))),
                                                                             caption("Applies to every window")}),
                                           LintelSettingsDivider(),
                                           LintelSettingsSection("Output", {slider({30}, 220, ImageResources::organiserIconStarEmpty()),
                                                                            slider({20, 45, 80}, 220, ImageResources::organiserIconStarEmpty()),
                                                                            TextField("Preset name", Binding<std::string>::constant(name))
                                                                                .frame(180, std::nullopt)})});
    return page(form.environment(std::make_shared<LintelSettingsConfig>(110)));
}

View segmentsAndSlidersPage()
{
    auto hidden = segments({"One", "Two"}, 1);
    hidden->setHideSelection(true);
    std::vector<View> rows = {
        caption("LintelSegmentedControl: selected, a wide title, the selection hidden"),
        HStack(VerticalAlignment::center, 24,
               {View(LintelSegmentedControl(segments({"A", "B"}, 1))),
                View(LintelSegmentedControl(segments({"General", "Audio", "Advanced settings"}, 2))), View(LintelSegmentedControl(hidden))}),
        caption("LintelSlider at 100, 180 and 300 points; mixed; icons smaller and larger than their slots"),
    };
    for (const double width : {100.0, 180.0, 300.0})
        rows.push_back(HStack(VerticalAlignment::center, 24,
                              {slider({70}, width, ImageResources::organiserIconStarEmpty()),
                               slider({10, 50, 90}, width, ImageResources::organiserIconStarEmpty()),
                               slider({70}, width, ImageResources::organiserNavbarBack())}));
    return page(VStack(HorizontalAlignment::leading, 12, std::move(rows)));
}

bool writePage(const View& page, const std::string& path, CoreGraphics::CGFloat scale)
{
    HostingTester tester(page, NSHostingView(page).fittingSize());
    return tester.writePNG(path, scale);
}

} // namespace LintelGallery
