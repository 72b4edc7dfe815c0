/*
 * Reads text entries from a bundle's info dictionary, each accessor passing one fixed key. The
 * build version reads the same CFBundleVersion entry as the bundle version.
 */
#include "Lintel/Extensions/BundleInformation.h"

namespace Lintel {

// The entry as the bundle's info dictionary holds it.
std::optional<std::string> infoString(const Foundation::Bundle& bundle, std::string_view forKey)
{
    return bundle.stringForInfoDictionaryKey(forKey);
}

std::optional<std::string> teamIdentifierPrefix(const Foundation::Bundle& bundle)
{
    // This accessor asks the bundle directly rather than going through infoString; the lookup and
    // its result are the same.
    return bundle.stringForInfoDictionaryKey("TeamIdentifierPrefix");
}

std::optional<std::string> displayName(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleDisplayName"); }

std::optional<std::string> name(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleName"); }

std::optional<std::string> shortVersionString(const Foundation::Bundle& bundle)
{
    return infoString(bundle, "CFBundleShortVersionString");
}

std::optional<std::string> bundleVersion(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleVersion"); }

// The build version delegates, so both names always return the same value.
std::optional<std::string> buildVersion(const Foundation::Bundle& bundle) { return bundleVersion(bundle); }

} // namespace Lintel
