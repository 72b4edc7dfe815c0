// zentrope-cyclebank <folder>: synthesises the cycle banks and writes each into the folder as
// <name>.bin.
#include "cyclebank/CycleBankSynthesis.h"
#include "usage/ProgramUsage.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr Zentrope::ProgramUsage usage{
    "zentrope-cyclebank",
    "usage: zentrope-cyclebank FOLDER\n"
    "  synthesises the oscillators' cycle banks and writes each into FOLDER (made if need be) as\n"
    "  sawtooth.bin, square.bin and triangle.bin\n"};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto answer = Zentrope::answerUsageQuestions(arguments, usage))
        return *answer;
    if (arguments.size() != 1)
        return Zentrope::refuseArguments(usage, "takes one folder");
    const std::filesystem::path folder = arguments.front();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto waveform : CycleBankSynthesis::waveforms) {
        const auto path = folder / (std::string(CycleBankSynthesis::name(waveform)) + ".bin");
        if (!CycleBankSynthesis::synthesize(waveform).write(path.string())) {
            std::cerr << "zentrope-cyclebank: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
