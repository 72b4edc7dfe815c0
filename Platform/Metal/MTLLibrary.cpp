/*
 * Reads a text library file line by line: blank and "#" lines are skipped, the first other line
 * must be the header, and each line after it names a function. A function is accepted only if code
 * of that kind is registered under its name. Errors carry the file and line number.
 */
#include "Metal/MTLLibrary.h"

#include "Metal/MTLError.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace Metal {

namespace {

std::optional<MTLFunctionType> functionType(std::string_view kind)
{
    if (kind == "vertex")
        return MTLFunctionType::vertex;
    if (kind == "fragment")
        return MTLFunctionType::fragment;
    if (kind == "visible")
        return MTLFunctionType::visible;
    return std::nullopt;
}

} // namespace

std::shared_ptr<MTLLibrary> MTLLibrary::fromFile(const std::filesystem::path& file)
{
    // A file that cannot be opened for reading counts as not found.
    std::ifstream input(file);
    if (!input)
        throw MTLError(MTLError::Code::libraryNotFound, "no library at " + file.string());

    auto library = std::make_shared<MTLLibrary>();
    bool sawHeader = false;
    std::string line;
    for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
        // Skipped lines still advance lineNumber, so error positions match the file.
        if (line.empty() || line.front() == '#')
            continue;
        const auto invalid = [&](const std::string& why) {
            return MTLError(MTLError::Code::libraryInvalid,
                            file.string() + ":" + std::to_string(lineNumber) + ": " + why);
        };
        // The header must be the first line that is neither blank nor a comment.
        if (!sawHeader) {
            if (line != "metallib 1")
                throw invalid("not a library file");
            sawHeader = true;
            continue;
        }
        std::istringstream words(line);
        std::string kind, name, rest;
        words >> kind >> name;
        const auto type = functionType(kind);
        // A third word fails the line: "vertex quad" passes, "vertex quad extra" does not.
        if (!type || name.empty() || (words >> rest))
            throw invalid("expected \"<vertex|fragment|visible> <name>\"");
        const ShaderFunctionCode* code = registeredShaderFunction(name);
        // The kind must match as well: "fragment quad" fails when quad is registered as a vertex
        // function.
        if (code == nullptr || code->type != *type)
            throw invalid("no " + kind + " function \"" + name + "\" in this program");
        library->functions.push_back(std::make_shared<MTLFunction>(name, *code));
    }
    // Reached when the file holds only blank or comment lines.
    if (!sawHeader)
        throw MTLError(MTLError::Code::libraryInvalid, file.string() + ": not a library file");
    return library;
}

std::shared_ptr<MTLFunction> MTLLibrary::makeFunction(std::string_view name) const
{
    // A linear search: with duplicate names, the first line's function is returned.
    for (const auto& function : functions) {
        if (function->name() == name)
            return function;
    }
    return nullptr;
}

} // namespace Metal
