/*
 * Builds the segmented control's view: a row of buttons with no spacing between them, one per
 * model item and keyed by its id. Each button is drawn by a style that picks the text colour and
 * tab image from its pressed and selected state. A tap calls the model's itemTapped. The row reads
 * the selection and the hide flag from the model once, before building, and each segment compares
 * its id with the selected one.
 */
#include "Lintel/SwiftUI/LintelSegmentedControl.h"

#include "Lintel/Styles/LTColors.h"
#include "Lintel/Styles/LintelResources.h"

#include "SwiftUI/Button.h"
#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/ForEach.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Image.h"
#include "SwiftUI/Text.h"

#include "Foundation/MainActor.h"

namespace Lintel {

namespace {

using namespace SwiftUI;

// Passed to every main-actor check in this file.
constexpr auto reportFile = "Lintel/LintelSegmentedControl";

// A segment's look: pressed wins over selected.
class SegmentedButtonStyle final : public ButtonStyle {
public:
    explicit SegmentedButtonStyle(bool isSelected)
        : isSelected(isSelected)
    {}

    View makeBody(const Configuration& configuration) const override
    {
        Foundation::MainActor::assertIsolated(reportFile);
        const bool pressed = configuration.isPressed();
        // Pressed is tested first, so a pressed segment that is also selected gets grey50, not
        // grey85.
        const Color& textColor = pressed ? LTColors::grey50() : isSelected ? LTColors::grey85() : LTColors::grey70();
        // Uses the same order as the colour: pressed, then selected, then plain.
        const Foundation::ImageResource& background = pressed ? ImageResources::luiWindowTabDown()
            : isSelected                                      ? ImageResources::luiWindowTabSelected()
                                                              : ImageResources::luiWindowTab();
        // The label is set in 12-point medium and padded 16 at each side and 6 above and below, so
        // the tab's width follows its title.
        return configuration.label()
            .font(Font::system(12, Font::Weight::medium))
            .padding(Edge::horizontal, 16)
            .padding(Edge::vertical, 6)
            .foregroundColor(textColor)
            // Stretched over the whole segment, so that tabs of any title's width touch.
            .background(Image(background).resizable(), Alignment{});
    }

private:
    // Fixed when the style is built; body makes a new style for each segment on every build.
    const bool isSelected;
};

} // namespace

View LintelSegmentedControl::body() const
{
    Foundation::MainActor::assertIsolated(reportFile);
    // Read here rather than inside the row closure, so the access is recorded for this body and a
    // change of selection redraws the row.
    const auto& selected = model->selectedItem();
    const bool showsSelection = !model->hideSelection();
    return HStack(VerticalAlignment::center, 0,
                  {ForEach(
                      model->items(), [](const LintelSegmentedControlModel::Item& item) { return item->id; },
                      [model = model, &selected, showsSelection](const LintelSegmentedControlModel::Item& item) {
                          Foundation::MainActor::assertIsolated(reportFile);
                          // Segment 2 of a row with selection id 2 and hideSelection false is
                          // selected. With hideSelection true, or no selection, no segment is.
                          const bool isSelected = showsSelection && selected && selected->id == item->id;
                          return Button(
                                     [model, item] {
                                         Foundation::MainActor::assertIsolated(reportFile);
                                         model->itemTapped(item);
                                     },
                                     Text(item->title))
                              .buttonStyle(SegmentedButtonStyle(isSelected));
                      })});
}

} // namespace Lintel
