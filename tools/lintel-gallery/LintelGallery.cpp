// zentrope-lintel-gallery <folder>: contact sheets of Lintel's controls in their states, at 1x
// and 2x, for a person to look over. zentrope-lintel-gallery --window: the same controls live in a
// window on the display.

#include "ButtonSheet.h"
#include "ComboAndSearchSheet.h"
#include "LiveWindow.h"
#include "SliderSheet.h"
#include "SwiftUIPages.h"
#include "TablePages.h"
#include "TextFieldSheet.h"

#include "Foundation/Bundle.h"
#include "usage/ProgramUsage.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Exactly one argument is taken: the folder to write into, or --window.
constexpr Zentrope::ProgramUsage usage{
    .program = "zentrope-lintel-gallery",
    .text = "usage: zentrope-lintel-gallery FOLDER\n"
            "       zentrope-lintel-gallery --window\n"
            "  FOLDER    writes contact sheets of Lintel's controls in their states, and pages of its SwiftUI\n"
            "            components, at 1x and 2x into FOLDER (made if need be)\n"
            "  --window  shows the same controls live in one window on the display, and writes where each\n"
            "            one is and what it does to standard output\n",
    .fewestArguments = 1,
    .mostArguments = 1,
    .takes = "a folder or --window"};

} // namespace

int main(int argc, char** argv)
{
    // When the usage check gives an answer, the program ends with it as its status; otherwise
    // argv[1] holds the one argument.
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage, {"--window"}))
        return *answer;
    const std::string argument = argv[1];
    // The bundle is made main before anything is drawn or shown, and the live window's pop-up
    // reads its recent-document files from it.
    auto application = Foundation::Bundle::open(ZENTROPE_APP_BUNDLE_DIR);
    if (!application) {
        std::cerr << "zentrope-lintel-gallery: no application bundle at " << ZENTROPE_APP_BUNDLE_DIR << '\n';
        return 1;
    }
    Foundation::Bundle::setMainForTesting(std::move(application));

    // The names become the files' base names in folder mode. The same list, in this order, makes
    // the live window's sheet columns.
    const std::vector<std::pair<std::string, LintelGallery::ContactSheet>> sheets = {
        {"text-fields", LintelGallery::textFieldSheet()},
        {"combo-and-search", LintelGallery::comboAndSearchSheet()},
        {"buttons", LintelGallery::buttonSheet()},
        {"menu-buttons", LintelGallery::menuButtonSheet()},
        {"sliders", LintelGallery::sliderSheet()},
    };
    if (argument == "--window")
        return LintelGallery::showLiveWindow(sheets, LintelGallery::liveColumns(), std::cout, std::cerr);

    const std::filesystem::path folder = argument;
    // Succeeds when the folder already exists; this overload throws if the folder cannot be made.
    std::filesystem::create_directories(folder);
    bool written = true;
    const std::pair<const char*, SwiftUI::View> pages[] = {{"settings-form", LintelGallery::settingsFormPage()},
                                                           {"segments-and-sliders", LintelGallery::segmentsAndSlidersPage()}};
    // Prints each file's outcome and keeps `written` false once any write fails, so the remaining
    // files are still tried.
    const auto report = [&](const std::filesystem::path& file, bool ok) {
        std::cout << (ok ? "wrote " : "could not write ") << file.string() << '\n';
        written = written && ok;
    };
    for (const double scale : {1.0, 2.0}) {
        const std::string suffix = scale == 1 ? ".png" : "@2x.png";
        for (const auto& [name, sheet] : sheets) {
            const auto file = folder / (name + suffix);
            report(file, sheet.write(file.string(), scale));
        }
        for (const auto& [name, page] : pages) {
            const auto file = folder / (name + suffix);
            report(file, LintelGallery::writePage(page, file.string(), scale));
        }
        const auto table = folder / ("table" + suffix);
        report(table, LintelGallery::writeTablePage(table.string(), scale));
        const auto outline = folder / ("outline" + suffix);
        report(outline, LintelGallery::writeOutlinePage(outline.string(), scale));
    }
    // Status 1 when any one of the files could not be written.
    return written ? 0 : 1;
}
