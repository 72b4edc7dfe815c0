/*
 * Turns SDL keyboard input into what a key event needs: the platform's virtual code from a scan
 * code, the characters from a keycode, and modifier flags from SDL's modifier state. The three
 * functions keep no state and do not call one another; the characters come either from NSEvent's
 * special-key table, from fixed code points turned into UTF-8 by a local helper, or from the
 * keycode itself.
 */
#include "AppKit/detail/KeyboardInput.h"

#include <utility>

namespace AppKit::detail {

// The code depends on where the key sits, not on the layout, so a French keyboard's A key (scan
// code Q) still gets the code paired with SDL_SCANCODE_Q.
unsigned short virtualKeyCode(SDL_Scancode scancode)
{
    // The platform's codes follow the keys' places on its ANSI keyboard, not the alphabet.
    static constexpr std::pair<SDL_Scancode, unsigned short> codes[] = {
        {SDL_SCANCODE_A, 0x00},         {SDL_SCANCODE_S, 0x01},          {SDL_SCANCODE_D, 0x02},
        {SDL_SCANCODE_F, 0x03},         {SDL_SCANCODE_H, 0x04},          {SDL_SCANCODE_G, 0x05},
        {SDL_SCANCODE_Z, 0x06},         {SDL_SCANCODE_X, 0x07},          {SDL_SCANCODE_C, 0x08},
        {SDL_SCANCODE_V, 0x09},         {SDL_SCANCODE_B, 0x0B},          {SDL_SCANCODE_Q, 0x0C},
        {SDL_SCANCODE_W, 0x0D},         {SDL_SCANCODE_E, 0x0E},          {SDL_SCANCODE_R, 0x0F},
        {SDL_SCANCODE_Y, 0x10},         {SDL_SCANCODE_T, 0x11},          {SDL_SCANCODE_1, 0x12},
        {SDL_SCANCODE_2, 0x13},         {SDL_SCANCODE_3, 0x14},          {SDL_SCANCODE_4, 0x15},
        {SDL_SCANCODE_6, 0x16},         {SDL_SCANCODE_5, 0x17},          {SDL_SCANCODE_EQUALS, 0x18},
        {SDL_SCANCODE_9, 0x19},         {SDL_SCANCODE_7, 0x1A},          {SDL_SCANCODE_MINUS, 0x1B},
        {SDL_SCANCODE_8, 0x1C},         {SDL_SCANCODE_0, 0x1D},          {SDL_SCANCODE_RIGHTBRACKET, 0x1E},
        {SDL_SCANCODE_O, 0x1F},         {SDL_SCANCODE_U, 0x20},          {SDL_SCANCODE_LEFTBRACKET, 0x21},
        {SDL_SCANCODE_I, 0x22},         {SDL_SCANCODE_P, 0x23},          {SDL_SCANCODE_RETURN, 0x24},
        {SDL_SCANCODE_L, 0x25},         {SDL_SCANCODE_J, 0x26},          {SDL_SCANCODE_APOSTROPHE, 0x27},
        {SDL_SCANCODE_K, 0x28},         {SDL_SCANCODE_SEMICOLON, 0x29},  {SDL_SCANCODE_BACKSLASH, 0x2A},
        {SDL_SCANCODE_COMMA, 0x2B},     {SDL_SCANCODE_SLASH, 0x2C},      {SDL_SCANCODE_N, 0x2D},
        {SDL_SCANCODE_M, 0x2E},         {SDL_SCANCODE_PERIOD, 0x2F},     {SDL_SCANCODE_TAB, 0x30},
        {SDL_SCANCODE_SPACE, 0x31},     {SDL_SCANCODE_GRAVE, 0x32},      {SDL_SCANCODE_BACKSPACE, 0x33},
        {SDL_SCANCODE_ESCAPE, 0x35},    {SDL_SCANCODE_RGUI, 0x36},       {SDL_SCANCODE_LGUI, 0x37},
        {SDL_SCANCODE_LSHIFT, 0x38},    {SDL_SCANCODE_CAPSLOCK, 0x39},   {SDL_SCANCODE_LALT, 0x3A},
        {SDL_SCANCODE_LCTRL, 0x3B},     {SDL_SCANCODE_RSHIFT, 0x3C},     {SDL_SCANCODE_RALT, 0x3D},
        {SDL_SCANCODE_RCTRL, 0x3E},     {SDL_SCANCODE_KP_PERIOD, 0x41},  {SDL_SCANCODE_KP_MULTIPLY, 0x43},
        {SDL_SCANCODE_KP_PLUS, 0x45},   {SDL_SCANCODE_NUMLOCKCLEAR, 0x47}, {SDL_SCANCODE_KP_DIVIDE, 0x4B},
        {SDL_SCANCODE_KP_ENTER, 0x4C},  {SDL_SCANCODE_KP_MINUS, 0x4E},   {SDL_SCANCODE_KP_EQUALS, 0x51},
        {SDL_SCANCODE_KP_0, 0x52},      {SDL_SCANCODE_KP_1, 0x53},       {SDL_SCANCODE_KP_2, 0x54},
        {SDL_SCANCODE_KP_3, 0x55},      {SDL_SCANCODE_KP_4, 0x56},       {SDL_SCANCODE_KP_5, 0x57},
        {SDL_SCANCODE_KP_6, 0x58},      {SDL_SCANCODE_KP_7, 0x59},       {SDL_SCANCODE_KP_8, 0x5B},
        {SDL_SCANCODE_KP_9, 0x5C},      {SDL_SCANCODE_F5, 0x60},         {SDL_SCANCODE_F6, 0x61},
        {SDL_SCANCODE_F7, 0x62},        {SDL_SCANCODE_F3, 0x63},         {SDL_SCANCODE_F8, 0x64},
        {SDL_SCANCODE_F9, 0x65},        {SDL_SCANCODE_F11, 0x67},        {SDL_SCANCODE_F10, 0x6D},
        {SDL_SCANCODE_F12, 0x6F},       {SDL_SCANCODE_HELP, 0x72},       {SDL_SCANCODE_HOME, 0x73},
        {SDL_SCANCODE_PAGEUP, 0x74},    {SDL_SCANCODE_DELETE, 0x75},     {SDL_SCANCODE_F4, 0x76},
        {SDL_SCANCODE_END, 0x77},       {SDL_SCANCODE_F2, 0x78},         {SDL_SCANCODE_PAGEDOWN, 0x79},
        {SDL_SCANCODE_F1, 0x7A},        {SDL_SCANCODE_LEFT, 0x7B},       {SDL_SCANCODE_RIGHT, 0x7C},
        {SDL_SCANCODE_DOWN, 0x7D},      {SDL_SCANCODE_UP, 0x7E},
    };
    // A linear search over about a hundred pairs; the first pair with the scan code wins.
    for (const auto& [key, code] : codes)
        if (key == scancode)
            return code;
    // Any key missing from the table, e.g. F13 or Insert, ends here.
    return 0xFFFF;
}

namespace {

// A code point as UTF-8; the keys' characters lie below U+10000.
std::string utf8(char32_t code)
{
    // One byte for ASCII; e.g. 0x41 gives "A".
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    // Two bytes carry 11 bits; e.g. 0xE9: 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29,
    // giving 0xA9.
    if (code < 0x800)
        return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
    // Three bytes carry 16 bits, so a code point of 0x10000 or more would lose its high bits here.
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

} // namespace

// Its cases are checked in order: named keys first, then the function keys, then the printable
// range.
std::string keyCharacters(SDL_Keycode keycode)
{
    // These keys' keycodes are not their event characters; Return, Tab and Escape fall below 0x20,
    // so the printable test after the switch would drop them.
    switch (keycode) {
    case SDLK_RETURN:
        return "\r";
    case SDLK_KP_ENTER:
        return NSEvent::characters(NSEventSpecialKey::enter);
    case SDLK_TAB:
        return "\t";
    case SDLK_ESCAPE:
        return "\x1b";
    case SDLK_BACKSPACE:
        return "\x7f";
    case SDLK_DELETE:
        return NSEvent::characters(NSEventSpecialKey::deleteForward);
    case SDLK_UP:
        return NSEvent::characters(NSEventSpecialKey::upArrow);
    case SDLK_DOWN:
        return NSEvent::characters(NSEventSpecialKey::downArrow);
    case SDLK_LEFT:
        return NSEvent::characters(NSEventSpecialKey::leftArrow);
    case SDLK_RIGHT:
        return NSEvent::characters(NSEventSpecialKey::rightArrow);
    case SDLK_HOME:
        return NSEvent::characters(NSEventSpecialKey::home);
    case SDLK_END:
        return NSEvent::characters(NSEventSpecialKey::end);
    case SDLK_PAGEUP:
        return utf8(0xF72C);
    case SDLK_PAGEDOWN:
        return utf8(0xF72D);
    default:
        break;
    }
    // The range test assumes F1 to F12 have consecutive keycodes; F3, for example, is 2 past F1
    // and gives 0xF704 + 2 = 0xF706.
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
        return utf8(0xF704 + static_cast<char32_t>(keycode - SDLK_F1));
    // Printable ASCII keys give their keycode as the character. SDL's letter keycodes are
    // lowercase, so Shift+A still yields "a" here. 0x7F is left out, so Delete's characters come
    // only from its case above.
    if (keycode >= 0x20 && keycode < 0x7F)
        return std::string(1, static_cast<char>(keycode));
    // Modifier keys, F13 and up, and keys whose keycode lies outside ASCII all give an empty
    // string.
    return {};
}

// An empty state gives 0. Lock keys such as Caps Lock and Num Lock add no flag.
NSEventModifierFlags modifierFlags(SDL_Keymod state)
{
    NSEventModifierFlags flags = 0;
    // KMOD_SHIFT covers both Shift keys, so either one alone sets the flag; the same holds for
    // Control, Alt and GUI below.
    if ((state & KMOD_SHIFT) != 0)
        flags |= NSEventModifierFlagShift;
    if ((state & KMOD_CTRL) != 0)
        flags |= NSEventModifierFlagControl;
    if ((state & KMOD_ALT) != 0)
        flags |= NSEventModifierFlagOption;
    if ((state & KMOD_GUI) != 0)
        flags |= NSEventModifierFlagCommand;
    return flags;
}

} // namespace AppKit::detail
