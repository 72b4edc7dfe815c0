// zentrope-assets: draws every picture and colour the control kit and the editor name into
// their bundles' asset catalogues, or writes contact sheets of them for people to look at.
//
//   zentrope-assets generate <extension Resources folder> <lettering font file>
//   zentrope-assets gallery <extension Resources folder> <sheet folder> <lettering font file>

#include "Art.h"
#include "Gallery.h"
#include "KitColours.h"
#include "Lettering.h"
#include "usage/ProgramUsage.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Assets;

// Six catalogues: the kit's; four knob sequences, each in its own bundle with its stem, its size
// in points and its light colour; and the editor's, which is given the Resources folder itself.
std::vector<Catalogue> allCatalogues(const fs::path& resources)
{
    return {
        kitCatalogue(resources / "Festoon_FestoonCore.bundle"),
        knobCatalogue(resources / "Festoon_FestoonChaosDial.bundle", "chaos-dial-grey", 56, 64, hex(0xd4d7de)),
        knobCatalogue(resources / "Festoon_FestoonLargeDialBlue.bundle", "chaos-dial-large-blue", 72, 82, kit::blue),
        knobCatalogue(resources / "Festoon_FestoonLargeDialRed.bundle", "chaos-dial-large-red", 72, 82, kit::red),
        knobCatalogue(resources / "Festoon_FestoonLargeDialGrey.bundle", "chaos-dial-large-grey", 72, 82,
                      hex(0xb4b8c0)),
        editorCatalogue(resources),
    };
}

// Allows 3 or 4 arguments; main checks which count goes with which mode.
constexpr Zentrope::ProgramUsage usage{
    .program = "zentrope-assets",
    .text = "usage: zentrope-assets generate RESOURCES FONT\n"
            "       zentrope-assets gallery RESOURCES SHEETS FONT\n"
            "  generate  draws every picture and colour of the kit and the editor into the asset catalogues\n"
            "            of their bundles in the extension's Resources folder RESOURCES, lettering in FONT\n"
            "  gallery   writes contact sheets of those catalogues into the folder SHEETS\n",
    .fewestArguments = 3,
    .mostArguments = 4,
    .takes = "generate or gallery and their folders"};

} // namespace

int main(int argc, char** argv)
{
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    // The arguments after the program name: generate RESOURCES FONT, or gallery RESOURCES SHEETS
    // FONT.
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "generate") {
            // The font is loaded before any catalogue is built or drawn.
            Lettering::load(args[2]);
            // hardware_concurrency may return 0 when it cannot tell; the clamp turns that into 1
            // and caps the count at 4.
            const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
            writeCatalogues(allCatalogues(args[1]), threads);
            return 0;
        }
        if (args.size() == 4 && args[0] == "gallery") {
            Lettering::load(args[3]);
            writeGallery(args[1], args[2]);
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zentrope-assets: %s\n", error.what());
        return 1;
    }
    // Reached when the mode and the argument count do not match, for example generate with four
    // arguments.
    return Zentrope::refuseArguments(usage, "takes " + std::string(usage.takes));
}
