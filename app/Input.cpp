// Keyboard and mouse commands: what a key or a click means in each mode, the menu buttons'
// commands, the panels' active areas and the settings chain.
#include <initializer_list>

#include "app/Unit1.h"
#include "ui/Layout.h"

namespace vortago {

namespace {

// Strict bounds: a point on the border is outside.
bool Inside(int v, int lo, int hi) { return lo < v && v < hi; }

bool Among(TRejim r, std::initializer_list<TRejim> modes) {
  for (TRejim m : modes)
    if (r == m) return true;
  return false;
}

// The direction in which an arrow key slides a tile.
struct ArrowMove {
  int key;
  int direction;
};
constexpr ArrowMove kArrowMoves[] = {{VK_LEFT, 3}, {VK_RIGHT, 1}, {VK_UP, 0}, {VK_DOWN, 2}};

void DropLast(std::string& s) {
  if (!s.empty()) s.pop_back();
}

}  // namespace

void TForm1::LevelOneStart() {
  PlayNewWav(SndFanfare);
  NewGame(1);
}

// ---------------------------------------------------------------- keyboard

void TForm1::FormKeyDown(int& key, unsigned shift) {
  // 1. Arrows push the tile next to the empty place into it, in the arrow's direction.
  if (Rejim == rjPlay) {
    for (const ArrowMove& a : kArrowMoves)
      if (key == a.key && Game.CanMove(a.direction)) Game.MoveMas(a.direction);
  }
  // 2. Help scrolling: the keys may go four lines further than the arrow area.
  if (Rejim == rjHelp) {
    if ((key == VK_DOWN || key == VK_NEXT) && HelpTop + kHelpKeyLines < HelpLines) ++HelpTop;
    if ((key == VK_UP || key == VK_PRIOR) && HelpTop > 0) --HelpTop;
  }
  // 3. Esc leaves a panel.
  //    The settings opened over a banner, the pause or a panel go back to it, and that is all.
  if (key == VK_ESCAPE && Rejim == rjSettings && SettingsOver != rjSettings) {
    CloseSettings();
    return;
  }
  if (key == VK_ESCAPE &&
      !Among(Rejim, {rjGameOver, rjLevelDone, rjScreenTooSmall, rjRecordEntry, rjAllDone, rjAbout}))
    SetREJIM(PrevRejim);
  // 4. Esc on the about panel starts level 1 (also right after step 3 returned to it).
  if (Rejim == rjAbout && key == VK_ESCAPE) LevelOneStart();
  // 5. Name entry of a new best result.
  if (Rejim == rjRecordEntry && !(shift & ssCtrl)) {
    if (key == VK_RETURN) {
      if (!PlayerName.empty()) SetNewSCORE();
    } else if (key == VK_BACK) {
      DropLast(PlayerName);
    } else if (key >= 32 && key <= 254 && PlayerName.size() < 8) {
      PlayerName += char(key);
    }
  }
  // 6. Leaving the game-over banner or the congratulation panel hands over the score.
  if ((Rejim == rjGameOver || Rejim == rjAllDone) && key == VK_ESCAPE) {
    SetScore();
    return;
  }
  // 7. The save panel: choose a slot, type its name, save.
  if (Rejim == rjSave) {
    if (key == VK_DOWN) {
      if (SelSlot < 10) SlotNameEdit = SaveSlots[++SelSlot].SlotName;
    } else if (key == VK_UP) {
      if (SelSlot > 1) SlotNameEdit = SaveSlots[--SelSlot].SlotName;
    } else if (key == VK_RETURN) {
      if (!SlotNameEdit.empty()) SaveGame(SelSlot);
    } else if (key == VK_BACK) {
      DropLast(SlotNameEdit);
    } else if (SlotNameEdit.size() < 8 &&
               (key == VK_SPACE || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))) {
      SlotNameEdit += char(key);
    }
  }
  // 8. The load panel.
  if (Rejim == rjLoad) {
    if (key == VK_DOWN && SelSlot < 10) ++SelSlot;
    if (key == VK_UP && SelSlot > 1) --SelSlot;
    if (key == VK_RETURN) LoadGame(SelSlot);
  }
  // 9. Any key leaves the level-passed banner.
  if (Rejim == rjLevelDone) NewGame(Game.Level);
  // 10. Any key closes the too-small-screen banner, and the program with it.
  if (Rejim == rjScreenTooSmall) Plat.Close();
}

// ---------------------------------------------------------------- mouse

void TForm1::FormMouseDown(MouseButton button, unsigned, int X, int Y) {
  if (Rejim == rjPlay && !Game.SlideRunning() && Inside(X, CellLeft(1), CellLeft(Game.Cols + 1)) &&
      Inside(Y, CellTop(1), CellTop(Game.Rows + 1))) {
    const int c = (X - CellLeft(1)) / kTileSize + 1;
    const int r = (Y - CellTop(1)) / kTileSize + 1;
    if (!Game.CellHasCar(c, r)) {
      if (button == MouseButton::Left) {
        if (c == Game.HoleX - 1 && r == Game.HoleY)
          Game.MoveMas(1);
        else if (c == Game.HoleX + 1 && r == Game.HoleY)
          Game.MoveMas(3);
        else if (c == Game.HoleX && r == Game.HoleY - 1)
          Game.MoveMas(2);
        else if (c == Game.HoleX && r == Game.HoleY + 1)
          Game.MoveMas(0);
      } else if (Game.RotateOn == 1 && !(c == Game.HoleX && r == Game.HoleY)) {
        Game.TurnTile(c, r);
        RunGameEvents();
      }
    }
  }
  // The pointer may have reached the button since the last tick: a press brings the hover up to
  // date first, so a click on an enabled button always acts.
  const int k = GetInd(X, Y);
  HoverOver(k);
  if (k > 0 && MenuState[k] > msNormal) {
    MenuState[k] = msPressed;
    DrawMenu(k);
  }
}

// Minimising pauses a running game; restoring the window leaves it paused.
void TForm1::PauseIfPlaying() {
  if (Rejim == rjPlay) SetREJIM(rjPause);
}

void TForm1::RunMenuCommand(int k) {
  switch (k) {
    case miStart:
      NewGame(1);
      break;
    case miSave:
      SetREJIM(rjSave);
      break;
    case miLoad:
      SetREJIM(rjLoad);
      break;
    case miRecords:
      SetREJIM(rjRecords);
      break;
    case miPause:
      SetREJIM(Rejim == rjPlay ? rjPause : rjPlay);
      break;
    case miHelp:
      SetREJIM(rjHelp);
      break;
    case miMinimize:
      PauseIfPlaying();
      Plat.Minimize();
      break;
    case miClose:
      Plat.Close();
      break;
    case miSettings:
      SetREJIM(rjSettings);
      break;
    case miSlower:
      Game.Slower();
      break;
    case miFaster:
      Game.Faster();
      break;
    default:
      break;
  }
}

// The settings panel: the first area that holds the point acts.
void TForm1::SettingsClick(int X, int Y) {
  const int h = WinW / 2;
  if (kSettingsMusicArea.Contains(h, X, Y)) {
    MusicOn = MusicOn == 0 ? 1 : 0;
    MusicSwitched();
    DrawMenu(miSettings);  // after the music had its say: with no piece to play it is off again
  } else if (kSettingsSoundArea.Contains(h, X, Y)) {
    SoundOn = SoundOn == 0 ? 1 : 0;
    if (Plat.Audio().WaveOutDevices() <= 0 || MixerFailed) {
      SoundOn = 0;
    } else if (SoundOn == 1 && !MixerOpen) {
      SoundOn = 0;
      OpenWaveMix();  // switches sound effects on when the mixer opens
    }
    DrawMenu(miSettings);  // the settings picture shows whether any sound is on
  } else if (kSettingsMusicSliderArea.Contains(h, X, Y)) {
    MidiVolume = X - (h + kSettingsMusicSliderArea.Left);
    SetVolume(1);
  } else if (kSettingsSoundSliderArea.Contains(h, X, Y)) {
    if (MixerOpen && SoundOn == 1) {
      WaveVolume = X - (h + kSettingsSoundSliderArea.Left);
      SetVolume(0);
      PlayNewWav(SndPickup);
    }
  } else if (kSettingsRotateArea.Contains(h, X, Y)) {
    Game.SetRotateOn(Game.RotateOn == 0 ? 1 : 0);
  } else if (kSettingsPanelArea.Contains(h, X, Y)) {
    CloseSettings();
  }
}

void TForm1::PanelClick(int X, int Y) {
  const int h = WinW / 2;
  const bool onBanner = kBannerArea.Contains(h, X, Y);
  if (Rejim == rjHelp && kHelpDownArrow.Contains(h, X, Y) &&
      HelpTop + kHelpVisibleLines < HelpLines)
    ++HelpTop;
  if (Rejim == rjHelp && kHelpUpArrow.Contains(h, X, Y) && HelpTop > 0) --HelpTop;
  if (Rejim == rjHelp && kHelpTextArea.Contains(0, X, Y)) SetREJIM(PrevRejim);
  if (Rejim == rjAbout && kAboutArea.Contains(h, X, Y)) LevelOneStart();
  if (Rejim == rjSettings) {
    SettingsClick(X, Y);
    return;  // a click that closes the settings does not act on what they return to
  }
  if (Rejim == rjRecords && kRecordsArea.Contains(h, X, Y)) SetREJIM(PrevRejim);
  if (Rejim == rjRecordEntry && kRecordEntryArea.Contains(h, X, Y) && !PlayerName.empty())
    SetNewSCORE();
  if (Rejim == rjGameOver && onBanner) SetScore();
  if (Rejim == rjLevelDone && onBanner) NewGame(Game.Level);
  if (Rejim == rjPause && onBanner) SetREJIM(rjPlay);
  if (Rejim == rjScreenTooSmall && onBanner) Plat.Close();
  if ((Rejim == rjSave || Rejim == rjLoad) && kSlotListArea.Contains(h, X, Y)) {
    SelSlot = SlotRowAt(Y);
    if (Rejim == rjSave) SlotNameEdit = SaveSlots[SelSlot].SlotName;
  }
  // the upper part of the congratulation panel, which is as wide as its frame
  const TextArea congrats = FrameInside(FrameOf(rjAllDone)->columns);
  const PanelArea upper{congrats.Left, kCongratsClickTop, congrats.Right, kCongratsClickBottom};
  if (Rejim == rjAllDone && upper.Contains(h, X, Y)) SetScore();
}

void TForm1::FormMouseUp(MouseButton, unsigned, int X, int Y) {
  const int k = GetInd(X, Y);
  if (k > 0 && MenuState[k] > msNormal) {
    MenuState[k] = msNormal;
    DrawMenu(k);
    RunMenuCommand(k);
  }
  PanelClick(X, Y);
}

// The mouse wheel scrolls the help one line per notch, as far as the keys do.
void TForm1::FormMouseWheel(int notches) {
  if (Rejim != rjHelp) return;
  for (; notches > 0 && HelpTop > 0; --notches) --HelpTop;
  for (; notches < 0 && HelpTop + kHelpKeyLines < HelpLines; ++notches) ++HelpTop;
}

void TForm1::FormDblClick() {
  if (Rejim != rjLoad) return;
  PlatformPoint p;
  if (!Plat.GetCursorPos(p)) return;
  const PlatformPoint w = Plat.WindowPosition();
  const int X = p.X - w.X;
  const int Y = p.Y - w.Y;
  const int h = WinW / 2;
  if (kSlotListArea.Contains(h, X, Y)) {
    SelSlot = SlotRowAt(Y);
    LoadGame(SelSlot);
  }
}

}  // namespace vortago
