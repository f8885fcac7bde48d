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
