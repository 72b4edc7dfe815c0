#pragma once

#include <string>
#include <string_view>

namespace Foundation {

// The text for the key in the user's language, with the translators' comment. No translations
// ship, so the key, which is the English text, is the text.
std::string NSLocalizedString(std::string_view key, std::string_view comment);

// The same for a key that is not itself the English text: without a translation, `value` is the
// text.
std::string NSLocalizedString(std::string_view key, std::string_view value, std::string_view comment);

} // namespace Foundation
