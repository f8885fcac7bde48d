// The main window class TForm1: it holds the game (game/Game.h), draws it, takes the input and
// keeps the UI state; its methods are implemented in files by topic under app/, graphics/, ui/,
// save/ and sound/.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameTypes.h"
#include "graphics/DrawSurf.h"
#include "graphics/Sprites.h"
#include "platform/Platform.h"
#include "sound/SoundNumbers.h"
#include "ui/Texts.h"

namespace vortago {

// Sprite numbers of the catalogue.
enum : int {
  SprCar1 = 0,
  SprCar2 = 16,
  SprTile = 32,
  SprTileFrame = 42,
  SprRightRoadEdge = 43,
  SprBoardBottomEdge = 44,
  SprLeftRoadEdge = 45,
  SprBoardTopEdge = 46,
  SprFlagPole = 47,
  SprFlag1 = 48,
  SprFlag2 = 55,
  SprPanelTopLeft = 62,
  SprPanelTopRight = 63,
  SprPanelBottomLeft = 64,
  SprPanelBottomRight = 65,
  SprEdgeH = 66,
  SprEdgeLeft = 68,
  SprEdgeRight = 69,
  SprStatusRight = 70,
  SprStatusLeft = 71,
  SprSoundOff = 72,
  SprSoundOn = 73,
  SprStatusBack = 74,
  SprDashLeft = 75,
  SprDashRight = 76,
  SprCaptionButtons = 77,
  SprMinimizeDown = 78,
  SprCloseDown = 79,
  SprFinish = 82,
  SprPanelFill = 83,
  SprCornerArtLeft = 84,
  SprCornerArtRight = 85,
  SprTopBar = 86,
  SprFinaleDecor = 87,
  SprFrameTopLeft = 88,
  SprFrameTopRight = 89,
  SprFrameBottomLeft = 90,
  SprFrameBottomRight = 91,
  SprFrameLeft = 92,
  SprFrameRight = 93,
  SprDark = 94,
  SprDecor0 = 96,
  SprDecor1 = 97,
  SprFlagIcon1 = 98,
  SprFuel = 99,
  SprStop = 100,
  SprOil = 101,
  SprFlagIcon2 = 102,
  SprDial = 103,
  SprAboutPart1 = 104,
  SprAboutPart2 = 105,
  SprAboutPart3 = 106,
  SprCatalogueSize = 107
};

// Windows virtual-key codes the game reads.
enum : int {
  VK_BACK = 8,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_PAUSE = 19,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_Q = 81,
  VK_NUMPAD0 = 96,
  VK_F1 = 112
};

// The eleven menu items; MenuRect, MenuState, the captions and the hints are indexed by them.
enum : int {
  miStart = 1,
  miSave = 2,
  miLoad = 3,
  miRecords = 4,
  miPause = 5,
  miHelp = 6,
  miMinimize = 7,
  miClose = 8,
  miSettings = 9,
  miSlower = 10,
  miFaster = 11,
  kMenuItems = 11
};

// The states of a menu item (MenuState).
enum : int32_t { msDisabled = -1, msNormal = 0, msHover = 1, msPressed = 2 };

// The panels DrawInWin draws, by number.
enum : int {
  pnSettings = 11,
  pnHelp = 20,
  pnStatus = 21,
  pnSave = 23,
  pnLoad = 24,
  pnRecords = 25,
  pnRecordEntry = 26,
  pnCongrats = 27,
  pnAbout = 28
};

struct TMenuRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// The window: it holds the game (its state and rules, game/Game.h), shows it, and keeps the UI and
// drawing state around it.
class TForm1 : public PlatformEvents {
 public:
  // programPath: the program file's full path (ProgramDir is taken from it). dataDir: the folder
  // of kelvo.pal, kelvo.spr and kelvo.sav, ending with '/'; empty = the current directory.
  TForm1(Platform& platform, std::string programPath, std::string dataDir = "");
  ~TForm1() override;

  // ---- window events (app/Form.cpp) ----
  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void OnTimer() override;
  void OnPaint() override;
  void OnKeyDown(int virtualKey, unsigned shift) override;
  void OnMouseDown(MouseButton b, unsigned shift, int x, int y) override;
  void OnMouseUp(MouseButton b, unsigned shift, int x, int y) override;
  void OnDblClick() override;
  void OnMouseWheel(int notches) override;
  void OnSoundDone(int channel) override;
  bool IsCaption(int x, int y) override;
  void OnClose() override;
  void OnDeactivate() override;

  // ---- shell (app/Form.cpp), window shape (app/Outline.cpp), helpers (app/Helpers.cpp) ----
  void SetNewSize();
  // The window a board of cols x rows tiles needs.
  static int WindowWidthFor(int cols) { return cols * kTileSize + 160; }
  static int WindowHeightFor(int rows) { return rows * kTileSize + 128; }
  void SetFSize();
  void CreateWinRGN();
  bool WMNCHitTest(int screenX, int screenY);  // true = caption (drag the window)
  int GetInd(int X, int Y) const;
  static std::string PADR(const std::string& s, int n, char c);
  static std::string PATH(const std::string& s);
  std::string DataPath(const char* name) const { return DataDir + name; }
  // kelvo.sav and kelvo.new lie in SaveDir, or beside the data files when it is empty.
  std::string SavePath(const char* name) const {
    return (SaveDir.empty() ? DataDir : SaveDir) + name;
  }

  // ---- modes (app/Modes.cpp) ----
  void SetREJIM(TRejim n);
  void CloseSettings();  // back to the mode the settings panel was opened over

  // ---- keyboard and mouse (app/Input.cpp) ----
  void FormKeyDown(int& key, unsigned shift);
  void FormMouseDown(MouseButton button, unsigned shift, int X, int Y);
  void FormMouseUp(MouseButton button, unsigned shift, int X, int Y);
  void FormDblClick();
  void FormMouseWheel(int notches);
  void LevelOneStart();  // sound 1, then NewGame(1)
  void RunMenuCommand(int k);
  void PauseIfPlaying();  // what minimising and losing the window do to a running game
  // F1, Pause and Ctrl+Q (app/DesktopKeys.cpp); true when the key was one of them and acted.
  bool DesktopKeyDown(int key, unsigned shift);
  void PanelClick(int X, int Y);     // the active areas of the current mode
  void SettingsClick(int X, int Y);  // the settings chain

  // ---- settings (app/Settings.cpp) ----
  void ReadSettings();
  void WriteSettings();

  // ---- play (app/Play.cpp): a new level, and the rules' events carried out ----
  void NewGame(int level);
  void RunGameEvents();  // the sounds and mode changes the rules recorded, in their order

  // ---- frame tick (app/Tick.cpp; its rules in game/Tick.cpp) ----
  void Timer1Timer();
  void DrawModePicture();  // the cars, frame and panel or message window of the current mode
  void DrawPopups();       // the points of a pickup rising above its car

  // ---- best results (app/Records.cpp) ----
  void SetScore();
  void SetNewSCORE();

  // ---- board rendering (graphics/Board.cpp) ----
  void ComposeTileStrip();  // the tile strip and the three colours, once at start-up
  void DrawFon();
  void DrawLeftRoad();
  void DrawRightRoad();
  void DrawFinish();
  void DrawMas();
  void DrawMasXY(int col, int row, int X, int Y);
  void FillBlack(int col, int row);
  void DrawClearMas();
  void DrawCar();
  void DrawWin(int X, int Y, int columns, int rows);
  void ShadowText(int X, int Y, TColor color, const std::string& text1251);
  void DrawSprite(int n, int X, int Y);  // Select(n), then Draw at (X, Y) with mode 0
  void DrawCellObject(const TCell& cell, int X, int Y);  // slot 3's object, cell corner (X, Y)
  void DrawOneCar(int n);

  // ---- menu bar (ui/Menu.cpp) ----
  void DrawMenu(int i);
  void UpdateMenuHover();
  void HoverOver(int h);  // the menu item under the pointer (0: none)
  void DrawMenuText(int i);
  void ShowMenuHint(PlatformPoint windowPos);
  void SetCursorShape(CursorShape c);  // tells the platform only when the shape changes

  // ---- panels, message windows, hand areas (ui/Panels.cpp) ----
  void DrawInWin(int n);
  void DrawMessageWindow();             // the banner text of the current mode
  bool InHandArea(int x, int y) const;  // the open panel's hand areas
  void CentredText(int Y, TColor color, const std::string& text1251);  // shadowed, centred
  void DrawHelpPanel();
  void DrawSavePanel();
  void DrawLoadPanel();
  std::string DottedName(const std::string& name1251);
  void DrawRecordsPanel(bool entry);
  void DrawSettingsPanel();
  void DrawCongratsPanel();
  void DrawAboutPanel();

  // ---- texts (ui/Texts.cpp) ----
  // The menu's, the panels' and the messages' texts in the chosen language, made on first use.
  const UiTexts& Texts();
  // A text (UTF-8, Russian) in the chosen language, for a message box (UTF-8).
  std::string Translate(const std::string& textUtf8) { return Plat.Translate(textUtf8); }
  Translator Translation() {
    return [this](const std::string& text) { return Plat.Translate(text); };
  }

  // ---- help text (ui/Help.cpp) ----
  void CreateListHelp();
  std::string HelpTextRows();  // the help text in the chosen language, Windows-1251
  bool TakeHelpLine(size_t& pos, std::string& line);
  void PlaceHelpLine(const std::string& line, bool endedByHash, int space);

  // ---- status display (ui/Status.cpp) ----
  void DrawStatus();  // panel pnStatus
  void BlankStatusLine();
  void DrawFlagsLeft(int n, int sprite, int iconY, int textY, const TCar& car, TColor textColor);

  // ---- save file (save/SaveFile.cpp; the line scrambler in save/Scramble.cpp) ----
  static std::string Shifr(int key, const std::string& text);
  static std::string ReShifr(int key, const std::string& text);
  void SaveGame(int slot);
  bool LoadGame(int slot);

  // ---- sound effects and volume (sound/Sound.cpp) ----
  void OpenWaveMix();
  void PlayNewWav(int n);  // n: a TSound
  void MMWomDone(int channel);
  void SetVolume(int which);
  void GetSystemVolume(int which);
  void DrawVolume(int X, int Y, int Width, int Height, int Pos, TColor color);
  void FreeWaves();

  // ---- background music (sound/Music.cpp) ----
  void PlayNewMidi();
  bool StartPiece(const std::string& path);
  std::vector<std::string> ListMusic();  // the *.mid files of every music folder
  void PollMusic();      // the tick's look on each full step: the next piece when one has ended
  void MusicSwitched();  // the settings panel toggled MusicOn
  bool MusicStopped();   // the media player's mode is stopped
  void StopMusic();      // stop when playing or paused

  // The game's state as one value.
  const TGameState& State() const { return Game.State(); }

  // ================= state =================
  // Each member: its unit and range, and who changes it. The rules' own state is TGameState.
  TGame Game;               // the game's state and its rules; only the rules write the state
  Platform& Plat;           // the system the window runs on (SDL or headless); fixed at creation
  std::string ProgramPath;  // the program file's full path, as the entry found it; fixed
  std::string DataDir;      // folder of kelvo.pal/.spr ending with '/', "" = current; fixed
  std::string SaveDir;      // folder of kelvo.sav ending with '/', "" = DataDir; set by the entry

  // window and shell
  std::unique_ptr<TDrawSurface> Surface;    // the window's off-screen picture, at least 800 x 610;
                                            // made by FormCreate, freed by FormDestroy
  std::unique_ptr<TDrawSurface> TileStrip;  // 800 x 80: the plain tile and the nine framed roads,
                                            // composed once by FormCreate
  std::unique_ptr<TSprite> SpriteSheet;     // every picture of kelvo.spr; loaded by FormCreate
  bool HintWindow = false;                  // the tooltip is up; set and cleared by the hover step
  int32_t WinW = 800;                       // window width in pixels; SetNewSize, from Cols
  int32_t WinH = 610;                       // window height in pixels; SetNewSize, from Rows
  std::string ProgramDir;                   // the program's folder ending with '/': the music
  int32_t FontSize = 9;                     // base font size in points, 7..16; SetFSize at start-up
  TMenuRect MenuRect[kMenuItems + 1];       // 1..11: items' hit rectangles, window pixels;
                                            // laid out by SetNewSize
  TColor TileColorA = 0;               // tile strip pixel (0, 0): highlights; set once at start-up
  TColor TileColorB = 0;               // tile strip pixel (48, 23): the shadow of shadowed texts
  TColor GreyColor = RGB(65, 65, 65);  // the menu buttons' face; fixed
  bool Created = false;                // FormCreate has run to its end
  bool Destroyed = false;              // FormDestroy has run; later events are dropped

  // modes
  TRejim Rejim = rjPlay;      // the current mode; changed only by SetREJIM
  TRejim PrevRejim = rjPlay;  // where Esc returns: rjPlay, rjIdle or rjAbout; set by SetREJIM
  TRejim SettingsOver = rjSettings;  // the mode the settings panel returns to as it was; rjSettings
                                     // = none (opened over play, idle or the about panel)
  int32_t SettingsOverMenu[kMenuItems + 1] = {};  // that mode's menu states

  // settings
  int32_t MusicOn = 1;         // 1 = background music on, other digits off; the settings panel,
                               // and a piece that cannot play switches it off
  int32_t SoundOn = 1;         // 1 = sound effects on, other digits off; the settings panel, and
                               // 0 while the mixer is not open
  std::string SettingsPrefix;  // the first 37 characters of the stored value, written back as read
  bool SettingsOpen = false;   // the settings were read, so they are written at the end

  // score and best results
  int32_t NewRecordRow = 1;  // best-results row 1..10 a new result goes into; SetScore
  std::string PlayerName;    // the name typed for a best result, Windows-1251, up to 8 characters;
                             // typed in rjRecordEntry, kept with a saved game

  // menu bar
  int32_t MenuState[kMenuItems + 1] = {};  // 1..11: msDisabled..msPressed; SetREJIM, the tick
                                           // (Save), the mouse handlers and the hover step
  int32_t HintItem = 0;                    // the item last hovered, 0..11; the hover step
  int32_t HintTimer = 0;     // ticks since a tooltip item was entered, 0 = idle; the hover step
  int32_t CursorShown = -1;  // the CursorShape last set; -1 = none yet

  std::unique_ptr<UiTexts> TextsCache;  // Texts(), made on first use

  // help text
  std::string HelpText;         // the help text's rows joined, Windows-1251; built at start-up
  std::vector<THelp> HelpList;  // the placed words; the last record is the end marker; built at
                                // start-up by CreateListHelp
  int32_t HelpLines = 0;        // lines of the placed help text; CreateListHelp
  int32_t HelpTop = 0;          // help lines scrolled away, 0 up; the keys and arrows of rjHelp

  // save file
  TSave SaveSlots[11];       // 1..10: the slots, whose records also hold the best-results rows;
                             // read at start-up, written by SaveGame and SetNewSCORE
  int32_t SelSlot = 1;       // the selected row 1..10 of the save and load panels (one for both)
  std::string SlotNameEdit;  // the slot name typed in rjSave, up to 8 characters (space, digits,
                             // capitals); set from the slot on entering rjSave and moving the row

  // sound effects
  int32_t Waves[16] = {};               // wave handle of sound n in 0..8; OpenWaveMix
  uint8_t SoundBusy[kSoundCount] = {};  // 1 while sound n plays: PlayNewWav sets, MMWomDone clears
  bool MixerOpen = false;    // the mixer and all nine sounds are open; OpenWaveMix, at most once
  bool MixerFailed = false;  // the last try to open the mixer failed: sound stays off this run
  int32_t WaveVolume = 0;    // effects slider position, pixels 0..160; system volume, the slider
  int32_t MidiVolume = 0;    // music slider position, pixels 0..160; system volume, the slider

  // background music
  // folders of the *.mid files, each ending with '/', none = ProgramDir alone; set by the entry
  std::vector<std::string> MusicDirs;
  std::vector<std::string> FileListBox;  // the *.mid files found, each with its folder; listed
                                         // by every PlayNewMidi
  std::string MusicPiece;         // the piece PlayNewMidi started, with its folder; "" when none
  std::set<std::string> BadMidi;  // files that did not play this run; PlayNewMidi and PollMusic
                                  // add, switching the music on clears
};

}  // namespace vortago
