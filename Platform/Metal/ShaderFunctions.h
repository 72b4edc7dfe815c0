#pragma once

#include "Metal/MTLTypes.h"
#include "Metal/ShaderTypes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Shader functions are C++ functions, compiled into the program like any other code. A library
// file names the functions it holds; loading it finds each one's code in the table below, where
// the module that owns the functions registered them.
namespace Metal {

class MTLTexture;

// The argument tables a draw binds: up to this many entries per stage and kind.
inline constexpr int maximumArgumentIndex = 31;

// What a vertex function can read: the vertex buffers bound for the draw, from their offsets.
class VertexArguments {
public:
    // The bytes of the buffer at the index from its offset on; empty when none is bound.
    std::span<const std::byte> buffer(int index) const noexcept
    {
        return index >= 0 && index <= maximumArgumentIndex ? buffers[std::size_t(index)] : std::span<const std::byte>{};
    }
    void bindBuffer(int index, std::span<const std::byte> bytes) noexcept { buffers[std::size_t(index)] = bytes; }

private:
    std::array<std::span<const std::byte>, maximumArgumentIndex + 1> buffers{};
};

// What a fragment function can read: the inline bytes and the textures bound for the draw.
class FragmentArguments {
public:
    // The bytes set at the index; empty when none were.
    std::span<const std::byte> bytes(int index) const noexcept
    {
        return index >= 0 && index <= maximumArgumentIndex ? byteTable[std::size_t(index)] : std::span<const std::byte>{};
    }
    // The texture at the index; null when none is bound.
    const MTLTexture* texture(int index) const noexcept
    {
        return index >= 0 && index <= maximumArgumentIndex ? textureTable[std::size_t(index)] : nullptr;
    }
    void bindBytes(int index, std::span<const std::byte> bytes) noexcept { byteTable[std::size_t(index)] = bytes; }
    void bindTexture(int index, const MTLTexture* texture) noexcept { textureTable[std::size_t(index)] = texture; }

private:
    std::array<std::span<const std::byte>, maximumArgumentIndex + 1> byteTable{};
    std::array<const MTLTexture*, maximumArgumentIndex + 1> textureTable{};
};

// The value of type T at the start of the bytes; zero when there are fewer bytes than T needs.
template <class T>
T argumentValue(std::span<const std::byte> bytes) noexcept
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    if (bytes.size() >= sizeof(T))
        std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// A vertex function: the clip-space position (x, y, z, w) of the vertex with the id.
using VertexFunction = float4 (*)(unsigned vertexID, const VertexArguments& arguments);

// A fragment function, run for a run of pixels of one row: writes the colour of each pixel from
// column x0 up to x1 (excluded) of row y into colours[0...]. Any thread; a function may be
// running on several rows at once.
using FragmentFunction = void (*)(const FragmentArguments& arguments, int y, int x0, int x1, float4* colours);

// A colour effect function: the new colour of the pixel at the position (in points, origin top
// left) from its colour (straight alpha, extended linear sRGB) and the effect's arguments.
using ColorEffectFunction = float4 (*)(float2 position, float4 colour, std::span<const float4> arguments);

// The fragment function that shades pixel by pixel: `Inputs` is made once per run from the
// bound arguments (decoding them and working out what all pixels share), then `shade` gives each
// pixel's colour from its position (x, y at the pixel's centre in pixels from the top left of the
// render target, z 0, w 1).
template <class Inputs, float4 (*shade)(float4 position, const Inputs& inputs)>
void shadePixels(const FragmentArguments& arguments, int y, int x0, int x1, float4* colours)
{
    const Inputs inputs(arguments);
    const float centreY = float(y) + 0.5f;
    for (int x = x0; x < x1; ++x)
        colours[x - x0] = shade(float4{float(x) + 0.5f, centreY, 0, 1}, inputs);
}

// A function's code as registered.
struct ShaderFunctionCode {
    MTLFunctionType type;
    std::variant<VertexFunction, FragmentFunction, ColorEffectFunction> entry;
};

// Makes the function's code known under its name; a name registered before keeps its first
// code. Any thread.
void registerShaderFunction(std::string name, VertexFunction function);
void registerShaderFunction(std::string name, FragmentFunction function);
void registerShaderFunction(std::string name, ColorEffectFunction function);

// The code registered under the name; nothing when none is.
const ShaderFunctionCode* registeredShaderFunction(std::string_view name);

} // namespace Metal
