#pragma once

#include "fuzz/FuzzTarget.h"

#include <cstdint>
#include <string>
#include <string_view>

// What happens when an input faults: the program names the fault, saves the input beside the
// others it found, says so, and aborts. A crash, a sanitizer's report, a broken require(), an
// input that holds too much memory and one that runs too long all end here. Everything on this
// path is safe in a signal handler: it neither allocates nor locks.
namespace Fuzz::Fault {

// Catches crashes, sanitizer reports and inputs that run longer than `inputSeconds` from now on.
// A faulting input is saved in `artifactsFolder` as "<target>-seed<seed>-input<iteration>".
void install(std::string_view targetName, const std::string& artifactsFolder, std::uint64_t seed, unsigned inputSeconds);

// The input under way: a file of the corpus (named by its path), or else the mutated input of
// that iteration. It must stay in place until endInput().
void beginInput(Input input, const char* corpusFile, std::uint64_t iteration);
void endInput();

// Names the fault, saves the input under way and aborts.
[[noreturn]] void raise(std::string_view what);

} // namespace Fuzz::Fault
