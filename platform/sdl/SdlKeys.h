// Keys on SDL: a key to the Windows virtual-key code the game reads, as Windows gives it: the
// layout's Latin letter where the layout has one, the key's position where it has none, and the
// keypad's arrows and page keys while NumLock is off; SDL's modifier state to the shift flags.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <array>
#include <cstdint>

#include "platform/Platform.h"

namespace vortago {
namespace keys_detail {

struct KeyCode {
  SDL_Scancode scancode;
  int vk;
};

// Keys that do not sit in one of the runs of letters, digits, keypad digits or F-keys.
constexpr KeyCode kSingleKeys[] = {
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_LSHIFT, 16},
    {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSHASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

// A run of consecutive scancodes onto consecutive codes.
struct KeyRun {
  SDL_Scancode first, last;
  int firstVk;
};

constexpr KeyRun kRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},      {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},      {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F24, 124},
};

inline std::array<uint8_t, SDL_NUM_SCANCODES> BuildTable() {
  std::array<uint8_t, SDL_NUM_SCANCODES> table{};
  for (const KeyRun& run : kRuns)
    for (int s = run.first; s <= run.last; ++s)
      table[size_t(s)] = uint8_t(run.firstVk + s - run.first);
  for (const KeyCode& key : kSingleKeys) table[size_t(key.scancode)] = uint8_t(key.vk);
  return table;
}

// The keypad with NumLock off: Insert, End, Down, Page Down, Left, Clear, Right, Home, Up,
// Page Up for 0..9, and Delete for the decimal point.
constexpr int kKeypadNavigation[10] = {45, 35, 40, 34, 37, 12, 39, 36, 38, 33};
constexpr int kKeypadDelete = 46;

// The codes of the punctuation keys, by the character a layout puts on them.
struct PunctuationCode {
  char c;
  int vk;
};

constexpr PunctuationCode kPunctuation[] = {
    {';', 0xBA}, {'=', 0xBB}, {',', 0xBC},  {'-', 0xBD}, {'.', 0xBE},  {'/', 0xBF},
    {'`', 0xC0}, {'[', 0xDB}, {'\\', 0xDC}, {']', 0xDD}, {'\'', 0xDE},
};

inline int PunctuationVirtualKey(SDL_Keycode sym) {
  for (const PunctuationCode& p : kPunctuation)
    if (sym == SDL_Keycode(p.c)) return p.vk;
  return 0;
}

inline int KeypadVirtualKey(SDL_Scancode scancode, bool numLock) {
  if (scancode == SDL_SCANCODE_KP_PERIOD) return numLock ? 110 : kKeypadDelete;
  const int digit = scancode == SDL_SCANCODE_KP_0 ? 0 : int(scancode - SDL_SCANCODE_KP_1) + 1;
  return numLock ? 96 + digit : kKeypadNavigation[digit];
}

inline bool IsKeypadDigitOrPoint(SDL_Scancode s) {
  return (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_0) || s == SDL_SCANCODE_KP_PERIOD;
}

}  // namespace keys_detail

// The virtual-key code of a key's position (the US layout's code); 0 for keys the game has no
// code for.
inline int ScancodeToVirtualKey(int scancode) {
  static const std::array<uint8_t, SDL_NUM_SCANCODES> table = keys_detail::BuildTable();
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return table[size_t(scancode)];
}

// The virtual-key code of a key press: its scancode, the symbol the active layout gives it, and
// the modifier state (for NumLock).
inline int KeyToVirtualKey(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
  using namespace keys_detail;
  if (IsKeypadDigitOrPoint(scancode)) return KeypadVirtualKey(scancode, (mod & KMOD_NUM) != 0);
  // A Latin letter of the layout, wherever the layout puts it (Z and Y swap on a German keyboard).
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + int(sym - SDLK_a);
  // A letter key that carries punctuation in this layout (the French ',' where US has M) gives
  // that punctuation's code; one that carries a letter of another script keeps its position.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    if (const int vk = PunctuationVirtualKey(sym)) return vk;
  return ScancodeToVirtualKey(scancode);
}

// ssShift / ssAlt / ssCtrl from an SDL modifier mask (SDL_Keymod).
inline unsigned ModifiersToShift(uint16_t mod) {
  unsigned shift = 0;
  if (mod & KMOD_SHIFT) shift |= ssShift;
  if (mod & KMOD_ALT) shift |= ssAlt;
  if (mod & KMOD_CTRL) shift |= ssCtrl;
  return shift;
}

}  // namespace vortago
