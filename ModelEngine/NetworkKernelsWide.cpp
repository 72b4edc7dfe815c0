// The network's kernels in 16 lanes: AVX-512F. This file alone is compiled for it, and runs only
// where the dispatch has found it.

// GCC 12 takes the placeholder source operand of its own unmasked AVX-512 intrinsics for an
// uninitialised variable; the instructions never read it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "ModelEngine/NetworkKernelBody.h"

namespace Varnholt {
namespace {

struct SixteenLanes {
    using Reg = __m512;
    static constexpr int lanes = 16;
    // The weights stream from the second-level cache: each group's gate maths runs best while the
    // next group's products wait for theirs.
    static constexpr bool gatesAfterAllPanels = false;

    static Reg load(const float* p) noexcept { return _mm512_loadu_ps(p); }
    static void store(float* p, Reg v) noexcept { _mm512_storeu_ps(p, v); }
    static Reg broadcast(float v) noexcept { return _mm512_set1_ps(v); }
    static Reg add(Reg a, Reg b) noexcept { return _mm512_add_ps(a, b); }
    static Reg subtract(Reg a, Reg b) noexcept { return _mm512_sub_ps(a, b); }
    static Reg multiply(Reg a, Reg b) noexcept { return _mm512_mul_ps(a, b); }
    static Reg divide(Reg a, Reg b) noexcept { return _mm512_div_ps(a, b); }
    // a * b + c, -(a * b) + c and -(a * b) - c, each rounded once.
    static Reg multiplyAdd(Reg a, Reg b, Reg c) noexcept { return _mm512_fmadd_ps(a, b, c); }
    static Reg negativeMultiplyAdd(Reg a, Reg b, Reg c) noexcept { return _mm512_fnmadd_ps(a, b, c); }
    static Reg negativeMultiplySubtract(Reg a, Reg b, Reg c) noexcept { return _mm512_fnmsub_ps(a, b, c); }
    static Reg min(Reg a, Reg b) noexcept { return _mm512_min_ps(a, b); }
    static Reg max(Reg a, Reg b) noexcept { return _mm512_max_ps(a, b); }
    static Reg floor(Reg a) noexcept { return _mm512_roundscale_ps(a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
    // 2^e for whole e from -126 to 127.
    static Reg powerOfTwo(Reg e) noexcept
    {
        const __m512i biased = _mm512_add_epi32(_mm512_cvtps_epi32(e), _mm512_set1_epi32(127));
        return _mm512_castsi512_ps(_mm512_slli_epi32(biased, 23));
    }
    // Lane by lane: small where |a| < limit, else other.
    static Reg selectWhereSmaller(Reg a, float limit, Reg small, Reg other) noexcept
    {
        const __mmask16 smaller = _mm512_cmp_ps_mask(_mm512_abs_ps(a), _mm512_set1_ps(limit), _CMP_LT_OQ);
        return _mm512_mask_blend_ps(smaller, other, small);
    }
};

} // namespace

NetworkPass wideNetworkPass() noexcept
{
    return &networkPass<SixteenLanes>;
}

} // namespace Varnholt
