// Zentrope: the container application. Its arguments are URLs for it, such as the
// "zentrope://openAndUpdate" that the plug-in opens to ask for an update check.
#include "Zentrope/ZentropeApp.h"
#include "usage/ProgramUsage.h"

namespace {

constexpr Zentrope::ProgramUsage usage{
    .program = "Zentrope",
    .text = "usage: Zentrope [URL]...\n"
            "  shows the welcome window, or brings the running application's to the front, and hands it\n"
            "  the URLs: zentrope://openAndUpdate checks for updates\n"};

} // namespace

int main(int argc, char** argv)
{
    // Answered before the application starts: asking for the usage opens no window and tells
    // neither the desktop nor a running instance anything.
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    return SwiftUI::runApp<Zentrope::ZentropeApp>(argc, argv);
}
