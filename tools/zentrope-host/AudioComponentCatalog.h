#pragma once

#include "AudioToolbox/AudioComponentDescription.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentrope {

// One audio unit that an extension offers, as its Info.plist describes it.
struct AudioComponentEntry {
    AudioToolbox::AudioComponentDescription description; // type, subtype and manufacturer
    std::string name;                                     // "Maker: Product"
    std::uint32_t version = 0;                            // major << 16 | minor << 8 | patch
    std::filesystem::path extensionBundle;                // the .appex folder
    std::filesystem::path executable;                     // the shared library inside it
};

// The components of every extension in the application bundle's Contents/PlugIns, in the order
// of the extensions' names and then of their Info.plist entries. An extension or entry that
// lacks what a host needs (an executable, the three codes, a name) is passed over.
std::vector<AudioComponentEntry> findAudioComponents(const std::filesystem::path& applicationBundle);

// The first component whose type, subtype and manufacturer match the description's, or nothing.
std::optional<AudioComponentEntry> findAudioComponent(const std::filesystem::path& applicationBundle,
                                                      const AudioToolbox::AudioComponentDescription& description);

// A four-character code from its text ("aufx"), or nothing when the text is not four
// characters long; and back.
std::optional<std::uint32_t> fourCharCode(std::string_view text);
std::string fourCharCodeText(std::uint32_t code);

// "type subtype manufacturer", as in "aufx zntp Vnhl".
std::string describe(const AudioToolbox::AudioComponentDescription& description);

} // namespace Zentrope
