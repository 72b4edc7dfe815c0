/*
 * Builds the slider as an icon button, the track and another icon button over a stretched
 * text-field image. The track stacks a GeometryReader that measures its width, the fill, the main
 * knob and up to four faded knobs. LintelSliderGeometry places them from the model and the width
 * kept in sliderWidth. An Option-click calls the model's reset. A drag goes through dragChanged,
 * whose first call starts the drag and whose later calls move or step the knob, then through
 * dragEnded. The drag's progress is kept in State fields between calls.
 */
#include "Lintel/SwiftUI/LintelSlider.h"

#include "Lintel/Styles/LintelResources.h"
#include "Lintel/SwiftUI/LintelSliderGeometry.h"

#include "AppKit/NSEvent.h"
#include "Foundation/MainActor.h"
#include "SwiftUI/Button.h"
#include "SwiftUI/ButtonStyle.h"
#include "SwiftUI/GeometryReader.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/ZStack.h"

#include <cmath>

namespace Lintel {

using namespace SwiftUI;

namespace {

// Equals twice LintelSliderGeometry::knobRadius, so the knob's rectangle matches the clamping done
// there.
constexpr double knobSize = 16;
// knobYPosition, 12, is half of this height, so knobs sit on the track's centre line.
constexpr double trackHeight = 24;
constexpr double iconWidth = 14;
// How far a drag that grabbed the knob must travel before the knob follows it.
constexpr double grabDeadZone = 20;

// The default argument is evaluated at each call site, so the check is tagged with the caller's
// location.
void assertOnMainActor(std::source_location location = std::source_location::current())
{
    Foundation::MainActor::assertIsolated("Lintel/LintelSlider", location);
}

} // namespace

LintelSlider::LintelSlider(std::shared_ptr<LintelSliderModel> model, Image leftImage, Image rightImage)
    : model(std::move(model))
    , leftImage(std::move(leftImage))
    , rightImage(std::move(rightImage))
{}

View LintelSlider::body() const
{
    assertOnMainActor();
    // Zero spacing keeps the icons flush against the track.
    return HStack(VerticalAlignment::center, 0,
                  {iconButton(leftImage, &LintelSliderModel::leftIconClicked), track(),
                   iconButton(rightImage, &LintelSliderModel::rightIconClicked)})
        .padding(Edge::horizontal, 2)
        .frame(std::nullopt, trackHeight)
        // Stretched, so that the field frames the whole slider at any width.
        .background(Image(ImageResources::luiTextfield()).resizable().padding(Edge::horizontal, -2));
}

// The lambda copies the model pointer and the member pointer, so a tap calls leftIconClicked or
// rightIconClicked on the model even after this body is gone.
View LintelSlider::iconButton(const Image& image, void (LintelSliderModel::*action)()) const
{
    return Button(
               [model = model, action] {
                   assertOnMainActor();
                   ((*model).*action)();
               },
               // An icon keeps its own size, or is scaled down to fit its slot when larger, so that
               // it never reaches over the track.
               image.resizable()
                   .scaledToFit()
                   .frame({.maxWidth = iconWidth, .maxHeight = trackHeight})
                   .fixedSize()
                   .frame(iconWidth, trackHeight)
                   .foregroundColor(Color::white()))
        .buttonStyle(PlainButtonStyle());
}

View LintelSlider::knob(const Image& image, double x, double opacity) const
{
    // position sets the knob's centre, so x is a centre coordinate, as the geometry returns it.
    return image.frame(knobSize, knobSize).position(x, knobYPosition).opacity(opacity);
}

View LintelSlider::track() const
{
    assertOnMainActor();
    // sliderWidth starts at 1, so until the GeometryReader reports a width, measured() is false
    // and the fill and knobs sit at 0.
    const LintelSliderGeometry geometry{*model, sliderWidth.wrappedValue()};
    const double fillWidth = geometry.fillWidth();
    std::vector<View> layers = {
        GeometryReader([this](const GeometryProxy& proxy) {
            const double width = proxy.size().width;
            return View(HStack({Spacer()}))
                .onAppear([this, width] { sliderWidth.setWrappedValue(width); })
                .onChange(width, [this](const double&, const double& newWidth) { sliderWidth.setWrappedValue(newWidth); });
        }),
        // Stretched from the track's start to the knob, so that it shows the value.
        Image(ImageResources::luiCustomsliderOn()).resizable().frame(fillWidth, knobSize).opacity(fillWidth > 0 ? 1 : 0),
        knob(Image(isDragging.wrappedValue() ? ImageResources::luiCustomsliderHandleDown() : ImageResources::luiCustomsliderHandle()),
             geometry.knobX(), geometry.knobOpacity()),
    };
    // Index 0 is drawn by the main knob. A slot is pushed for each of indexes 1 to 4, empty when
    // fadedKnobX has none, so the stack always has seven layers.
    for (int index = 1; index < LintelSliderGeometry::maxKnobs; ++index) {
        const auto x = geometry.fadedKnobX(index);
        layers.push_back(x ? knob(Image(ImageResources::luiCustomsliderHandle()), *x, 0.3) : View());
    }
    // contentShape makes the whole stack hit-testable, including its clear parts. The exclusive
    // gesture tries the Option-tap first. The drag starts at zero distance, in the track's own
    // coordinates.
    return ZStack(Alignment{HorizontalAlignment::leading, VerticalAlignment::center}, std::move(layers))
        .contentShape()
        .gesture(ExclusiveGesture{TapGesture().modifiers(EventModifiers::option()).onEnded([model = model] {
                                      assertOnMainActor();
                                      model->reset();
                                  }),
                                  DragGesture(0, CoordinateSpace::local)
                                      .onChanged([this](const DragGesture::Value& drag) { dragChanged(drag); })
                                      .onEnded([this](const DragGesture::Value&) { dragEnded(); })});
}

void LintelSlider::dragChanged(const DragGesture::Value& drag) const
{
    assertOnMainActor();
    const double width = sliderWidth.wrappedValue();
    const LintelSliderGeometry geometry{*model, width};
    // The first change of a drag only starts it: it grabs or jumps, then returns.
    if (!isDragging.wrappedValue()) {
        isDragging.setWrappedValue(true);
        const double knobX = geometry.knobX();
        // A knob-wide box, the track's full height, centred on the knob.
        const CGRect knobRect{{knobX - LintelSliderGeometry::knobRadius, 0}, {knobSize, trackHeight}};
        // A press on the knob keeps it under the pointer. With the knob at x 50 and the pointer at
        // 45, the offset is 5, and later targets add it. A press elsewhere jumps the knob to the
        // pointer, with the offset still 0 from the last dragEnded.
        if (knobRect.contains(drag.location))
            xDragOffset.setWrappedValue(knobRect.midX() - drag.location.x);
        else
            model->setPosition(geometry.targetX(drag.location.x, xDragOffset.wrappedValue()) / width);
        // Only a slider with a value reports the start; a mixed one the press did not set stays
        // silent.
        if (const auto value = model->value(); value && model->onSlideStarted)
            model->onSlideStarted(*value);
        return;
    }

    // Shift is read from the current event's flags, so pressing or releasing it mid-drag switches
    // modes at once.
    const bool stepped = (AppKit::NSEvent::modifierFlags() & AppKit::NSEventModifierFlagShift) != 0;
    // Adds the magnitude of this event's horizontal translation from the drag's start; the total
    // is compared with grabDeadZone below.
    xDistanceDragged.setWrappedValue(xDistanceDragged.wrappedValue() + std::abs(drag.translation.width));
    const double target = geometry.targetX(drag.location.x, xDragOffset.wrappedValue());
    if (stepped) {
        const double minimum = model->minimumValue();
        const double increment = model->incrementBy();
        // With min 0, max 100, increment 5 and width 200, a target of 83 gives a free value of
        // 41.5, then round(8.3) = 8 steps, so 40. The stepped path ignores the dead zone.
        const double free = minimum + target / width * (model->maximumValue() - minimum);
        const double step = model->clamped(minimum + std::round((free - minimum) / increment) * increment);
        // An optional equals a double only when it holds that value, so a mixed slider always
        // takes the first step.
        if (model->value() == step)
            return;
        model->setValue(step);
        if (model->onSlideOngoing)
            model->onSlideOngoing(step);
        return;
    }
    // Applies only after a grab. An offset of exactly 0, a grab at the knob's centre, skips the
    // dead zone too.
    if (xDragOffset.wrappedValue() != 0 && xDistanceDragged.wrappedValue() < grabDeadZone)
        return;
    model->setPosition(target / width);
    if (const auto value = model->value(); value && model->onSlideOngoing)
        model->onSlideOngoing(*value);
}

void LintelSlider::dragEnded() const
{
    assertOnMainActor();
    // A drag end with no drag in progress does nothing and sends no callback.
    if (!isDragging.wrappedValue())
        return;
    isDragging.setWrappedValue(false);
    // Clears the offset and the distance, so the next drag starts as a jump or a new grab.
    xDragOffset.setWrappedValue(0);
    xDistanceDragged.setWrappedValue(0);
    if (const auto value = model->value(); value && model->onSlideComplete)
        model->onSlideComplete(*value);
}

} // namespace Lintel
