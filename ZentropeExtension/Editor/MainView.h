#pragma once

#include "ZentropeExtension/Editor/Settings.h"

#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/ChaosButtonColor.h"
#include "Festoon/FestoonDialsCore/LabelDisplayOptions.h"
#include "Festoon/FestoonDialsCore/LabelFormatter.h"

#include "SwiftUI/Environment.h"
#include "SwiftUI/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Zentrope {

// The editor: a 738 x 512 point canvas, scaled to fit the space it is given, of a background, two
// monster faces that show the oscillators' waveforms and frown while distortion is on, and one
// row of dials and buttons bound to the settings model that its environment holds. Main thread.
class MainView {
public:
    static constexpr SwiftUI::CGFloat canvasWidth = 738;
    static constexpr SwiftUI::CGFloat canvasHeight = 512;

    MainView(SwiftUI::CGFloat smallDialSpacing, SwiftUI::CGFloat toggleButtonSpacing)
        : smallDialSpacing(smallDialSpacing), toggleButtonSpacing(toggleButtonSpacing)
    {
    }

    SwiftUI::View body() const;

    SwiftUI::Environment<Settings> settings;
    SwiftUI::CGFloat smallDialSpacing;
    SwiftUI::CGFloat toggleButtonSpacing;

private:
    SwiftUI::View canvas() const;
    SwiftUI::View monsterOverlay() const;
    SwiftUI::View oscillatorOneColumn() const;
    SwiftUI::View oscillatorTwoColumn() const;
    SwiftUI::View centreColumn() const;
    SwiftUI::View versionSlot() const;
    // The dials of one oscillator's octave, pitch and glide.
    SwiftUI::View oscillatorDialRow(const std::shared_ptr<Festoon::AudioParameter>& octave,
                                    const std::shared_ptr<Festoon::AudioParameter>& pitch,
                                    const std::shared_ptr<Festoon::AudioParameter>& glide) const;
    SwiftUI::View levelRow() const;
    SwiftUI::View envelopeRow() const;
    // Three toggle buttons for the values 0, 1 and 2 of the parameter, over the caption.
    SwiftUI::View toggleGroup(const std::shared_ptr<Festoon::AudioParameter>& param, Festoon::ChaosButtonColor color, bool withPictures,
                              const std::string& caption) const;
    SwiftUI::View perChannelPitchButton() const;
    SwiftUI::View chaosDial(const std::shared_ptr<Festoon::AudioParameter>& param, std::optional<std::string> title,
                            std::shared_ptr<const Festoon::LabelFormatter> formatter = nullptr) const;
    Festoon::LabelDisplayOptions dialOptions(std::optional<std::string> title) const;
    // What a dial runs when its typing ends.
    std::function<void()> focusHandBack() const;
};

} // namespace Zentrope
