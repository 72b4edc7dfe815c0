#pragma once

#include <string>
#include <string_view>

namespace Foundation {

// The text for the key in the user's language, with the translators' comment. No translations
// ship, so the key, which is the English text, is the text.
std::string NSLocalizedString(std::string_view key, std::string_view comment);

} // namespace Foundation
