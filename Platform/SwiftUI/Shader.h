#pragma once

#include "Foundation/Bundle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace SwiftUI {

class ShaderFunction;

// A value a shader function is called with. Only four-float vectors are used here.
class ShaderArgument {
public:
    static ShaderArgument float4(std::array<float, 4> value) { return ShaderArgument(value); }
    friend bool operator==(const ShaderArgument&, const ShaderArgument&) = default;

private:
    explicit ShaderArgument(std::array<float, 4> value) : components(value) {}
    std::array<float, 4> components;
};

// The shader functions of a bundle's Metal library.
class ShaderLibrary {
public:
    static ShaderLibrary bundle(std::shared_ptr<Foundation::Bundle> bundle) { return ShaderLibrary(std::move(bundle)); }
    // The library's function of that name; whether the library has it is found out when the
    // shader is used.
    ShaderFunction function(std::string name) const;
    friend bool operator==(const ShaderLibrary&, const ShaderLibrary&) = default;

private:
    explicit ShaderLibrary(std::shared_ptr<Foundation::Bundle> bundle) : source(std::move(bundle)) {}
    std::shared_ptr<Foundation::Bundle> source;
};

// A shader function with the arguments it is applied with. A value.
class Shader {
public:
    Shader(ShaderLibrary library, std::string functionName, std::vector<ShaderArgument> arguments)
        : functionLibrary(std::move(library)), name(std::move(functionName)), functionArguments(std::move(arguments))
    {
    }
    const ShaderLibrary& library() const { return functionLibrary; }
    const std::string& functionName() const { return name; }
    const std::vector<ShaderArgument>& arguments() const { return functionArguments; }

private:
    ShaderLibrary functionLibrary;
    std::string name;
    std::vector<ShaderArgument> functionArguments;
};

// A function of a library, by name; calling it with arguments makes a shader.
class ShaderFunction {
public:
    ShaderFunction(ShaderLibrary library, std::string name) : functionLibrary(std::move(library)), functionName(std::move(name)) {}
    Shader operator()(std::vector<ShaderArgument> arguments = {}) const
    {
        return Shader(functionLibrary, functionName, std::move(arguments));
    }

private:
    ShaderLibrary functionLibrary;
    std::string functionName;
};

inline ShaderFunction ShaderLibrary::function(std::string name) const { return ShaderFunction(*this, std::move(name)); }

} // namespace SwiftUI
