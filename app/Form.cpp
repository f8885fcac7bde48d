// The main window: start-up order, destruction, painting, window size, the rim drag and the menu
// hit test.
#include <algorithm>
#include <fstream>

#include "app/Unit1.h"

namespace vortago {

namespace {

// Opens one of the data files for a binary read; the stream is not open when the file is missing.
std::ifstream OpenData(const std::string& path) { return std::ifstream(path, std::ios::binary); }

// An 8-bit surface of the given size with the palette of kelvo.pal (when it opens).
std::unique_ptr<TDrawSurface> MakeSurface(int width, int height, const std::string& palPath) {
  auto s = std::make_unique<TDrawSurface>();
  s->SetWidth(width);
  s->SetHeight(height);
  s->SetPixelFormat(pf8bit);
  if (std::ifstream pal = OpenData(palPath); pal.is_open()) s->SetPalette(ReadPalette(pal));
  return s;
}

// The main surface, the sprite sheet and the tile strip with its colours. The surface covers the
// largest window SetNewSize can make: it leaves a board uncut up to the screen plus 20 pixels.
void CreatePictures(TForm1& f) {
  const int sw = f.Plat.ScreenWidth(), sh = f.Plat.ScreenHeight();
  f.Surface = MakeSurface(std::max(800, sw + 20), std::max(610, sh + 20), f.DataPath("kelvo.pal"));
  TCanvas& canvas = f.Surface->GetCanvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clWhite;

  f.SpriteSheet = std::make_unique<TSprite>();
  if (std::ifstream spr = OpenData(f.DataPath("kelvo.spr")); spr.is_open())
    f.SpriteSheet->LoadFromFile(spr);

  f.TileStrip = MakeSurface(10 * kTileSize, kTileSize, f.DataPath("kelvo.pal"));
  f.ComposeTileStrip();  // the ten tile pictures and the colours sampled from them
}

void ResetGlobals(TForm1& f) {
  f.Game.ResetClock();
  f.HintTimer = 0;
  f.HintItem = 0;
  f.SelSlot = 1;
  f.PlayerName.clear();
}

// The volume sliders from the system, then the mixer when sound effects are on.
void StartSound(TForm1& f) {
  f.GetSystemVolume(0);  // wave
  f.GetSystemVolume(1);  // MIDI
  if (f.Plat.Audio().WaveOutDevices() <= 0) f.SoundOn = 0;
  f.MixerOpen = false;
  f.MixerFailed = false;
  if (f.SoundOn == 1) {  // a stored digit other than 0 and 1 means off and is kept as it is
    f.SoundOn = 0;       // the mixer switches sound back on when it opens
    f.OpenWaveMix();
  }
}

// The strict "inside" test of the menu items: a point on the border is outside.
bool StrictlyInside(const TMenuRect& r, int x, int y) {
  return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

}  // namespace

TForm1::TForm1(Platform& platform, std::string programPath, std::string dataDir)
    : Plat(platform), ProgramPath(std::move(programPath)), DataDir(std::move(dataDir)) {}
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  WinW = 800;
  WinH = 610;
  ProgramDir = PATH(ProgramPath);
  CreatePictures(*this);
  // The hand cursor comes with the platform (CursorShape::Hand).
  ResetGlobals(*this);
  SetFSize();
  HelpList.assign(1, THelp{});  // the empty list: just the end marker
  CreateListHelp();
  LoadGame(0);  // slot 0: the save slots' names and the best results, no game
  Game.SeedRandom(Plat.ClockSeed());
  PlayNewMidi();  // lists the *.mid files of ProgramDir and starts one
  ReadSettings();
  // The game ships its own music: a player who switched it off must not hear the first piece.
  if (MusicOn != 1) StopMusic();
  SetREJIM(rjIdle);
  NewGame(0);  // level 1 behind the about panel; sizes and shapes the window, starts the timer
  StartSound(*this);
  Created = true;
}

void TForm1::FormDestroy() {
  if (Destroyed) return;
  Destroyed = true;
  StopMusic();
  WriteSettings();
  Surface.reset();
  SpriteSheet.reset();
  SettingsOpen = false;
  if (MixerOpen) FreeWaves();
}

void TForm1::FormPaint() {
  if (Surface) Surface->Draw(Plat, 0, 0, WinW, WinH, 0, 0);
}

// Events after the window has gone are dropped: there is nothing left to draw on.
void TForm1::OnTimer() {
  if (!Destroyed) Timer1Timer();
}
void TForm1::OnPaint() { FormPaint(); }
void TForm1::OnKeyDown(int virtualKey, unsigned shift) {
  if (!Destroyed && !DesktopKeyDown(virtualKey, shift)) FormKeyDown(virtualKey, shift);
}
void TForm1::OnMouseDown(MouseButton b, unsigned shift, int x, int y) {
  if (!Destroyed) FormMouseDown(b, shift, x, y);
}
void TForm1::OnMouseUp(MouseButton b, unsigned shift, int x, int y) {
  if (!Destroyed) FormMouseUp(b, shift, x, y);
}
void TForm1::OnDblClick() {
  if (!Destroyed) FormDblClick();
}
void TForm1::OnMouseWheel(int notches) {
  if (!Destroyed) FormMouseWheel(notches);
}
void TForm1::OnSoundDone(int channel) {
  if (!Destroyed) MMWomDone(channel);
}
void TForm1::OnClose() { FormDestroy(); }
void TForm1::OnDeactivate() {
  if (!Destroyed) PauseIfPlaying();
}

// The rim of the window is its title bar: 16 pixels left and right, 8 at the top and bottom, except
// on the menu's buttons and never while a game runs.
bool TForm1::IsCaption(int x, int y) {
  const bool onRim = x < 16 || x > WinW - 16 || y < 8 || y > WinH - 8;
  return onRim && GetInd(x, y) == 0 && Rejim != rjPlay;
}

bool TForm1::WMNCHitTest(int screenX, int screenY) {
  const PlatformPoint origin = Plat.WindowPosition();
  return IsCaption(screenX - origin.X, screenY - origin.Y);
}

int TForm1::GetInd(int X, int Y) const {
  for (int i = 1; i <= kMenuItems; ++i)
    if (StrictlyInside(MenuRect[i], X, Y)) return i;
  return 0;
}

void TForm1::SetNewSize() {
  const int sw = Plat.ScreenWidth(), sh = Plat.ScreenHeight();
  // Width is cut to the screen itself, height to the screen plus 10 pixels.
  int cols = Game.Cols, rows = Game.Rows;
  WinW = WindowWidthFor(cols);
  if (sw + 20 < WinW) {
    WinW = sw;
    cols = (WinW - 160) / kTileSize;
  }
  WinH = WindowHeightFor(rows);
  if (sh + 20 < WinH) {
    WinH = sh + 10;
    rows = (WinH - 130) / kTileSize;
  }
  Game.FitBoard(cols, rows);
  const int top = sh < WinH ? 0 : (sh - WinH) / 2;
  Plat.SetWindowBounds((sw - WinW) / 2, top, WinW, WinH);

  const int c = WinW / 2 - 200;
  auto place = [this](int i, int left, int y, int width, int height) {
    MenuRect[i] = {left, y, left + width, y + height};
  };
  for (int k = 0; k < 3; ++k) {
    place(miStart + k, c, WinH - 72 + 20 * k, 80, 20);          // Start, Save, Load
    place(miRecords + k, c + 320, WinH - 72 + 20 * k, 80, 20);  // Records, Pause, Help
  }
  for (int k = 0; k < 2; ++k) {
    place(miMinimize + k, WinW - 50 + 16 * k, 0, 16, 20);  // minimise, close
    place(miSlower + k, c + 86 + 72 * k, WinH - 72, 20, 20);
  }
  place(miSettings, c + 6, WinH - 95, 16, 15);
}

void TForm1::SetFSize() {
  if (!Surface) return;
  TCanvas& canvas = Surface->GetCanvas();
  FontSize = 9;
  for (int size = 7; size <= 16; ++size) {
    canvas.Font.Size = size;
    const int h = canvas.TextHeight("A");
    if (h >= 14 && h <= 16) {
      FontSize = size;
      break;
    }
  }
  canvas.Font.Size = FontSize;
}

}  // namespace vortago
