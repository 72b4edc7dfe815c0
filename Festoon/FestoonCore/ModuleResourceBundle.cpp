/*
 * Locates a named resource bundle by trying fixed places in order. findResourceBundle treats
 * either bundle as optional; moduleResourceBundle supplies the main bundle and the bundle holding
 * the marker's code, and stops the process with the caller's file and line when no place holds it.
 */
#include "Festoon/FestoonCore/ModuleResourceBundle.h"

#include "Foundation/FatalError.h"

#include <string>
#include <vector>

namespace Festoon {

std::shared_ptr<Foundation::Bundle> findResourceBundle(std::string_view bundleName, const Foundation::Bundle* mainBundle,
                                                       const Foundation::Bundle* codeBundle)
{
    // The order is main resources, then code resources, then the main bundle's root, and the first
    // match wins. For example, a copy in the main resources shadows one beside the code.
    std::vector<std::filesystem::path> places;
    if (mainBundle != nullptr)
        places.push_back(mainBundle->resourcePath());
    if (codeBundle != nullptr)
        places.push_back(codeBundle->resourcePath());
    if (mainBundle != nullptr)
        places.push_back(mainBundle->bundlePath());

    const std::string fileName = std::string(bundleName) + ".bundle";
    for (const std::filesystem::path& place : places) {
        if (auto bundle = Foundation::Bundle::open(place / fileName))
            return bundle;
    }
    return nullptr;
}

std::shared_ptr<Foundation::Bundle> moduleResourceBundle(std::string_view bundleName, const void* moduleMarker,
                                                         std::string_view sourceFile, unsigned line)
{
    const std::shared_ptr<Foundation::Bundle> mainBundle = Foundation::Bundle::main();
    const std::shared_ptr<Foundation::Bundle> codeBundle = Foundation::Bundle::bundleFor(moduleMarker);
    if (auto bundle = findResourceBundle(bundleName, mainBundle.get(), codeBundle.get()))
        return bundle;
    Foundation::fatalError("unable to find bundle named " + std::string(bundleName), sourceFile, line);
}

} // namespace Festoon
