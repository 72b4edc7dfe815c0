#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// What a fuzz harness declares: the reader it runs, and what its inputs look like. The harness
// program runs the files of its corpus as they are, then inputs made from them by seeded
// mutation, and stops at the first fault, saving the input that caused it.
namespace Fuzz {

using Input = std::span<const std::uint8_t>;

enum class Outcome {
    accepted, // the reader took the input
    refused,  // the reader turned it away, as it should for a broken or hostile one
};

struct Target {
    // Names the harness in its messages ("property-list").
    std::string_view name;
    // Runs one input through the reader and checks what must hold of the result with require().
    Outcome (*run)(Input input);
    // Fragments that mutation inserts, alone or repeated: the format's keywords, its deep
    // nestings, its tricks.
    std::vector<std::string_view> tokens;
    // Mutation never grows an input past this.
    std::size_t maximumInputSize = 64 * 1024;
    // The most that one input may make the program hold on the heap at once, beyond what it held
    // before the input: more is a fault.
    std::size_t allocationBudget = 64 << 20;
    // The share of mutated inputs that a run of a thousand or more must see accepted: mutation
    // that never gets past the first checks proves little.
    double minimumAcceptedShare = 0;
};

// Each harness defines its target.
extern const Target target;

// A fault unless `holds`: the input is saved and the program aborts, naming `what`.
void require(bool holds, std::string_view what);

} // namespace Fuzz
