// zentrope-cyclebank <folder>: synthesises the cycle banks and writes each into the folder as
// <name>.bin.
#include "cyclebank/CycleBankSynthesis.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zentrope-cyclebank <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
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
