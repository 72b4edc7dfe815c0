/*
 * Builds the settings form and its parts. LintelSettings wraps its content in one Group inside a
 * Form of fixed width. A section places a label column beside its content in a LabeledContent. The
 * content is split into its children through a variadic view, so each child gets its own row at
 * the leading edge. The label column's width comes from a LintelSettingsConfig in the environment;
 * without one, the label takes its own width and a single log line is written.
 */
#include "Lintel/SwiftUI/LintelSettings.h"
#include "Lintel/SwiftUI/LintelSettingsDivider.h"
#include "Lintel/SwiftUI/LintelSettingsSection.h"

#include "Foundation/MainActor.h"
#include "Foundation/SystemLog.h"
#include "SwiftUI/Divider.h"
#include "SwiftUI/ForEach.h"
#include "SwiftUI/Form.h"
#include "SwiftUI/Group.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/LabeledContent.h"
#include "SwiftUI/Section.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/VariadicView.h"

#include <limits>
#include <mutex>

namespace Lintel {

using namespace SwiftUI;

namespace {

// Used by both the form's and the section's main-actor checks.
constexpr auto sectionFile = "Lintel/LintelSettingsSection";
constexpr auto dividerFile = "Lintel/LintelSettingsDivider";

// Puts each child at the leading edge at its own width, in a row of its own.
struct FillEachChildLeading {
    // Each child is keyed by its own id and put before a Spacer that takes the rest of the row, so
    // the child keeps its width at the leading edge.
    View body(const VariadicView::Children& children) const
    {
        Foundation::MainActor::assertIsolated(sectionFile);
        return ForEach(
            children, [](const VariadicView::Child& child) { return child.id(); },
            [](const VariadicView::Child& child) { return HStack({child, Spacer()}); });
    }
};

// A label without a column to share: the owner forgot the configuration. Said once, since every
// section of such a form would say it again on every update.
View labelOfItsOwnWidth(const std::string& label)
{
    // A static once_flag with call_once writes the log line once per process, even if sections are
    // built on several threads.
    static std::once_flag logged;
    std::call_once(logged, [] {
        Foundation::systemLog("LintelSettingsSection: no LintelSettingsConfig in the environment; labels take their own width");
    });
    return Text(label);
}

} // namespace

// Wrapping the list in a Group makes the whole content a single view for the Form.
LintelSettings::LintelSettings(double settingsWidth, std::vector<View> content)
    : content(Group(std::move(content)))
    , settingsWidth(settingsWidth)
{}

View LintelSettings::body() const
{
    Foundation::MainActor::assertIsolated(sectionFile);
    // Fixes the width only; a nullopt height leaves the form's height to its content.
    return Form({content}).frame(settingsWidth, std::nullopt);
}

LintelSettingsSection::LintelSettingsSection(std::string label, std::vector<View> content)
    : label(std::move(label))
    , content(Group(std::move(content)))
{}

View LintelSettingsSection::body() const
{
    Foundation::MainActor::assertIsolated(sectionFile);
    // The Spacer before the text pushes the label to the right of a column labelWidth wide.
    // Reading labelWidth through the config records an access, so a change of width lays this
    // section out again.
    const View labelColumn =
        config.wrappedValue() ? HStack({Spacer(), Text(label)}).frame(config->labelWidth(), std::nullopt) : labelOfItsOwnWidth(label);
    // The stack's children are 4 apart. An infinite maximum width lets the content column take all
    // the room beside the label.
    return LabeledContent(VStack(HorizontalAlignment::leading, 4, {VariadicView::Tree(FillEachChildLeading(), content)})
                              .frame({.maxWidth = std::numeric_limits<double>::infinity()}),
                          labelColumn);
}

View LintelSettingsDivider::body() const
{
    Foundation::MainActor::assertIsolated(dividerFile);
    // Wrapping the divider in a Section of its own sets it apart from the neighbouring sections of
    // the Form.
    return Section({Divider().padding(Edge::horizontal, 16).padding(Edge::vertical, 8)});
}

} // namespace Lintel
