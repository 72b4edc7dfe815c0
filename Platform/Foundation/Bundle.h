#pragma once

#include "Foundation/PropertyListValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

// A folder of code and resources. Two layouts: a program bundle ("Zentrope.app",
// "ZentropeExtension.appex") holds Contents/{Info.plist, MacOS/, Resources/}; any other folder
// (such as "Festoon_FestoonCore.bundle", or the folder of a program outside a bundle) holds its
// Info.plist and resources itself. Bundles never change once open; any thread may read them.
class Bundle {
public:
    // The bundle at the folder, or null when there is no folder there.
    static std::shared_ptr<Bundle> open(const std::filesystem::path& path);

    // The bundle of the running program: the bundle whose Contents/MacOS holds the executable,
    // otherwise the executable's folder. Found once, then kept.
    static std::shared_ptr<Bundle> main();

    // Makes main() return this bundle from now on (null: the running program's again). For tests.
    static void setMainForTesting(std::shared_ptr<Bundle> bundle);

    // The bundle of the executable or shared library whose code or data holds the address (a
    // module's own marker function, say): found by the same rule as main(). Null for an address
    // that no loaded file holds.
    static std::shared_ptr<Bundle> bundleFor(const void* address);

    // The bundle's folder, absolute.
    const std::filesystem::path& bundlePath() const noexcept { return bundlePath_; }

    // The folder that holds the bundle's resources: Contents/Resources, or the bundle's own folder.
    const std::filesystem::path& resourcePath() const noexcept { return resourcePath_; }

    // The resource file "<name>.<type>" (just "<name>" for an empty type) when it exists.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type) const;

    // The dictionary of the bundle's Info.plist; null without one, or when it is unreadable.
    const PropertyListValue::Dictionary* infoDictionary() const noexcept;

    // The info dictionary's value for the key, or null.
    const PropertyListValue* objectForInfoDictionaryKey(std::string_view key) const;

    // The info dictionary's value for the key when it is text.
    std::optional<std::string> stringForInfoDictionaryKey(std::string_view key) const;

private:
    explicit Bundle(std::filesystem::path bundlePath);

    std::filesystem::path bundlePath_;
    std::filesystem::path resourcePath_;
    std::optional<PropertyListValue> infoPropertyList_;
};

namespace detail {

// The bundle folder of an executable or shared library file, by the rule of Bundle::main().
std::filesystem::path bundlePathForExecutable(const std::filesystem::path& executable);

} // namespace detail

} // namespace Foundation
