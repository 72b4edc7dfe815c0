#pragma once

#include <cstddef>

// Watches what the program holds on the heap through operator new, so that an input which makes a
// reader hold far more than it should is caught as it asks, before the memory is taken.
namespace Fuzz::AllocationMeter {

// From now on, holding more than `budget` bytes beyond what is held now is a fault.
void arm(std::size_t budget);
void disarm();

// The most held at once since arm(), beyond what was held then.
std::size_t peak();

} // namespace Fuzz::AllocationMeter
