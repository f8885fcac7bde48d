// The constant texts of the menu, the panels and the message windows, in Windows-1251.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Platform.h"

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

// The texts in the language `translate` speaks; the identity gives the game's own Russian.
UiTexts MakeTexts(const Translator& translate);

// `text` with %1, %2, ... replaced by the values in order (a translation may move them about).
std::string FillIn(std::string text, std::initializer_list<std::string> values);

// Every text of `t`, for checks that walk them all.
std::vector<const std::string*> AllTexts(const UiTexts& t);

}  // namespace vortago
