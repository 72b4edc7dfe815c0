#pragma once

#include "ZentropeExtension/Kernel/DSPKernel.h"

#include <type_traits>

namespace Zentrope {

// For tests: the state a kernel keeps for its render thread, which only the kernel's own code
// changes. A test reads it, or takes a pending request as the render thread would.
template <class Kernel> // DSPKernel or const DSPKernel
struct KernelInternals {
    template <class Member>
    using Ref = std::conditional_t<std::is_const_v<Kernel>, const Member&, Member&>;

    explicit KernelInternals(Kernel& kernel)
        : tracking(kernel.tracking), analysis(kernel.analysis), pendingWaveformOne(kernel.pendingWaveformOne),
          pendingWaveformTwo(kernel.pendingWaveformTwo), pendingDistortion(kernel.pendingDistortion),
          oscillators(kernel.oscillators), sourceBanks(kernel.sourceBanks), envelopes(kernel.envelopes),
          glides(kernel.glides), drySmoother(kernel.drySmoother), levelOneSmoother(kernel.levelOneSmoother),
          levelTwoSmoother(kernel.levelTwoSmoother), dryBuffers(kernel.dryBuffers), mirror(kernel.mirror),
          pitchEnvelopes(kernel.pitchEnvelopes), modelProcessor(kernel.modelProcessor), sampleRate(kernel.sampleRate),
          frameLimit(kernel.frameLimit), modelDocuments(kernel.modelDocuments)
    {}

    Ref<decltype(DSPKernel::tracking)> tracking;
    Ref<decltype(DSPKernel::analysis)> analysis;
    Ref<decltype(DSPKernel::pendingWaveformOne)> pendingWaveformOne;
    Ref<decltype(DSPKernel::pendingWaveformTwo)> pendingWaveformTwo;
    Ref<decltype(DSPKernel::pendingDistortion)> pendingDistortion;
    Ref<decltype(DSPKernel::oscillators)> oscillators;
    Ref<decltype(DSPKernel::sourceBanks)> sourceBanks;
    Ref<decltype(DSPKernel::envelopes)> envelopes;
    Ref<decltype(DSPKernel::glides)> glides;
    Ref<decltype(DSPKernel::drySmoother)> drySmoother;
    Ref<decltype(DSPKernel::levelOneSmoother)> levelOneSmoother;
    Ref<decltype(DSPKernel::levelTwoSmoother)> levelTwoSmoother;
    Ref<decltype(DSPKernel::dryBuffers)> dryBuffers;
    Ref<decltype(DSPKernel::mirror)> mirror;
    Ref<decltype(DSPKernel::pitchEnvelopes)> pitchEnvelopes;
    Ref<decltype(DSPKernel::modelProcessor)> modelProcessor;
    Ref<decltype(DSPKernel::sampleRate)> sampleRate;
    Ref<decltype(DSPKernel::frameLimit)> frameLimit;
    Ref<decltype(DSPKernel::modelDocuments)> modelDocuments;
};

// The internals of a kernel, as const as the kernel.
template <class Kernel>
KernelInternals<Kernel> internals(Kernel& kernel)
{
    return KernelInternals<Kernel>(kernel);
}

} // namespace Zentrope
