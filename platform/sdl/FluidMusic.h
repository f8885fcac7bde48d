// Background music through one FluidSynth synthesiser for the whole run: only the instruments of
// the piece playing are loaded from the soundfont, and the mixer's audio thread takes each block
// of sound from a stretch the synthesiser made ahead.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sdl/SoundFontSubset.h"

namespace vortago {

class FluidMusic {
 public:
  FluidMusic();
  ~FluidMusic();
  FluidMusic(const FluidMusic&) = delete;
  FluidMusic& operator=(const FluidMusic&) = delete;

  // Makes the synthesiser for `sampleRate` with the soundfonts of `soundFonts` that it can read;
  // false when none loads. A single SoundFont 2 file is loaded piece by piece, cut down to the
  // instruments each plays (unless `whole`). Later calls answer the first one's result.
  bool Start(int sampleRate, const std::vector<std::string>& soundFonts, bool whole = false);

  // The piece to play next, as a MIDI file's bytes. Nothing sounds until Play.
  void Open(std::string midi);
  // Plays the open piece from its start, once. False when there is none or the player refuses it.
  bool Play();
  // Ends the piece at once, its notes cut off.
  void Stop();
  // The piece plays and has not come to its end.
  bool Playing() const { return FPlaying; }

  // The synthesiser's output gain (FluidSynth's own scale, 0.2 by default).
  void SetGain(float gain);
  float Gain() const { return FGain; }

  enum class Block { Silent, Played, Ended };
  // Audio thread: writes `frames` frames of the piece into the first two channels of `out`
  // (interleaved, `channels` a frame; a single channel gets both sides mixed) and leaves the rest
  // as they are. Ended when the piece came to its end in this block; Silent when nothing plays.
  Block Render(int16_t* out, int frames, int channels);

 private:
  struct Synth;
  void DeletePlayer();  // with FLock held
  void Silence();       // no player, no voices, nothing made ahead (FLock held)
  // The instruments of `midi`, or the whole soundfonts when they cannot be cut down (FLock held).
  bool LoadInstrumentsOf(const std::string& midi);

  std::unique_ptr<Synth> FSynth;
  bool FStartFailed = false;
  std::unique_ptr<SoundFontSubset> FSubset;  // when the soundfont is loaded piece by piece
  std::string FFontName;                     // the cut-down soundfont loaded now
  int FFontId = -1;
  std::vector<std::string> FSoundFonts;
  bool FWholeTried = false, FWholeLoaded = false;
  std::string FPiece;
  std::mutex FLock;  // the player and the synthesiser, between the game and the audio thread
  std::atomic<bool> FPlaying{false};
  std::atomic<float> FGain{0.2f};
  // The synthesiser works in stretches of several of the mixer's blocks: woken for each short
  // block, it spends a third more on finding its voices and samples again.
  static constexpr int kAheadFrames = 2048;
  bool Ahead();  // a new stretch; false when the piece ended before it
  void ForgetAhead();
  std::vector<int16_t> FAhead;  // stereo frames made ahead
  int FAheadUsed = 0, FAheadFrames = 0;
  bool FEndsInAhead = false;  // the piece came to its end within the stretch
};

}  // namespace vortago
