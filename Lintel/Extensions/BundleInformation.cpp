#include "Lintel/Extensions/BundleInformation.h"

namespace Lintel {

namespace {

std::optional<std::string> textOf(const Foundation::PropertyListValue* value)
{
    if (const std::string* text = value ? value->string() : nullptr)
        return *text;
    return std::nullopt;
}

} // namespace

// The entry as the bundle's info dictionary holds it.
std::optional<std::string> infoString(const Foundation::Bundle& bundle, std::string_view forKey)
{
    const auto* info = bundle.infoDictionary();
    if (!info)
        return std::nullopt;
    const auto entry = info->find(forKey);
    return textOf(entry == info->end() ? nullptr : &entry->second);
}

std::optional<std::string> teamIdentifierPrefix(const Foundation::Bundle& bundle)
{
    return textOf(bundle.objectForInfoDictionaryKey("TeamIdentifierPrefix"));
}

std::optional<std::string> displayName(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleDisplayName"); }

std::optional<std::string> name(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleName"); }

std::optional<std::string> shortVersionString(const Foundation::Bundle& bundle)
{
    return infoString(bundle, "CFBundleShortVersionString");
}

std::optional<std::string> buildVersion(const Foundation::Bundle& bundle) { return infoString(bundle, "CFBundleVersion"); }

} // namespace Lintel
