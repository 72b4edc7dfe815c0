#include "Lintel/Extensions/BundleInformation.h"

namespace Lintel {

namespace {

std::optional<std::string> textOf(const Foundation::PropertyListValue* value)
{
    if (const std::string* text = value ? value->string() : nullptr)
        return *text;
    return std::nullopt;
}

// The entry as the bundle's info dictionary holds it.
std::optional<std::string> infoText(const Foundation::Bundle& bundle, std::string_view key)
{
    const auto* info = bundle.infoDictionary();
    if (!info)
        return std::nullopt;
    const auto entry = info->find(key);
    return textOf(entry == info->end() ? nullptr : &entry->second);
}

} // namespace

std::optional<std::string> teamIdentifierPrefix(const Foundation::Bundle& bundle)
{
    return textOf(bundle.objectForInfoDictionaryKey("TeamIdentifierPrefix"));
}

std::optional<std::string> displayName(const Foundation::Bundle& bundle) { return infoText(bundle, "CFBundleDisplayName"); }

std::optional<std::string> name(const Foundation::Bundle& bundle) { return infoText(bundle, "CFBundleName"); }

std::optional<std::string> shortVersionString(const Foundation::Bundle& bundle)
{
    return infoText(bundle, "CFBundleShortVersionString");
}

std::optional<std::string> buildVersion(const Foundation::Bundle& bundle) { return infoText(bundle, "CFBundleVersion"); }

} // namespace Lintel
