/*
 * Composes Lintel's SwiftUI components into pages and writes them as PNG files. segments and
 * sliderModel build the shared models the controls read, slider wraps a model in a LintelSlider of
 * a fixed width, and settingsForm lays these into a two-section form. onDarkGround pads any page
 * onto a ground that stretches to fill, and writePage hosts a page at its own fitting size and
 * writes it.
 */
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

#include <limits>

namespace LintelGallery {

using namespace SwiftUI;
using namespace Lintel;

std::shared_ptr<LintelSegmentedControlModel> segments(const std::vector<std::string>& titles, std::int64_t selected)
{
    std::vector<LintelSegmentedControlModel::Item> items;
    for (const std::string& title : titles)
        items.push_back(std::make_shared<LintelSegmentItem>(static_cast<std::int64_t>(items.size() + 1), title));
    auto model = std::make_shared<LintelSegmentedControlModel>(std::move(items));
    model->selectItem(selected);
    return model;
}

std::shared_ptr<LintelSliderModel> sliderModel(std::vector<double> starting)
{
    // Every model shares the range 0 to 100 in steps of 10, and a click on an icon increments the
    // value.
    return std::make_shared<LintelSliderModel>(std::move(starting), 50, 0, 100, 10, SliderIconClickBehaviour::increment);
}

View slider(std::shared_ptr<LintelSliderModel> model, double width, const Foundation::ImageResource& icon)
{
    // Only the width is fixed; the height (nullopt) is left to the slider.
    return View(LintelSlider(std::move(model), Image(icon), Image(icon))).frame(width, std::nullopt);
}

namespace {

// A slider over its starting values.
View sliderOver(std::vector<double> starting, double width, const Foundation::ImageResource& icon)
{
    // More than one starting value makes a mixed slider: {20, 45, 80} in the form, {10, 50, 90} on
    // the page.
    return slider(sliderModel(std::move(starting)), width, icon);
}

View caption(const std::string& text) { return Text(text).font(Font::system(11)).foregroundColor(LTColors::grey60()); }

} // namespace

View onDarkGround(View content, CoreGraphics::CGFloat padding, const Color& ground)
{
    // The ground fills whatever the view is given, as a window's content fills the window.
    constexpr CoreGraphics::CGFloat infinity = std::numeric_limits<CoreGraphics::CGFloat>::infinity();
    // Padding comes before the unbounded frame, so it sits inside the ground. The background comes
    // after the frame, so the ground covers the whole frame and not just the padded content.
    return content.padding(padding)
        .frame({.maxWidth = infinity, .maxHeight = infinity})
        .foregroundColor(LTColors::grey85())
        .background(View(ground));
}

View settingsForm(double width, const std::string& outputLabel)
{
    // The text typed stays for the life of the program, as a model's would.
    static std::string name = "Untitled";
    // The binding reads and writes the one static, so every form made here shares the same name.
    const Binding<std::string> nameBinding([] { return name; }, [](std::string typed) { name = std::move(typed); });
    // Selected id 2 is "Dark".
    const View form = LintelSettings(width, {LintelSettingsSection("Appearance", {View(LintelSegmentedControl(segments({"Light", "Dark", "Automatic"}, 2)))}),
                                            LintelSettingsDivider(),
                                            LintelSettingsSection(outputLabel, {sliderOver({20, 45, 80}, 220, ImageResources::organiserIconStarEmpty()),
                                                                                TextField("Preset name", nameBinding)
                                                                                    .frame(180, std::nullopt)})});
    // Placed in the environment so the sections inside the form read the same settings config.
    return form.environment(std::make_shared<LintelSettingsConfig>(110));
}

View settingsFormPage() { return onDarkGround(settingsForm(440, "A long label for output"), 24); }

View segmentsAndSlidersPage()
{
    auto hidden = segments({"One", "Two"}, 1);
    // Selects "One" and then hides the selection, so the third control shows no segment chosen.
    hidden->setHideSelection(true);
    std::vector<View> rows = {
        caption("LintelSegmentedControl: selected, a wide title, the selection hidden"),
        HStack(VerticalAlignment::center, 24,
               {View(LintelSegmentedControl(segments({"A", "B"}, 1))),
                View(LintelSegmentedControl(segments({"General", "Audio", "Advanced settings"}, 2))), View(LintelSegmentedControl(hidden))}),
        caption("LintelSlider at 100, 180 and 300 points; mixed; icons smaller and larger than their slots"),
    };
    // Each width gives one row of three sliders: a single value, a mixed one, and one with an icon
    // of another size.
    for (const double width : {100.0, 180.0, 300.0})
        rows.push_back(HStack(VerticalAlignment::center, 24,
                              {sliderOver({70}, width, ImageResources::organiserIconStarEmpty()),
                               sliderOver({10, 50, 90}, width, ImageResources::organiserIconStarEmpty()),
                               sliderOver({70}, width, ImageResources::organiserNavbarBack())}));
    return onDarkGround(VStack(HorizontalAlignment::leading, 12, std::move(rows)), 24);
}

bool writePage(const View& page, const std::string& path, CoreGraphics::CGFloat scale)
{
    // The size comes from a separate NSHostingView of the same page, so the tester's window is
    // exactly the page's fitting size.
    HostingTester tester(page, NSHostingView(page).fittingSize());
    return tester.writePNG(path, scale);
}

} // namespace LintelGallery
