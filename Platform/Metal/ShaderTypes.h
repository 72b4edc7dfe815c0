#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The vector types and maths of shader functions, spelled as shaders spell them, so that a
// function written once in C++ reads like one. Everything is inline and branch-free where it
// counts, so that a row of pixels compiles to vector code.
namespace Metal {

// A 16-bit float, as textures of the 16-bit float formats store each component.
using half = _Float16;

struct float2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const float2&, const float2&) = default;
};

struct float3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct float4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    float3 xyz() const { return {x, y, z}; }
    float2 xy() const { return {x, y}; }
    friend bool operator==(const float4&, const float4&) = default;
};

inline float4 makeFloat4(float3 v, float w) { return {v.x, v.y, v.z, w}; }

inline float2 operator+(float2 a, float2 b) { return {a.x + b.x, a.y + b.y}; }
inline float2 operator-(float2 a, float2 b) { return {a.x - b.x, a.y - b.y}; }
inline float2 operator*(float2 a, float2 b) { return {a.x * b.x, a.y * b.y}; }
inline float2 operator/(float2 a, float2 b) { return {a.x / b.x, a.y / b.y}; }
inline float3 operator+(float3 a, float3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline float3 operator-(float3 a, float3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline float3 operator*(float3 a, float3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float3 operator/(float3 a, float3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
inline float4 operator+(float4 a, float4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline float4 operator-(float4 a, float4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline float4 operator*(float4 a, float4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
inline float4 operator/(float4 a, float4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }

inline float2 operator*(float2 v, float s) { return {v.x * s, v.y * s}; }
inline float3 operator*(float3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
inline float4 operator*(float4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
inline float3 operator*(float s, float3 v) { return v * s; }
inline float3& operator+=(float3& a, float3 b) { return a = a + b; }

inline float dot(float2 a, float2 b) { return a.x * b.x + a.y * b.y; }
inline float dot(float3 a, float3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float dot(float4 a, float4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float length(float2 v) { return std::sqrt(dot(v, v)); }

inline float clamp(float v, float low, float high) { return std::min(std::max(v, low), high); }
inline float saturate(float v) { return clamp(v, 0, 1); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline float3 mix(float3 a, float3 b, float t) { return a + (b - a) * t; }
inline float fract(float v) { return v - std::floor(v); }

// Faster, slightly less precise forms (absolute error below 4e-6 for sin and cos).
namespace fast {

// sin(2 pi turns): the angle in whole turns.
inline float sinTurns(float turns)
{
    // Rounding to nearest vectorises where floor does not.
    const float y = turns - std::nearbyint(turns);             // [-0.5, 0.5]
    const float a = std::min(std::fabs(y), 0.5f - std::fabs(y)); // [0, 0.25], same sine
    const float x = a * 6.28318531f;
    const float x2 = x * x;
    const float s = x * (1 + x2 * (-1.f / 6 + x2 * (1.f / 120 + x2 * (-1.f / 5040 + x2 * (1.f / 362880)))));
    return std::copysign(s, y);
}
inline float sin(float radians) { return sinTurns(radians * 0.159154943f); }
inline float cos(float radians) { return sinTurns(radians * 0.159154943f + 0.25f); }

} // namespace fast

} // namespace Metal
