/*
 * Turns vertical drags, double clicks and Option-clicks on a knob into parameter edits, and picks
 * the image frame that shows the value. lastDragValue marks a drag in progress: the first event
 * opens the interactive edit, later events move the value by the pointer's change in y, and
 * dragEnded closes the edit. continuousDragValue carries the unrounded value between events, so
 * small steps on an indexed parameter add up instead of being lost to rounding. showValue runs on
 * appear and on each value change to recompute imageIndex.
 */
#include "Festoon/FestoonDialsCore/KnobControl.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ComparableExtensions.h"
#include "Festoon/FestoonDialsCore/KnobTravel.h"

#include "Foundation/MainActor.h"
#include "SwiftUI/TapGesture.h"

#include <cmath>

namespace Festoon {

using namespace SwiftUI;

namespace {

constexpr std::string_view sourceFile = "FestoonDialsCore/KnobControl";

} // namespace

KnobControl::KnobControl(Binding<std::shared_ptr<AudioParameter>> param, CGFloat knobMinDrag, float knobDragScaleFactor, int imageCount,
                         std::function<View(int)> content)
    : param(std::move(param))
    , knobMinDrag(knobMinDrag)
    , knobDragScaleFactor(knobDragScaleFactor)
    , imageCount(imageCount)
    , content(std::move(content))
{}

View KnobControl::body() const
{
    return content(imageIndex.wrappedValue())
        .gesture(DragGesture(knobMinDrag, CoordinateSpace::local)
                     .onChanged([this](const DragGesture::Value& drag) { dragChanged(drag); })
                     .onEnded([this](const DragGesture::Value&) { dragEnded(); }))
        .simultaneousGesture(TapGesture(2).onEnded([this] { reset(); }))
        .simultaneousGesture(TapGesture().modifiers(EventModifiers::option()).onEnded([this] { reset(); }))
        .onChange(param.wrappedValue()->value(), [this] { showValue(); })
        .onAppear([this] { showValue(); });
}

void KnobControl::dragChanged(const DragGesture::Value& drag) const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AudioParameter& parameter = *param.wrappedValue();
    // The first event of a drag only opens the edit, sending beginInteractive with the unchanged
    // value. Movement applies only once a second event gives a y to compare against.
    if (!lastDragValue.wrappedValue()) {
        parameter.setBeingInteractivelyEdited(true);
        continuousDragValue.setWrappedValue(parameter.value());
        parameter.setValue(parameter.value(), ParameterEditor::ui, ParameterEditorState::beginInteractive);
    } else {
        // Screen y grows downward, so previous minus current is positive when the pointer moves
        // up. A 10-point move up with a factor of 0.005 adds 0.05 of travel.
        const float delta = static_cast<float>(*lastDragValue.wrappedValue() - drag.location.y) * knobDragScaleFactor;
        const float start = continuousDragValue.wrappedValue().value_or(parameter.value());
        // The step is added in travel position, not in value, so a logarithmic parameter moves
        // evenly along the knob. Clamping to 0...1 holds a drag past either end at the bound.
        const float position = clamped(KnobTravel::position(start, parameter) + delta, ClosedRange<float>{0, 1});
        float value = clamped(KnobTravel::value(position, parameter), parameter.valueRange());
        continuousDragValue.setWrappedValue(value);
        // Only the value sent is rounded; the stored continuousDragValue keeps the unrounded one.
        if (parameter.isIndexed())
            value = std::round(value);
        parameter.setValue(value, ParameterEditor::ui, ParameterEditorState::change);
    }
    lastDragValue.setWrappedValue(drag.location.y);
}

void KnobControl::dragEnded() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AudioParameter& parameter = *param.wrappedValue();
    lastDragValue.setWrappedValue(std::nullopt);
    continuousDragValue.setWrappedValue(std::nullopt);
    parameter.setBeingInteractivelyEdited(false);
    parameter.setValue(parameter.value(), ParameterEditor::ui, ParameterEditorState::endInteractive);
}

void KnobControl::reset() const
{
    Foundation::MainActor::assertIsolated(sourceFile);
    AudioParameter& parameter = *param.wrappedValue();
    parameter.setValue(parameter.defaultValue(), ParameterEditor::ui, ParameterEditorState::change);
}

void KnobControl::showValue() const
{
    const AudioParameter& parameter = *param.wrappedValue();
    imageIndex.setWrappedValue(KnobTravel::frameIndex(KnobTravel::position(parameter.value(), parameter), imageCount));
}

} // namespace Festoon
