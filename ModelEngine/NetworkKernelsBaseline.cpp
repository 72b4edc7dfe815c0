// The network's kernels in 8 lanes: AVX2 and FMA, the instruction set every build assumes.
#include "ModelEngine/NetworkKernelBody.h"

namespace Varnholt {
namespace {

struct EightLanes {
    using Reg = __m256;
    static constexpr int lanes = 8;
    // The gate maths shares the multiply-add ports with the products: it runs best after all of
    // a step's products, as many independent chains.
    static constexpr bool gatesAfterAllPanels = true;

    static Reg load(const float* p) noexcept { return _mm256_loadu_ps(p); }
    static void store(float* p, Reg v) noexcept { _mm256_storeu_ps(p, v); }
    static Reg broadcast(float v) noexcept { return _mm256_set1_ps(v); }
    static Reg add(Reg a, Reg b) noexcept { return _mm256_add_ps(a, b); }
    static Reg subtract(Reg a, Reg b) noexcept { return _mm256_sub_ps(a, b); }
    static Reg multiply(Reg a, Reg b) noexcept { return _mm256_mul_ps(a, b); }
    static Reg divide(Reg a, Reg b) noexcept { return _mm256_div_ps(a, b); }
    // a * b + c, -(a * b) + c and -(a * b) - c, each rounded once.
    static Reg multiplyAdd(Reg a, Reg b, Reg c) noexcept { return _mm256_fmadd_ps(a, b, c); }
    static Reg negativeMultiplyAdd(Reg a, Reg b, Reg c) noexcept { return _mm256_fnmadd_ps(a, b, c); }
    static Reg negativeMultiplySubtract(Reg a, Reg b, Reg c) noexcept { return _mm256_fnmsub_ps(a, b, c); }
    static Reg min(Reg a, Reg b) noexcept { return _mm256_min_ps(a, b); }
    static Reg max(Reg a, Reg b) noexcept { return _mm256_max_ps(a, b); }
    static Reg floor(Reg a) noexcept { return _mm256_floor_ps(a); }
    // 2^e for whole e from -126 to 127.
    static Reg powerOfTwo(Reg e) noexcept
    {
        const __m256i biased = _mm256_add_epi32(_mm256_cvtps_epi32(e), _mm256_set1_epi32(127));
        return _mm256_castsi256_ps(_mm256_slli_epi32(biased, 23));
    }
    // Lane by lane: small where |a| < limit, else other.
    static Reg selectWhereSmaller(Reg a, float limit, Reg small, Reg other) noexcept
    {
        const Reg magnitude = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a);
        return _mm256_blendv_ps(other, small, _mm256_cmp_ps(magnitude, _mm256_set1_ps(limit), _CMP_LT_OQ));
    }
};

} // namespace

NetworkPass baselineNetworkPass() noexcept
{
    return &networkPass<EightLanes>;
}

} // namespace Varnholt
