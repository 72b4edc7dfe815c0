/*
 * Finds a module's resource bundle by trying fixed places in order, and stops the process when no
 * place holds it.
 */
#include "Foundation/ModuleResourceBundle.h"

#include "Foundation/FatalError.h"

#include <string>
#include <vector>

namespace Foundation {

std::shared_ptr<Bundle> findResourceBundle(std::string_view bundleName, const Bundle* mainBundle, const Bundle* codeBundle)
{
    // Order matters: the first place holding the bundle wins, so the main bundle's resources
    // shadow the code bundle's.
    std::vector<std::filesystem::path> places;
    if (mainBundle != nullptr)
        places.push_back(mainBundle->resourcePath());
    if (codeBundle != nullptr)
        places.push_back(codeBundle->resourcePath());
    if (mainBundle != nullptr)
        places.push_back(mainBundle->bundlePath());

    const std::string fileName = std::string(bundleName) + ".bundle";
    for (const std::filesystem::path& place : places) {
        // A place is tried by opening "<name>.bundle" there; a null result moves on to the next
        // place.
        if (auto bundle = Bundle::open(place / fileName))
            return bundle;
    }
    return nullptr;
}

std::shared_ptr<Bundle> moduleResourceBundle(std::string_view bundleName, const void* moduleMarker, std::string_view sourceFile,
                                             std::source_location caller)
{
    // A null from either lookup is skipped by findResourceBundle.
    const std::shared_ptr<Bundle> mainBundle = Bundle::main();
    const std::shared_ptr<Bundle> codeBundle = Bundle::bundleFor(moduleMarker);
    if (auto bundle = findResourceBundle(bundleName, mainBundle.get(), codeBundle.get()))
        return bundle;
    fatalError("unable to find bundle named " + std::string(bundleName), sourceFile, caller.line());
}

} // namespace Foundation
