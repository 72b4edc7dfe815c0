// Zentrope: the container application. Its arguments are URLs for it, such as the
// "zentrope://openAndUpdate" that the plug-in opens to ask for an update check.
#include "Zentrope/ZentropeApp.h"
#include "usage/ProgramUsage.h"

#include <string_view>
#include <vector>

namespace {

constexpr Zentrope::ProgramUsage usage{
    "Zentrope",
    "usage: Zentrope [URL]...\n"
    "  shows the welcome window, or brings the running application's to the front, and hands it\n"
    "  the URLs: zentrope://openAndUpdate checks for updates\n"};

} // namespace

int main(int argc, char** argv)
{
    // Answered before the application starts: asking for the usage opens no window and tells
    // neither the desktop nor a running instance anything.
    if (const auto answer = Zentrope::answerUsageQuestions(std::vector<std::string_view>(argv + 1, argv + argc), usage))
        return *answer;
    return SwiftUI::runApp<Zentrope::ZentropeApp>(argc, argv);
}
