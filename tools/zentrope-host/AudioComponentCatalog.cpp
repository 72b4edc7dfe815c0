/*
 * Finds the audio units that an application bundle's extensions offer, by reading each extension's
 * Info.plist. findAudioComponents lists the .appex folders in Contents/PlugIns and sorts them. For
 * each one, addComponentsOf opens the bundle and requires that its CFBundleExecutable names a
 * regular file under Contents/MacOS. entryFrom then turns each AudioComponents dictionary into an
 * entry, or passes it over. findAudioComponent scans that list for the first matching triple of
 * codes. fourCharCode and fourCharCodeText convert between four characters of text and a 32-bit
 * code packed with the first character in the highest byte.
 */
#include "zentrope-host/AudioComponentCatalog.h"

#include "Foundation/Bundle.h"

#include <algorithm>

namespace Zentrope {

namespace fs = std::filesystem;
using Foundation::PropertyListValue;

namespace {

const PropertyListValue* valueFor(const PropertyListValue::Dictionary& dictionary, std::string_view key)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

// A key that is missing, not a string, or not exactly four characters long yields nothing, and
// entryFrom then drops the whole entry.
std::optional<std::uint32_t> codeFor(const PropertyListValue::Dictionary& entry, std::string_view key)
{
    const PropertyListValue* value = valueFor(entry, key);
    return value && value->string() ? fourCharCode(*value->string()) : std::nullopt;
}

// The Info.plist's NSExtension → NSExtensionAttributes → AudioComponents array.
const PropertyListValue::Array* audioComponentsOf(const Foundation::Bundle& bundle)
{
    const PropertyListValue* extension = bundle.objectForInfoDictionaryKey("NSExtension");
    // Any missing level or wrong value kind along NSExtension → NSExtensionAttributes →
    // AudioComponents ends the walk with no array, so the extension contributes nothing.
    if (!extension || !extension->dictionary()) {
        return nullptr;
    }
    const PropertyListValue* attributes = valueFor(*extension->dictionary(), "NSExtensionAttributes");
    if (!attributes || !attributes->dictionary()) {
        return nullptr;
    }
    const PropertyListValue* components = valueFor(*attributes->dictionary(), "AudioComponents");
    return components ? components->array() : nullptr;
}

std::optional<AudioComponentEntry> entryFrom(const PropertyListValue& value, const Foundation::Bundle& bundle,
                                             const fs::path& executable)
{
    const PropertyListValue::Dictionary* entry = value.dictionary();
    if (!entry) {
        return std::nullopt;
    }
    const auto type = codeFor(*entry, "type");
    const auto subtype = codeFor(*entry, "subtype");
    const auto manufacturer = codeFor(*entry, "manufacturer");
    const PropertyListValue* name = valueFor(*entry, "name");
    if (!type || !subtype || !manufacturer || !name || !name->string()) {
        return std::nullopt;
    }
    const PropertyListValue* version = valueFor(*entry, "version");
    // A missing or non-integer version becomes 0. The cast keeps only the low 32 bits of the plist
    // integer.
    const std::int64_t versionNumber = version && version->integer() ? *version->integer() : 0;
    AudioComponentEntry component;
    component.description.componentType = *type;
    component.description.componentSubType = *subtype;
    component.description.componentManufacturer = *manufacturer;
    component.name = *name->string();
    component.version = static_cast<std::uint32_t>(versionNumber);
    component.extensionBundle = bundle.bundlePath();
    component.executable = executable;
    return component;
}

void addComponentsOf(const fs::path& extensionFolder, std::vector<AudioComponentEntry>& components)
{
    const auto bundle = Foundation::Bundle::open(extensionFolder);
    if (!bundle) {
        return;
    }
    const PropertyListValue* executableName = bundle->objectForInfoDictionaryKey("CFBundleExecutable");
    const PropertyListValue::Array* entries = audioComponentsOf(*bundle);
    if (!executableName || !executableName->string() || !entries) {
        return;
    }
    // The error_code overload makes an unreadable or missing executable count as absent instead of
    // throwing, so that extension is skipped whole.
    const fs::path executable = bundle->bundlePath() / "Contents" / "MacOS" / *executableName->string();
    std::error_code error;
    if (!fs::is_regular_file(executable, error)) {
        return;
    }
    for (const PropertyListValue& value : *entries) {
        if (auto component = entryFrom(value, *bundle, executable)) {
            components.push_back(std::move(*component));
        }
    }
}

} // namespace

std::vector<AudioComponentEntry> findAudioComponents(const fs::path& applicationBundle)
{
    std::vector<fs::path> extensions;
    std::error_code error;
    // With the error_code constructor, a missing or unreadable PlugIns folder gives an empty
    // iteration, and the result is an empty vector.
    for (const auto& item : fs::directory_iterator(applicationBundle / "Contents" / "PlugIns", error)) {
        if (item.path().extension() == ".appex") {
            extensions.push_back(item.path());
        }
    }
    // Sorting makes the order independent of the order the directory lists in, so the "first"
    // match found by findAudioComponent is the same from run to run.
    std::sort(extensions.begin(), extensions.end());
    std::vector<AudioComponentEntry> components;
    for (const fs::path& extension : extensions) {
        addComponentsOf(extension, components);
    }
    return components;
}

std::optional<AudioComponentEntry> findAudioComponent(const fs::path& applicationBundle,
                                                      const AudioToolbox::AudioComponentDescription& description)
{
    // Rereads every extension's Info.plist on each call. The match is moved out of the temporary
    // vector, which lives until the loop ends.
    for (AudioComponentEntry& component : findAudioComponents(applicationBundle)) {
        const auto& found = component.description;
        if (found.componentType == description.componentType && found.componentSubType == description.componentSubType
            && found.componentManufacturer == description.componentManufacturer) {
            return std::move(component);
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> fourCharCode(std::string_view text)
{
    if (text.size() != 4) {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    for (const char character : text) {
        // Each character shifts the earlier ones up a byte. For example, "aufx" gives 0x61756678.
        // The unsigned char cast stops bytes above 0x7f from sign-extending over the higher bits.
        code = code << 8 | static_cast<unsigned char>(character);
    }
    return code;
}

std::string fourCharCodeText(std::uint32_t code)
{
    std::string text(4, ' ');
    for (int index = 0; index < 4; ++index) {
        // Index 0 takes bits 24–31, the reverse of fourCharCode's order, so
        // fourCharCodeText(0x61756678) gives back "aufx".
        text[static_cast<std::size_t>(index)] = static_cast<char>(code >> (24 - 8 * index) & 0xff);
    }
    return text;
}

std::string describe(const AudioToolbox::AudioComponentDescription& description)
{
    return fourCharCodeText(description.componentType) + " " + fourCharCodeText(description.componentSubType) + " "
           + fourCharCodeText(description.componentManufacturer);
}

} // namespace Zentrope
