#pragma once

#include "AppKit/NSEvent.h"

#include <SDL_keyboard.h>

#include <string>

namespace AppKit::detail {

// The platform's virtual code (kVK_…) of the key at an SDL scan code; 0xFFFF for a key it has none
// for.
unsigned short virtualKeyCode(SDL_Scancode scancode);

// What a key's events carry as characters when the key types no text: Return, Tab, Escape,
// Delete, the arrows and their kin, function keys, and otherwise the key's own character (as with
// Control held); empty for keys of neither kind (modifier keys).
std::string keyCharacters(SDL_Keycode keycode);

// The modifier keys of SDL's key state; Alt is the Option key, the GUI key Command.
NSEventModifierFlags modifierFlags(SDL_Keymod state);

} // namespace AppKit::detail
