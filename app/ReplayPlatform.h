// The system as a recorded game saw it: a platform that passes everything to the real one, except
// what a recording fixes. The seed is always pinned (a recorded game must know it); a replay also
// fixes the screen, the stored settings (never written back), the pointer, and the music: the
// recorded folders list the recorded pieces (read from where they were), which play silently and
// end where the recording says.
#pragma once

#include <cstdint>
#include <string>

#include "app/InputDelivery.h"
#include "app/Recording.h"
#include "platform/Platform.h"

namespace vortago {

class ReplayPlatform : public Platform, public InputPlayback {
 public:
  // Recording: only the seed is pinned.
  ReplayPlatform(Platform& real, uint64_t seed);
  // Replay: everything the recording holds.
  ReplayPlatform(Platform& real, const Recording& r);

  // What the replay feeds in: the pointer and the end of a piece of music.
  void SetPointer(const InputEvent& pointer) override;
  void EndMusic() override;
  bool Closing() const { return closing_; }

  int ScreenWidth() override;
  int ScreenHeight() override;
  void SetWindowBounds(int left, int top, int width, int height) override;
  void SetWindowRegion(const std::vector<PlatformPoint>& polygon) override;
  PlatformPoint WindowPosition() override;
  void Invalidate() override;
  void Minimize() override;
  void Close() override;
  void SetCursor(CursorShape c) override;
  void ShowTooltip(const std::string& text1251, int left, int top, int width, int height) override;
  void HideTooltip() override;
  void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) override;
  void Present(const uint8_t* pixels, int pitch, int width, int height,
               const uint32_t* palette) override;
  bool GetCursorPos(PlatformPoint& p) override;
  void SetTimerEnabled(bool on) override;
  uint64_t ClockSeed() override;
  AudioSystem& Audio() override;
  std::vector<std::string> ListFiles(const std::string& dir, const std::string& ext) override;
  FileStatus ReadFile(const std::string& path, size_t maxBytes, std::string& data,
                      FileFailure& failure) override;
  bool ReplaceFile(const std::string& path, const std::string& temp, const std::string& data,
                   FileFailure& failure) override;
  bool CreateNewFile(const std::string& path, const std::string& data,
                     FileFailure& failure) override;
  bool ReadSetting(const std::string& key, const std::string& subkey, const std::string& name,
                   std::string& value) override;
  void WriteSettings(const std::string& key, const std::string& subkey,
                     const std::vector<SettingValue>& values) override;
  std::string Translate(const std::string& textUtf8) override { return real_.Translate(textUtf8); }
  void Run(PlatformEvents& events) override;

 private:
  // The real sound effects and volumes; music that only pretends to play.
  class ReplayAudio : public AudioSystem {
   public:
    ReplayAudio(AudioSystem& real, bool hasMidi) : real_(real), hasMidi_(hasMidi) {}
    void End() { mode_ = MusicMode::Stopped; }
    int WaveOutDevices() override { return real_.WaveOutDevices(); }
    int MidiOutDevices() override { return hasMidi_ ? 1 : 0; }
    bool OpenMixer(std::string& error) override { return real_.OpenMixer(error); }
    bool LoadWave(int slot, const std::vector<uint8_t>& riff, std::string& error) override {
      return real_.LoadWave(slot, riff, error);
    }
    void PlayWave(int channel, int slot) override { real_.PlayWave(channel, slot); }
    void FreeWave(int slot) override { real_.FreeWave(slot); }
    bool GetWaveVolume(uint32_t& v) override { return real_.GetWaveVolume(v); }
    void SetWaveVolume(uint32_t v) override { real_.SetWaveVolume(v); }
    bool GetMidiVolume(uint32_t& v) override { return real_.GetMidiVolume(v); }
    void SetMidiVolume(uint32_t v) override { real_.SetMidiVolume(v); }
    bool MusicOpen(const std::string&) override {
      mode_ = MusicMode::Open;
      return true;
    }
    void MusicPlay() override { mode_ = MusicMode::Playing; }
    void MusicStop() override { mode_ = MusicMode::Stopped; }
    MusicMode GetMusicMode() override { return mode_; }
    int MusicError() override { return 0; }

   private:
    AudioSystem& real_;
    bool hasMidi_;
    MusicMode mode_ = MusicMode::NotReady;
  };

  Platform& real_;
  uint64_t seed_;
  bool replay_ = false;
  int screenW_ = 0, screenH_ = 0;
  std::vector<std::pair<std::string, std::string>> settings_;
  std::vector<Recording::MusicFolder> music_;
  InputEvent pointer_ = InputEvent::PointerAt(-1000, -1000);
  ReplayAudio audio_;
  bool closing_ = false;
};

}  // namespace vortago
