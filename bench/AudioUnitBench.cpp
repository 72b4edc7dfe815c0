// What a host waits for when it allocates the audio unit's render resources: the pull buffer, a
// fresh neural engine with both weight documents parsed, and six reads of the cycle banks.
#include "ZentropeExtension/Kernel/tests/support/UnitFactory.h"

#include <benchmark/benchmark.h>

using namespace Zentrope;

namespace {

void BM_AudioUnitAllocateRenderResources(benchmark::State& state)
{
    const auto unit = makeUnit();
    for (auto _ : state) {
        unit->allocateRenderResources();
        unit->deallocateRenderResources();
    }
}

} // namespace

BENCHMARK(BM_AudioUnitAllocateRenderResources)->Unit(benchmark::kMillisecond);
