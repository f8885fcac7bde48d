// The constant texts of the menu, the panels and the message windows, in Windows-1251.
#pragma once

#include <string>

namespace vortago {

struct UiTexts {
  std::string MenuCaption[12];  // 1..11; empty for the picture items
  std::string MenuHint[12];     // 1..11
  // panels
  std::string SaveTitle, LoadTitle, RecordsTitle;
  std::string SettingsSound, SettingsGame, Ticked, Unticked;
  std::string MusicLine, SoundLine, RotateLine, RotateHint1, RotateHint2;
  std::string Congrats[7];  // the lines of the congratulation panel, y 240 .. 336
  std::string AboutTitle, AboutCredit, AboutYear, Publisher, PublisherWeb, PublisherMail, AboutOk;
  // message windows
  std::string Pause, GameOver, LevelPassed, TooSmall1, TooSmall2;
  // status display
  std::string StatusLevel, StatusScore, StatusFuel, ToFinish;
};

// Converted once, on first use.
const UiTexts& Texts();

}  // namespace vortago
