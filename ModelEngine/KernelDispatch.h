#pragma once

#include "ModelEngine/NetworkKernels.h"

namespace Varnholt {

// What the choice of kernel width needs to know about a processor, read from CPUID.
struct ProcessorDescription {
    bool intel = false;
    // The display family and model (base values with their extensions added).
    int family = 0;
    int model = 0;
    bool avx512f = false;
    // The system saves and restores the 512-bit registers (XCR0 bits 1, 2 and 5 to 7).
    bool systemKeepsWideRegisters = false;
    bool amxTile = false;
};

// This processor, as CPUID describes it.
ProcessorDescription describeThisProcessor() noexcept;

// Whether the wide kernels can run: AVX-512F, and a system that keeps its registers.
bool wideKernelsRun(const ProcessorDescription& processor) noexcept;

// Whether they pay: they run, and the processor is one known to have two full-width multiply-add
// pipes, so that 16 lanes do twice the work of 8 per cycle. Those are Intel's server cores from
// Ice Lake on (the models, or AMX, which only those cores carry: a hypervisor may hide the model).
// Elsewhere, such as on cores that split 512-bit work over 256-bit pipes or have one full-width
// pipe, the baseline does as well.
bool wideKernelsPay(const ProcessorDescription& processor) noexcept;

// The width a new network takes on this processor: wide where it pays, unless the environment
// variable ZENTROPE_BASELINE_KERNELS is set to anything but "" or "0", which forces the baseline.
VectorWidth chosenVectorWidth() noexcept;

// width, or the baseline where the wide kernels cannot run here.
VectorWidth runnableWidth(VectorWidth width) noexcept;

// The network pass of a runnable width.
NetworkPass networkPassFor(VectorWidth width) noexcept;

} // namespace Varnholt
