// The soak: one window played for a long time. Each tick the automatic player decides first, then
// now and then a random event of a player who does everything else; the banners and panels are
// answered as a player would, and every rule is checked after each tick and each event.
#include "tools/play/Soak.h"

#include <iterator>
#include <memory>
#include <ostream>
#include <random>

#include "app/Unit1.h"
#include "game/Tables.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/play/AutoPlayer.h"
#include "tools/play/HeadlessInput.h"
#include "tools/play/Invariants.h"
#include "ui/PanelAreas.h"

namespace vortago::play {

namespace {

constexpr int kLevelCount = int(std::size(LevelTab)) - 1;

// Keys a player mashes: the arrows most, then everything the game reads, then anything.
const int kMashKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,    VK_DOWN,  VK_ESCAPE,  VK_RETURN,
                         VK_BACK, VK_SPACE, VK_PRIOR, VK_NEXT,  'A',        'Q',
                         'Z',     '0',      '7',      VK_SHIFT, VK_CONTROL, VK_NUMPAD0 + 3};

class Soaker {
 public:
  Soaker(uint64_t seed, const std::string& folder, std::ostream& log, int firstLevel)
      : rng_(seed), folder_(folder), log_(log), nextLevel_(firstLevel) {
    Build();
  }

  void Run(long ticks) {
    while (result.ticks < ticks) {
      if (!form_ || form_->Destroyed) {
        ++result.closes;
        Build();
      }
      Tick();
    }
  }

  SoakResult result;

 private:
  void Build() {
    player_.reset();
    input_.reset();
    form_.reset();
    plat_ = std::make_unique<HeadlessPlatform>();
    plat_->seed = rng_();
    form_ = std::make_unique<TForm1>(*plat_, folder_ + "vortago", folder_);
    form_->FormCreate();
    input_ = std::make_unique<HeadlessInput>(*plat_, *form_);
    player_ = std::make_unique<AutoPlayer>(*form_, *input_);
    level_ = 0;
    Check("start-up");
  }

  int Roll(int n) { return int(rng_() % uint64_t(n)); }
  bool Chance(int perMille) { return Roll(1000) < perMille; }

  void Check(const char* after) {
    const HeadlessPlatform& p = *plat_;
    const std::string broken =
        BrokenInvariant(*form_, {p.screenWidth, p.screenHeight, p.bounds.width, p.bounds.height});
    if (broken.empty()) return;
    if (++result.breaks == 1) result.firstBreak = broken;
    if (result.breaks <= 20)
      log_ << "soak: tick " << result.ticks << ", after " << after << ", mode " << form_->Rejim
           << ", level " << form_->Game.Level << ": " << broken << std::endl;
  }

  void Deliver(const InputEvent& e, const char* what) {
    input_->Deliver(e, true);
    ++result.events;
    if (!form_->Destroyed) Check(what);
  }

  void ClickAt(int x, int y, MouseButton b = MouseButton::Left) {
    Deliver(InputEvent::PointerAt(x, y), "a pointer move");
    Deliver(InputEvent::Mouse(InputEvent::MouseDown, b, 0, x, y), "a press");
    Deliver(InputEvent::Mouse(InputEvent::MouseUp, b, 0, x, y), "a release");
  }

  // The pointer goes to a menu item and rests there: a later game step lights it, and a click
  // some ticks on presses it.
  void AimAtMenu(int item) {
    const TMenuRect r = form_->MenuRect[item];
    aimed_ = item;
    Deliver(InputEvent::PointerAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), "aiming");
  }

  void ClickAimed() {
    const TMenuRect r = form_->MenuRect[aimed_];
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    aimed_ = 0;
  }

  void Tick() {
    TForm1& f = *form_;
    if (f.Game.Level != level_ && f.Rejim == rjPlay) {
      level_ = f.Game.Level;
      result.levels.insert(level_);
      player_->Reset();
    }
    if (f.Rejim == rjPlay) player_->BeforeTick();
    if (!f.Destroyed) Answer();
    if (!f.Destroyed && Chance(f.Rejim == rjPlay ? 15 : 40)) RandomEvent();
    if (f.Destroyed) return;
    if (result.ticks % 1000 == 0) ForgetRecords();
    const TRejim before = f.Rejim;
    input_->Ticks(1);
    ++result.ticks;
    if (f.Destroyed) return;
    if (before == rjPlay && (f.Rejim == rjLevelDone || f.Rejim == rjAllDone)) ++result.levelsWon;
    Check("a tick");
  }

  // The headless platform records every call; a long soak keeps only the recent ones.
  void ForgetRecords() {
    plat_->calls.clear();
    plat_->messages.clear();
    plat_->audio.played.clear();
    plat_->audio.musicOpened.clear();
    plat_->audio.loadedSlots.clear();
    plat_->audio.freedSlots.clear();
    plat_->audio.waveVolumeWrites.clear();
    plat_->audio.midiVolumeWrites.clear();
  }

  // What a player does with the banners and panels that wait for an answer, now and then.
  void Answer() {
    TForm1& f = *form_;
    if (aimed_ != 0 && Chance(300)) return ClickAimed();
    if (!Chance(50)) return;
    switch (f.Rejim) {
      case rjAbout:
      case rjGameOver:
      case rjAllDone:
      case rjPause:
      case rjHelp:
      case rjRecords:
      case rjSettings:
        return Deliver(InputEvent::KeyDown(VK_ESCAPE), "Esc");
      case rjLoad:
        if (Chance(500)) return Deliver(InputEvent::KeyDown(VK_ESCAPE), "Esc");
        Deliver(InputEvent::KeyDown(VK_RETURN), "Enter");
        result.loads += f.Rejim == rjPlay;
        return;
      case rjLevelDone:
        if (Chance(200)) return NewLevel();
        return Deliver(InputEvent::KeyDown(VK_SPACE), "a key on the banner");
      case rjRecordEntry:
        if (f.PlayerName.empty()) Deliver(InputEvent::KeyDown('A' + Roll(26)), "a letter");
        return Deliver(InputEvent::KeyDown(VK_RETURN), "Enter");
      case rjSave:
        Deliver(InputEvent::KeyDown('S'), "a letter");
        Deliver(InputEvent::KeyDown(VK_RETURN), "Enter");
        result.saves += f.Rejim == rjPlay;
        return;
      case rjIdle:
        if (Chance(300)) return NewLevel();
        return AimAtMenu(miStart);
      default:
        return;
    }
  }

  // A new game on a later level, as it starts from the banner. The levels come in turn, so that a
  // few soaks started on levels apart play every level.
  void NewLevel() {
    if (nextLevel_ == 0) nextLevel_ = 1 + Roll(kLevelCount);
    form_->NewGame(nextLevel_);
    nextLevel_ = nextLevel_ % kLevelCount + 1;
    ++result.games;
    Check("a new level");
  }

  void RandomEvent() {
    TForm1& f = *form_;
    switch (Roll(12)) {
      case 0:  // pause, or any other button
        return AimAtMenu(Chance(500) ? miPause : 1 + Roll(11));
      case 1:  // a panel
        return AimAtMenu(Chance(500) ? miSettings : miRecords + Roll(3));
      case 2:  // the speed
        return AimAtMenu(Chance(500) ? miSlower : miFaster);
      case 3:  // save or load
        return AimAtMenu(Chance(500) ? miSave : miLoad);
      case 4:  // the settings lines and sliders
        if (f.Rejim == rjSettings) return ClickInSettings();
        return AimAtMenu(miSettings);
      case 5:  // a turn of some tile
        return ClickAt(81 + Roll(f.Game.Cols * 80), 21 + Roll(f.Game.Rows * 80),
                       MouseButton::Right);
      case 6:
      case 7:  // key mashing
        return Deliver(
            InputEvent::KeyDown(Roll(4) ? kMashKeys[Roll(std::size(kMashKeys))] : Roll(256),
                                Roll(8) == 0 ? unsigned(Roll(8)) : 0u),
            "a key");
      case 8:  // a click anywhere, sometimes a double click
        ClickAt(Roll(f.WinW), Roll(f.WinH), MouseButton(Roll(3)));
        if (Chance(300)) Deliver({InputEvent::DblClick}, "a double click");
        return;
      case 9:
        return Deliver({InputEvent::SoundDone, Roll(10)}, "a sound's end");
      case 10:
        return Deliver({InputEvent::MusicEnd}, "the music's end");
      default:  // the pointer wanders
        return Deliver(InputEvent::PointerAt(Roll(f.WinW), Roll(f.WinH), Roll(50) != 0),
                       "a pointer move");
    }
  }

  // A click somewhere on a line or slider of the settings panel, or between them.
  void ClickInSettings() {
    const PanelArea* areas[] = {&kSettingsMusicArea,       &kSettingsSoundArea,
                                &kSettingsMusicSliderArea, &kSettingsSoundSliderArea,
                                &kSettingsRotateArea,      &kSettingsPanelArea};
    const PanelArea& a = *areas[Roll(int(std::size(areas)))];
    const int c = form_->WinW / 2;
    ClickAt(c + a.Left + Roll(a.Width()), (a.Top + a.Bottom) / 2);
  }

  std::mt19937_64 rng_;
  std::string folder_;
  std::ostream& log_;
  std::unique_ptr<HeadlessPlatform> plat_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<HeadlessInput> input_;
  std::unique_ptr<AutoPlayer> player_;
  int level_ = 0;
  int nextLevel_ = 0;  // the level the next chosen game starts on (0: not picked yet)
  int aimed_ = 0;      // the menu item the pointer rests on, to be clicked
};

}  // namespace

SoakResult Soak(uint64_t seed, long ticks, const std::string& folder, std::ostream& log,
                int firstLevel) {
  Soaker s(seed, folder, log, firstLevel);
  s.Run(ticks);
  return s.result;
}

}  // namespace vortago::play
