#pragma once

#include "Metal/MTLTypes.h"
#include "Metal/ShaderFunctions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metal {

// One function of a library: its name, its kind and its code. Held by std::shared_ptr.
class MTLFunction {
public:
    MTLFunction(std::string name, const ShaderFunctionCode& code) : functionName(std::move(name)), functionCode(code) {}

    const std::string& name() const noexcept { return functionName; }
    MTLFunctionType functionType() const noexcept { return functionCode.type; }
    const ShaderFunctionCode& code() const noexcept { return functionCode; }

private:
    std::string functionName;
    ShaderFunctionCode functionCode;
};

// The functions that a library file names. The file is text: a first line "metallib 1", then one
// line "<kind> <name>" per function, kind "vertex", "fragment" or "visible"; empty lines and lines
// starting with "#" are skipped. Held by std::shared_ptr; any thread.
class MTLLibrary {
public:
    // The library of the file. Throws MTLError: libraryNotFound when there is no file,
    // libraryInvalid when it is not a library or names a function whose code is not registered
    // with that kind.
    static std::shared_ptr<MTLLibrary> fromFile(const std::filesystem::path& file);

    // The function of that name; null when the library has none.
    std::shared_ptr<MTLFunction> makeFunction(std::string_view name) const;

private:
    std::vector<std::shared_ptr<MTLFunction>> functions;
};

} // namespace Metal
