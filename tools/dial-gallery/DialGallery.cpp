// zentrope-dial-gallery <folder>: pictures of the kit's dials for a person to look over, drawn
// as the editor draws them: the small dial and the three large dials at their minimum, middle and
// maximum, and a dial label while a value is typed into it.

#include "Festoon/FestoonChaosDial/ChaosDial.h"
#include "Festoon/FestoonCore/AudioParameter.h"
#include "Festoon/FestoonCore/FontRegistration.h"
#include "Festoon/FestoonDialsCore/DefaultLabelFormatter.h"
#include "Festoon/FestoonLargeDial/LargeDial.h"
#include "Festoon/FestoonLargeDialBlue/LargeDialBlue.h"
#include "Festoon/FestoonLargeDialGrey/LargeDialGrey.h"
#include "Festoon/FestoonLargeDialRed/LargeDialRed.h"

#include "Foundation/Bundle.h"
#include "SwiftUI/HStack.h"
#include "SwiftUI/testing/HostingTester.h"
#include "usage/ProgramUsage.h"

#include <filesystem>
#include <iostream>

using namespace Festoon;
using namespace SwiftUI;
using AudioToolbox::AudioUnitParameterUnit;

namespace {

using Parameter = std::shared_ptr<AudioParameter>;

// Exactly one argument is allowed, the folder read as argv[1] in main.
constexpr Zentrope::ProgramUsage usage{
    .program = "zentrope-dial-gallery",
    .text = "usage: zentrope-dial-gallery FOLDER\n"
            "  writes pictures of the kit's dials, as the editor draws them, into FOLDER (made if need be):\n"
            "  the small dial and the three large dials at their minimum, middle and maximum, and a dial\n"
            "  label while a value is typed into it\n",
    .fewestArguments = 1,
    .mostArguments = 1,
    .takes = "one folder"};

// The name is passed both as the parameter's identifier and its display name; value is expected
// inside lo to hi.
Parameter makeParameter(const std::string& name, AudioUnitParameterUnit unit, float lo, float hi, float value)
{
    auto parameter = std::make_shared<AudioParameter>(0, name, name, unit, ClosedRange<float>{lo, hi}, value,
                                                      AudioParameter::ValueIncrement::linear(), std::nullopt, std::nullopt);
    return parameter;
}

// A constant binding always yields this same parameter, so each dial shows the parameter made for
// it.
Binding<Parameter> bound(const Parameter& parameter) { return Binding<Parameter>::constant(parameter); }

// The label options of the editor's dials, with a title.
LabelDisplayOptions options(std::optional<std::string> title)
{
    // Every dial in the gallery shares these options and differs only in title; largeDials passes
    // std::nullopt for the grey set, which then has no title.
    return {Color("values", nullptr), 14, 14, 14, true, true, 50, FestoonFont::dosisMedium, std::move(title)};
}

// Dials side by side on the editor's dark ground, with room below for the labels, which hang
// under the space a dial takes.
View row(std::vector<View> dials)
{
    // The background is applied after the padding, so the dark ground fills the padded area too;
    // the bottom inset of 44 is the space the hanging labels take.
    return HStack(VerticalAlignment::center, 24, std::move(dials))
        .padding(EdgeInsets{16, 28, 44, 28})
        .background(Color(0.078, 0.086, 0.106));
}

bool write(const View& view, const std::filesystem::path& file, const std::function<void(HostingTester&)>& prepare = {})
{
    // Each picture takes the fitted size of its own view, so its size follows the number of dials
    // and the padding.
    const CGSize size = NSHostingView(view).fittingSize();
    HostingTester tester(view, size);
    // prepare runs after the tester is built and before the PNG is written, so the picture shows
    // whatever state it leaves, such as a label being edited.
    if (prepare)
        prepare(tester);
    const bool written = tester.writePNG(file.string(), 2);
    // Every file is reported on standard output, and false goes back to main so its chain of
    // writes stops.
    std::cout << (written ? "wrote " : "could not write ") << file.string() << '\n';
    return written;
}

template <class ImageSet>
View largeDials(const std::optional<std::string>& title)
{
    std::vector<View> dials;
    // The three values are the bottom, middle and top of the -60 to 0 dB range, the minimum,
    // middle and maximum the gallery shows.
    for (const float value : {-60.0f, -30.0f, 0.0f})
        dials.push_back(LargeDial<ImageSet>(bound(makeParameter("Dry", AudioToolbox::kAudioUnitParameterUnit_Decibels, -60, 0, value)),
                                            ImageSet(), Color("values", nullptr), options(title), nullptr, [] {}));
    return row(std::move(dials));
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    const std::filesystem::path folder = argv[1];
    // Without an error_code, create_directories throws if the folder cannot be made.
    std::filesystem::create_directories(folder);
    // Both steps come before any view is built, so the dials draw with the bundle's resources and
    // the registered fonts.
    Foundation::Bundle::setMainForTesting(Foundation::Bundle::open(ZENTROPE_APPEX_BUNDLE_DIR));
    registerFonts();

    std::vector<View> octaves;
    // -3, 0 and 3 are the minimum, middle and maximum of the octave's indexed range.
    for (const float value : {-3.0f, 0.0f, 3.0f}) {
        const Parameter octave = makeParameter("Octave1", AudioToolbox::kAudioUnitParameterUnit_Indexed, -3, 3, value);
        octaves.push_back(ChaosDial(bound(octave), ModernDialColor::grey, options("octave"),
                                    std::make_shared<DefaultLabelFormatter>(*octave, 0), [] {}));
    }
    // The label of this dial shows 250 as the text 2.5, which the editing picture looks for.
    const Parameter pitch = makeParameter("Pitch1", AudioToolbox::kAudioUnitParameterUnit_AbsoluteCents, -600, 600, 250);
    const View editing = row({ChaosDial(bound(pitch), ModernDialColor::grey, options("pitch"), nullptr, [] {})});

    // && stops at the first picture that cannot be written, leaving the rest unmade, and main then
    // exits with 1.
    const bool written = write(row(std::move(octaves)), folder / "small-dial.png") &&
                         write(largeDials<LargeDialRed>("OSC 1"), folder / "large-dial-red.png") &&
                         write(largeDials<LargeDialGrey>(std::nullopt), folder / "large-dial-grey.png") &&
                         write(largeDials<LargeDialBlue>("OSC 2"), folder / "large-dial-blue.png") &&
                         write(editing, folder / "dial-label-editing.png", [](HostingTester& tester) {
                             // Clicking the shown value opens the label for typing, and -3.5 is
                             // typed, so the picture catches the label in the middle of an edit.
                             tester.click(*tester.findText("2.5"));
                             tester.type("-3.5");
                         });
    return written ? 0 : 1;
}
