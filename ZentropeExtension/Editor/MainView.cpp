/*
 * Builds the plug-in editor as a view tree from the settings model held in its environment. body
 * scales a fixed-size canvas to the space it is offered. The canvas stacks the background, the
 * monster faces and one row of three columns, each assembled from helpers that bind dials and
 * toggle buttons to the model's parameters. Every control holds its parameter through a constant
 * binding. All dials share one set of label options and a closure that gives focus back to the
 * host when typing ends. The logo and update button open pages through the workspace.
 */
#include "ZentropeExtension/Editor/MainView.h"

#include "ZentropeExtension/Editor/EditorResources.h"
#include "ZentropeExtension/Editor/MakerAddresses.h"
#include "ZentropeExtension/Editor/OpenAndUpdate.h"
#include "ZentropeExtension/Editor/PresetMenu.h"
#include "ZentropeExtension/Editor/RestoreHostFirstResponder.h"
#include "ZentropeExtension/Editor/TriggerSensitivityFormatter.h"
#include "ZentropeExtension/Editor/UpdateButtonStyle.h"

#include "Festoon/FestoonChaosDial/ChaosDial.h"
#include "Festoon/FestoonCore/ChaosToggleButton.h"
#include "Festoon/FestoonCore/CustomFontModifier.h"
#include "Festoon/FestoonCore/ImageButton.h"
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"
#include "Festoon/FestoonLargeDial/LargeDial.h"
#include "Festoon/FestoonLargeDialBlue/LargeDialBlue.h"
#include "Festoon/FestoonLargeDialGrey/LargeDialGrey.h"
#include "Festoon/FestoonLargeDialRed/LargeDialRed.h"

#include "SwiftUI/Button.h"
#include "SwiftUI/GeometryReader.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/Spacer.h"
#include "SwiftUI/Text.h"
#include "SwiftUI/VStack.h"
#include "SwiftUI/ZStack.h"

#include "AppKit/NSWorkspace.h"
#include "Foundation/StringCase.h"

#include <algorithm>

namespace Zentrope {

using namespace SwiftUI;
using Festoon::AudioParameter;
using Festoon::FestoonFont;
using Festoon::ParameterEditorState;

namespace {

using ParameterBinding = Binding<std::shared_ptr<AudioParameter>>;

// The model never replaces its parameter objects, so a control may hold its own.
ParameterBinding bound(const std::shared_ptr<AudioParameter>& param) { return ParameterBinding::constant(param); }

// One of three pictures by an oscillator's waveform value.
std::string byWaveform(const std::string& prefix, float waveform)
{
    // Exactly 0 gives the sawtooth and exactly 1 the square; any other value, such as 2, gives the
    // triangle.
    if (waveform == 0) {
        return prefix + "sawtooth";
    }
    return prefix + (waveform == 1 ? "square" : "triangle");
}

View caption(const std::string& text)
{
    return Festoon::festoonFont(Text(text), FestoonFont::dosisLight, 14).foregroundColor(editorColor("values"));
}

void openMakerHomePage()
{
    // Parsed on the first click only and kept for later ones.
    static const Foundation::URL homePage = *Foundation::URL::withString(makerHomePageAddress);
    AppKit::NSWorkspace::shared().open(homePage);
}

} // namespace

View MainView::body() const
{
    // The closure captures a copy of the view, so it does not depend on this object outliving the
    // layout pass.
    return GeometryReader([view = *this](const GeometryProxy& proxy) {
        // The smaller ratio keeps the whole canvas visible: offered 369 by 512, the scale is
        // min(0.5, 1) = 0.5. Scaling from the top-leading corner leaves any spare space at the
        // right or bottom.
        const CGFloat scale = std::min(proxy.size().width / canvasWidth, proxy.size().height / canvasHeight);
        return view.canvas().frame(canvasWidth, canvasHeight).scaleEffect(scale, UnitPoint::topLeading());
    });
}

View MainView::canvas() const
{
    // The spacers push the oscillator columns to the left and right edges, with the centre column
    // between them.
    const View controlRow = HStack({oscillatorOneColumn(), Spacer(), centreColumn(), Spacer(), oscillatorTwoColumn()});
    // Later children draw on top: the background first, then the faces, then the controls, so no
    // picture covers a control.
    return ZStack({
        editorImage("background"),
        monsterOverlay(),
        controlRow.padding(Edge::horizontal, 22).padding(Edge::bottom, 28),
    });
}

View MainView::monsterOverlay() const
{
    std::vector<View> layers;
    // Both eyebrows appear for any non-zero distortion value and are left out entirely at zero.
    if (settings->distortion()->value() != 0) {
        layers.push_back(editorImage("monster1-eyebrows").offset(-226, -150));
        layers.push_back(editorImage("monster2-eyebrows").offset(243, -140));
    }
    // The teeth follow each oscillator's waveform value at the moment the view is built; the
    // offsets place each set on its own face.
    layers.push_back(editorImage(byWaveform("monster1-teeth-", settings->oscillatorOneWaveform()->value())).offset(-226, -102));
    layers.push_back(editorImage(byWaveform("monster2-teeth-", settings->oscillatorTwoWaveform()->value())).offset(243, -92));
    return ZStack(std::move(layers));
}

View MainView::oscillatorOneColumn() const
{
    // The plain style shows the logo without button chrome; pressing it opens the maker's home
    // page.
    const View logo = Button(openMakerHomePage, editorImage("varnholt-logo")).buttonStyle(PlainButtonStyle());
    return VStack(HorizontalAlignment::center, 40, {
        HStack({logo, Spacer()}).offset(0, 10),
        oscillatorDialRow(settings->oscillatorOneOctave(), settings->oscillatorOnePitch(), settings->oscillatorOneGlide())
            .offset(-3, -5),
        toggleGroup(settings->oscillatorOneWaveform(), Festoon::ChaosButtonColor::red, true, "WAVEFORM").offset(-3, 0),
    });
}

View MainView::oscillatorTwoColumn() const
{
    // The version slot and the preset menu sit at the right end of the top row; the preset menu
    // receives the model itself rather than the environment wrapper.
    return VStack(HorizontalAlignment::center, 40, {
        HStack({Spacer(), versionSlot(), presetMenu(settings.wrappedValue())}).offset(0, 22),
        oscillatorDialRow(settings->oscillatorTwoOctave(), settings->oscillatorTwoPitch(), settings->oscillatorTwoGlide())
            .offset(3, -5),
        toggleGroup(settings->oscillatorTwoWaveform(), Festoon::ChaosButtonColor::blue, true, "WAVEFORM").offset(3, 0),
    });
}

View MainView::centreColumn() const
{
    return VStack(HorizontalAlignment::center, 28, {
        levelRow(),
        perChannelPitchButton().padding(Edge::vertical, 2),
        VStack(HorizontalAlignment::center, 40, {
            envelopeRow().offset(0, 1),
            toggleGroup(settings->distortion(), Festoon::ChaosButtonColor::white, false, "DISTORTION").offset(0, 6),
        }),
    }).offset(0, -6);
}

View MainView::versionSlot() const
{
    // While update details are present the slot becomes a button: a new version of 1.3 reads "1.3
    // AVAILABLE" and runs openAndUpdate. Otherwise it shows the plug-in's version as plain text.
    if (const auto& details = settings->updateDetails()) {
        return Button(Foundation::uppercased(details->newVersion + " Available"), openAndUpdate).buttonStyle(UpdateButtonStyle());
    }
    return Festoon::festoonFont(Text(settings->pluginVersion()), FestoonFont::dosisLight, 13).foregroundColor(editorColor("version"));
}

View MainView::oscillatorDialRow(const std::shared_ptr<AudioParameter>& octave, const std::shared_ptr<AudioParameter>& pitch,
                                 const std::shared_ptr<AudioParameter>& glide) const
{
    // Only the octave dial gets its own formatter; pitch and glide fall back to the null default.
    return HStack(VerticalAlignment::center, smallDialSpacing, {
        chaosDial(octave, "octave", std::make_shared<Festoon::DefaultLabelFormatter>(*octave, 0)),
        chaosDial(pitch, "pitch"),
        chaosDial(glide, "glide"),
    });
}

View MainView::levelRow() const
{
    // A generic lambda is needed because each large-dial image set is a different type; wrapping
    // the result in View gives the three dials one type for the stack.
    const auto dial = [this]<class ImageSet>(const std::shared_ptr<AudioParameter>& param, ImageSet set, std::optional<std::string> title) {
        return View(Festoon::LargeDial<ImageSet>(bound(param), set, editorColor("values"), dialOptions(std::move(title)), nullptr,
                                                 focusHandBack()));
    };
    // The dry-level dial in the middle is the only one without a title.
    return HStack(VerticalAlignment::center, 14, {
        dial(settings->oscillatorOneLevel(), Festoon::LargeDialRed(), "OSC 1"),
        dial(settings->dryLevel(), Festoon::LargeDialGrey(), std::nullopt),
        dial(settings->oscillatorTwoLevel(), Festoon::LargeDialBlue(), "OSC 2"),
    });
}

View MainView::envelopeRow() const
{
    // The sensitivity formatter is given the parameter's own range bounds.
    const auto& sense = settings->triggerSensitivity();
    return HStack(VerticalAlignment::center, smallDialSpacing, {
        chaosDial(settings->pitchEnvelopeAmount(), std::nullopt),
        chaosDial(sense, std::nullopt,
                  std::make_shared<TriggerSensitivityFormatter>(sense->valueRange().lowerBound, sense->valueRange().upperBound)),
        chaosDial(settings->pitchEnvelopeAttack(), std::nullopt),
    });
}

View MainView::toggleGroup(const std::shared_ptr<AudioParameter>& param, Festoon::ChaosButtonColor color, bool withPictures,
                           const std::string& title) const
{
    // Indexes 0, 1 and 2 match byWaveform's sawtooth, square and triangle, so a button's picture
    // agrees with the teeth shown for that value.
    static const char* const waveforms[] = {"waveform-sawtooth", "waveform-square", "waveform-triangle"};
    std::vector<View> buttons;
    for (int index = 0; index < 3; ++index) {
        std::optional<Image> picture;
        if (withPictures) {
            picture = editorImage(waveforms[index]);
        }
        // All three buttons bind the same parameter; each button selects its own index as the
        // value.
        buttons.push_back(Festoon::ChaosToggleButton(bound(param), index, color, picture));
    }
    return VStack(HorizontalAlignment::center, 3, {
        HStack(VerticalAlignment::center, toggleButtonSpacing, std::move(buttons)),
        caption(title),
    });
}

View MainView::perChannelPitchButton() const
{
    const std::shared_ptr<AudioParameter> param = settings->perChannelPitch();
    // The picture is chosen from the value when the view is built: zero shows off, any other value
    // shows on.
    const std::string state = param->value() == 0 ? "off" : "on";
    const auto pressed = [param](bool optionHeld) {
        const float current = param->value();
        // With option held the parameter returns to its default; otherwise it flips, 0 to 1 and
        // any non-zero value to 0.
        const float next = optionHeld ? param->defaultValue() : (current == 0 ? 1.0f : 0.0f);
        // No gesture is sent when nothing would change, for example option-clicking while the
        // value is already the default.
        if (next == current) {
            return;
        }
        // Begin, change and end together form one interactive gesture for the host, unlike
        // applyPreset's plain changes.
        for (ParameterEditorState phase :
             {ParameterEditorState::beginInteractive, ParameterEditorState::change, ParameterEditorState::endInteractive}) {
            param->setValue(next, Festoon::ParameterEditor::ui, phase);
        }
    };
    // The pressed picture uses the same name with "-down" appended.
    return View(Festoon::ImageButton(editorImage("per-channel-pitch-" + state), editorImage("per-channel-pitch-" + state + "-down"),
                                     pressed))
        .frame(48, 56);
}

View MainView::chaosDial(const std::shared_ptr<AudioParameter>& param, std::optional<std::string> title,
                         std::shared_ptr<const Festoon::LabelFormatter> formatter) const
{
    return Festoon::ChaosDial(bound(param), Festoon::ModernDialColor::grey, dialOptions(std::move(title)), std::move(formatter),
                              focusHandBack());
}

std::function<void()> MainView::focusHandBack() const
{
    // Captures the model itself, not the view, so the closure stays valid while the view is
    // rebuilt.
    return [model = settings.wrappedValue()] { restoreHostFirstResponder(*model); };
}

Festoon::LabelDisplayOptions MainView::dialOptions(std::optional<std::string> title) const
{
    // Every dial gets the same colour, sizes and font; only the title differs.
    return {editorColor("values"), 14, 14, 14, true, true, 50, FestoonFont::dosisMedium, std::move(title)};
}

} // namespace Zentrope
