// The narrow interface the game needs from the system: window, mouse, timer, present, sound, music,
// files, settings store and the single-copy lock. The core talks to the system only through this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace vortago {

// A text of the game (UTF-8, Russian) in the chosen language (UTF-8).
using Translator = std::function<std::string(const std::string&)>;

// The game's own Russian, as the texts are written.
inline std::string Untranslated(const std::string& textUtf8) { return textUtf8; }

struct PlatformPoint {
  int X = 0;
  int Y = 0;
};

enum class CursorShape { Arrow, Hand };

enum class MouseButton { Left, Right, Middle };

// How a whole-file read ended: Missing only when there is no such file.
enum class FileStatus { Ok, Missing, Failed };

// Which file a failed file operation stumbled on, and the system's reason.
struct FileFailure {
  std::string path;
  std::error_code reason;
};

// Shift state of a key or mouse event (bit set, as the game reads it).
enum ShiftFlags : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// What the game does when the platform reports something. TForm1 implements it; the platform's
// loop calls it on the one main thread.
class PlatformEvents {
 public:
  virtual ~PlatformEvents() = default;
  virtual void OnTimer() = 0;                                  // every 50 ms while enabled
  virtual void OnPaint() = 0;                                  // after Invalidate
  virtual void OnKeyDown(int virtualKey, unsigned shift) = 0;  // Windows virtual-key codes
  virtual void OnMouseDown(MouseButton b, unsigned shift, int x, int y) = 0;
  virtual void OnMouseUp(MouseButton b, unsigned shift, int x, int y) = 0;
  virtual void OnDblClick() = 0;
  virtual void OnMouseWheel(int notches) = 0;  // > 0 turned away from the player (up)
  virtual void OnSoundDone(int channel) = 0;   // a sound channel has ended
  virtual bool IsCaption(int x, int y) = 0;    // drag the window from here?
  virtual void OnClose() = 0;                  // the window is being destroyed
  // The window lost the keyboard to another program, or was minimised or hidden.
  virtual void OnDeactivate() = 0;
};

// Sound effects and music. The mixer plays wave data on channels and reports each ended channel
// through PlatformEvents::OnSoundDone; music plays one file at a time.
class AudioSystem {
 public:
  enum class MusicMode { NotReady, Stopped, Playing, Paused, Open };

  virtual ~AudioSystem() = default;
  virtual int WaveOutDevices() = 0;
  virtual int MidiOutDevices() = 0;
  // Opens the mixer with all its channels; false and the system's reason, in its words, on failure.
  virtual bool OpenMixer(std::string& error) = 0;
  // Loads a RIFF WAVE image as wave handle `slot`; false and the system's reason on failure.
  virtual bool LoadWave(int slot, const std::vector<uint8_t>& riff, std::string& error) = 0;
  virtual void PlayWave(int channel, int slot) = 0;
  virtual void FreeWave(int slot) = 0;
  // Volumes as the system gives them: left channel in the low 16 bits, right in the high 16.
  virtual bool GetWaveVolume(uint32_t& v) = 0;
  virtual void SetWaveVolume(uint32_t v) = 0;
  virtual bool GetMidiVolume(uint32_t& v) = 0;
  virtual void SetMidiVolume(uint32_t v) = 0;
  // Music: open closes any previous file; error codes > 0 mean the last command failed. A piece
  // that stops at once, as a player stops a file it cannot read, reports its play as failed from
  // the moment the mode shows it stopped.
  virtual bool MusicOpen(const std::string& path) = 0;
  virtual void MusicPlay() = 0;
  virtual void MusicStop() = 0;
  virtual MusicMode GetMusicMode() = 0;
  virtual int MusicError() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // screen
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;

  // window
  virtual void SetWindowBounds(int left, int top, int width, int height) = 0;
  // The window's shape: a closed polygon in window pixels, filled with the winding rule.
  virtual void SetWindowRegion(const std::vector<PlatformPoint>& polygon) = 0;
  virtual PlatformPoint WindowPosition() = 0;  // screen position of the window's top-left corner
  virtual void Invalidate() = 0;
  virtual void Minimize() = 0;
  virtual void Close() = 0;
  virtual void SetCursor(CursorShape c) = 0;
  // Tooltip at a screen rectangle; the text is Windows-1251.
  virtual void ShowTooltip(const std::string& text1251, int left, int top, int width,
                           int height) = 0;
  virtual void HideTooltip() = 0;
  // A message box with an OK button (stderr when there is no display). UTF-8 text.
  virtual void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) = 0;
  // Copies an 8-bit picture with its palette (256 entries 0x00BBGGRR) to the window at (0, 0).
  virtual void Present(const uint8_t* pixels, int pitch, int width, int height,
                       const uint32_t* palette) = 0;

  // mouse: global cursor position; false when the system refuses it
  virtual bool GetCursorPos(PlatformPoint& p) = 0;

  // timer
  virtual void SetTimerEnabled(bool on) = 0;
  virtual uint64_t ClockSeed() = 0;  // the wall clock, to seed the random generator once

  // sound and music
  virtual AudioSystem& Audio() = 0;

  // files: bare names of the files in `dir` whose extension equals `ext` in any case (ext with dot)
  virtual std::vector<std::string> ListFiles(const std::string& dir, const std::string& ext) = 0;
  // The whole file; a file larger than maxBytes fails to read.
  virtual FileStatus ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                              FileFailure& failure) = 0;
  // Replaces `path` with `data` in one step through the temporary file `temp` (written in full,
  // synced, renamed over `path`, the folder synced): `path` holds the old or the new content,
  // never a part. False when it still holds the old content.
  virtual bool ReplaceFile(const std::string& path, const std::string& temp,
                           const std::string& data, FileFailure& failure) = 0;
  // Creates `path` holding `data`; never replaces a file that is already there.
  virtual bool CreateNewFile(const std::string& path, const std::string& data,
                             FileFailure& failure) = 0;

  // settings store (the registry): one string value under key / subkey / value name
  struct SettingValue {
    std::string name, value;
  };
  virtual bool ReadSetting(const std::string& key, const std::string& subkey,
                           const std::string& name, std::string& value) = 0;
  // Several values under one key / subkey, stored together: one rewrite of the store.
  virtual void WriteSettings(const std::string& key, const std::string& subkey,
                             const std::vector<SettingValue>& values) = 0;
  void WriteSetting(const std::string& key, const std::string& subkey, const std::string& name,
                    const std::string& value) {
    WriteSettings(key, subkey, {{name, value}});
  }

  // texts: a text of the game (UTF-8, Russian) in the language the player chose
  virtual std::string Translate(const std::string& textUtf8) = 0;

  // message loop: runs until the window closes
  virtual void Run(PlatformEvents& events) = 0;
};

}  // namespace vortago
