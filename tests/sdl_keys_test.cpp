// Keys on SDL: scancodes (physical key positions) to the virtual-key codes the game reads, and
// SDL's modifier state to the shift flags.
#include <gtest/gtest.h>

#include "platform/sdl/SdlKeys.h"

using namespace vortago;

TEST(SdlKeys, ScancodesGiveVirtualKeyCodes) {
  const struct {
    SDL_Scancode scancode;
    int vk;
  } cases[] = {
      {SDL_SCANCODE_A, 'A'},          {SDL_SCANCODE_Z, 'Z'},       {SDL_SCANCODE_Q, 'Q'},
      {SDL_SCANCODE_0, '0'},          {SDL_SCANCODE_1, '1'},       {SDL_SCANCODE_9, '9'},
      {SDL_SCANCODE_KP_0, 96},        {SDL_SCANCODE_KP_1, 97},     {SDL_SCANCODE_KP_9, 105},
      {SDL_SCANCODE_LEFT, 37},        {SDL_SCANCODE_UP, 38},       {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},        {SDL_SCANCODE_ESCAPE, 27},   {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, 13},    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_SPACE, 32},
      {SDL_SCANCODE_PAGEUP, 33},      {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_LSHIFT, 16},
      {SDL_SCANCODE_RSHIFT, 16},      {SDL_SCANCODE_RCTRL, 17},    {SDL_SCANCODE_LALT, 18},
      {SDL_SCANCODE_F1, 112},         {SDL_SCANCODE_F12, 123},     {SDL_SCANCODE_F13, 124},
      {SDL_SCANCODE_MINUS, 0xBD},     {SDL_SCANCODE_EQUALS, 0xBB}, {SDL_SCANCODE_COMMA, 0xBC},
      {SDL_SCANCODE_SEMICOLON, 0xBA}, {SDL_SCANCODE_GRAVE, 0xC0},  {SDL_SCANCODE_SLASH, 0xBF},
      {SDL_SCANCODE_MUTE, 0},         {SDL_SCANCODE_UNKNOWN, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScancodeToVirtualKey(c.scancode), c.vk) << SDL_SCANCODE_TO_KEYCODE(c.scancode);
}

// What SDL reports on X11 under `setxkbmap us`, `de`, `fr` and `ru` (scancode and symbol as
// measured with xdotool), and the code the game gets: Windows' code for the letters and digits;
// other keys keep the code of their place.
TEST(SdlKeys, LayoutsGiveTheirLatinLettersAndElseThePosition) {
  const struct {
    const char* layout;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    int vk;
  } cases[] = {
      {"us", SDL_SCANCODE_Q, SDLK_q, 'Q'},
      {"us", SDL_SCANCODE_Z, SDLK_z, 'Z'},
      {"us", SDL_SCANCODE_M, SDLK_m, 'M'},
      {"us", SDL_SCANCODE_COMMA, SDLK_COMMA, 0xBC},
      {"us", SDL_SCANCODE_1, SDLK_1, '1'},
      {"de", SDL_SCANCODE_Y, SDLK_z, 'Z'},  // the key labelled Z
      {"de", SDL_SCANCODE_Z, SDLK_y, 'Y'},
      {"de", SDL_SCANCODE_Q, SDLK_q, 'Q'},
      {"de", SDL_SCANCODE_SEMICOLON, 0xF6, 0xBA},  // ö: no letter A..Z
      {"de", SDL_SCANCODE_SLASH, SDLK_MINUS, 0xBF},
      {"fr", SDL_SCANCODE_Q, SDLK_a, 'A'},
      {"fr", SDL_SCANCODE_A, SDLK_q, 'Q'},
      {"fr", SDL_SCANCODE_W, SDLK_z, 'Z'},
      {"fr", SDL_SCANCODE_Z, SDLK_w, 'W'},
      {"fr", SDL_SCANCODE_SEMICOLON, SDLK_m, 'M'},
      {"fr", SDL_SCANCODE_M, SDLK_COMMA, 0xBC},  // the ',' key, not a second M
      {"fr", SDL_SCANCODE_1, SDLK_1, '1'},
      {"fr", SDL_SCANCODE_LEFTBRACKET, SDLK_UNKNOWN | SDLK_SCANCODE_MASK, 0xDB},  // dead key
      {"ru", SDL_SCANCODE_A, 0x444, 'A'},                                         // Ф
      {"ru", SDL_SCANCODE_Q, 0x439, 'Q'},                                         // Й
      {"ru", SDL_SCANCODE_Z, 0x44F, 'Z'},                                         // Я
      {"ru", SDL_SCANCODE_COMMA, 0x431, 0xBC},                                    // Б
      {"ru", SDL_SCANCODE_SLASH, SDLK_PERIOD, 0xBF},
      {"ru", SDL_SCANCODE_0, SDLK_0, '0'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyToVirtualKey(c.scancode, c.sym, KMOD_NONE), c.vk)
        << c.layout << " scancode " << int(c.scancode);
}

// The keypad gives its digits while NumLock is on, and the arrow, page and editing keys while
// it is off, whatever the layout (SDL's symbols are the keypad's own either way).
TEST(SdlKeys, KeypadFollowsNumLock) {
  const struct {
    SDL_Scancode scancode;
    int withNumLock, without;
  } cases[] = {
      {SDL_SCANCODE_KP_0, 96, 45},       {SDL_SCANCODE_KP_1, 97, 35},
      {SDL_SCANCODE_KP_2, 98, 40},       {SDL_SCANCODE_KP_3, 99, 34},
      {SDL_SCANCODE_KP_4, 100, 37},      {SDL_SCANCODE_KP_5, 101, 12},
      {SDL_SCANCODE_KP_6, 102, 39},      {SDL_SCANCODE_KP_7, 103, 36},
      {SDL_SCANCODE_KP_8, 104, 38},      {SDL_SCANCODE_KP_9, 105, 33},
      {SDL_SCANCODE_KP_PERIOD, 110, 46}, {SDL_SCANCODE_KP_ENTER, 13, 13},
      {SDL_SCANCODE_KP_PLUS, 107, 107},
  };
  for (const auto& c : cases) {
    const SDL_Keycode sym = SDL_SCANCODE_TO_KEYCODE(c.scancode);
    EXPECT_EQ(KeyToVirtualKey(c.scancode, sym, KMOD_NUM), c.withNumLock)
        << "scancode " << int(c.scancode);
    EXPECT_EQ(KeyToVirtualKey(c.scancode, sym, KMOD_NONE), c.without)
        << "scancode " << int(c.scancode);
    EXPECT_EQ(KeyToVirtualKey(c.scancode, sym, KMOD_NUM | KMOD_SHIFT), c.withNumLock);
  }
}

TEST(SdlKeys, ScancodesOutsideTheTableGiveNothing) {
  EXPECT_EQ(ScancodeToVirtualKey(-1), 0);
  EXPECT_EQ(ScancodeToVirtualKey(SDL_NUM_SCANCODES), 0);
}

TEST(SdlKeys, ModifiersGiveShiftFlags) {
  EXPECT_EQ(ModifiersToShift(KMOD_NONE), 0u);
  EXPECT_EQ(ModifiersToShift(KMOD_LSHIFT), unsigned(ssShift));
  EXPECT_EQ(ModifiersToShift(KMOD_RCTRL | KMOD_LALT), unsigned(ssCtrl | ssAlt));
  EXPECT_EQ(ModifiersToShift(KMOD_CAPS | KMOD_NUM), 0u);
}
