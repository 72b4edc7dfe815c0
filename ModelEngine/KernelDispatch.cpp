/*
 * Reads the vendor, family, model and feature bits with CPUID and XGETBV, then decides whether the
 * 512-bit kernels can run and whether they are worth it. chosenVectorWidth picks the default width
 * for new networks, runnableWidth checks a requested width against this processor, and
 * networkPassFor maps the width to a pass. If CPUID leaf 0 fails, every field stays false, which
 * leads to the baseline.
 */
#include "ModelEngine/KernelDispatch.h"

#include <cpuid.h>
#include <immintrin.h>

#include <cstdlib>
#include <cstring>

namespace Varnholt {

ProcessorDescription describeThisProcessor() noexcept
{
    ProcessorDescription processor;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) == 0)
        return processor;
    // Leaf 0 returns the highest standard leaf in eax and the vendor string in ebx, edx and ecx,
    // in that order.
    const unsigned highestLeaf = eax;
    char vendor[12];
    std::memcpy(vendor, &ebx, 4);
    std::memcpy(vendor + 4, &edx, 4);
    std::memcpy(vendor + 8, &ecx, 4);
    processor.intel = std::memcmp(vendor, "GenuineIntel", 12) == 0;

    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
    const int baseFamily = static_cast<int>((eax >> 8) & 0xf);
    const int baseModel = static_cast<int>((eax >> 4) & 0xf);
    // The extended family is added only when the base family is 0xf, and the extended model only
    // for families 6 and 0xf: base model 0xa with extended model 6 gives 0x6a.
    processor.family = baseFamily == 0xf ? baseFamily + static_cast<int>((eax >> 20) & 0xff) : baseFamily;
    processor.model = baseFamily == 0x6 || baseFamily == 0xf ? baseModel + static_cast<int>(((eax >> 16) & 0xf) << 4)
                                                              : baseModel;
    const bool systemSavesState = (ecx & bit_OSXSAVE) != 0;
    // XGETBV may only be executed once the system has set OSXSAVE, so the register-state check is
    // guarded by it.
    if (systemSavesState) {
        // SSE, AVX, opmask, upper halves of zmm0-15 and zmm16-31.
        constexpr unsigned long long wideState = 0x2 | 0x4 | 0x20 | 0x40 | 0x80;
        processor.systemKeepsWideRegisters = (_xgetbv(0) & wideState) == wideState;
    }
    // Leaf 7 is queried only when leaf 0 reports that it exists.
    if (highestLeaf >= 7) {
        __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx);
        processor.avx512f = (ebx & bit_AVX512F) != 0;
        processor.amxTile = (edx & (1u << 24)) != 0;
    }
    return processor;
}

bool wideKernelsRun(const ProcessorDescription& processor) noexcept
{
    return processor.avx512f && processor.systemKeepsWideRegisters;
}

bool wideKernelsPay(const ProcessorDescription& processor) noexcept
{
    if (!wideKernelsRun(processor) || !processor.intel)
        return false;
    if (processor.amxTile)
        return true;
    // Ice Lake, Sapphire Rapids, Emerald Rapids and Granite Rapids servers.
    constexpr int serverModels[] = {0x6a, 0x6c, 0x8f, 0xcf, 0xad, 0xae};
    for (const int model : serverModels)
        if (processor.family == 6 && processor.model == model)
            return true;
    return false;
}

VectorWidth chosenVectorWidth() noexcept
{
    const char* forceBaseline = std::getenv("ZENTROPE_BASELINE_KERNELS");
    if (forceBaseline != nullptr && *forceBaseline != '\0' && std::strcmp(forceBaseline, "0") != 0)
        return VectorWidth::baseline;
    return wideKernelsPay(describeThisProcessor()) ? VectorWidth::wide : VectorWidth::baseline;
}

VectorWidth runnableWidth(VectorWidth width) noexcept
{
    return width == VectorWidth::wide && wideKernelsRun(describeThisProcessor()) ? VectorWidth::wide
                                                                                  : VectorWidth::baseline;
}

NetworkPass networkPassFor(VectorWidth width) noexcept
{
    return width == VectorWidth::wide ? wideNetworkPass() : baselineNetworkPass();
}

} // namespace Varnholt
