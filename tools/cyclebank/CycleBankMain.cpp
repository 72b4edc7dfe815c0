// zentrope-cyclebank <folder>: synthesises the cycle banks and writes each into the folder as
// <name>.bin.
#include "cyclebank/CycleBankSynthesis.h"
#include "usage/ProgramUsage.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Both argument bounds are 1, matching the single folder main reads from argv[1].
constexpr Zentrope::ProgramUsage usage{
    .program = "zentrope-cyclebank",
    .text = "usage: zentrope-cyclebank FOLDER\n"
            "  synthesises the oscillators' cycle banks and writes each into FOLDER (made if need be) as\n"
            "  sawtooth.bin, square.bin and triangle.bin\n",
    .fewestArguments = 1,
    .mostArguments = 1,
    .takes = "one folder"};

} // namespace

int main(int argc, char** argv)
{
    // An answer ends the program with that exit code; only an empty one lets synthesis go on.
    if (const auto answer = Zentrope::answerUsageQuestions(argc, argv, usage))
        return *answer;
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload keeps a failure here from throwing; if the folder cannot be made,
    // the first write fails and reports it.
    std::filesystem::create_directories(folder, error);
    // The first bank that cannot be written stops the loop, leaving earlier files written and
    // later ones not.
    for (const auto waveform : CycleBankSynthesis::waveforms) {
        const auto path = folder / (std::string(CycleBankSynthesis::name(waveform)) + ".bin");
        if (!CycleBankSynthesis::synthesize(waveform).write(path.string())) {
            std::cerr << "zentrope-cyclebank: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
