// The recorder stands between the platform's loop and the window: it notes each event, then
// passes it on.
#include "app/GameRecorder.h"

#include "app/SettingsNames.h"
#include "app/Unit1.h"

namespace vortago {

namespace {

// A save file far bigger than the game writes is left out of the recording (the game refuses
// it too).
constexpr size_t kMaxSaveFile = 16 << 20;

}  // namespace

// Values are read through the same platform calls the game uses, before FormCreate can change any
// of them. A setting the platform can't read is left out of the list, not stored as empty.
Recording RecordingHead(Platform& plat, uint64_t seed, const TForm1& form) {
  Recording r;
  r.seed = seed;
  r.screenWidth = plat.ScreenWidth();
  r.screenHeight = plat.ScreenHeight();
  for (const char* name : kRecordedSettings) {
    std::string value;
    if (plat.ReadSetting(kSettingsKey, kSettingsSubkey, name, value))
      r.settings.push_back({name, value});
  }
  FileFailure failure;
  // Anything but Ok, such as a file over the size limit, counts as no save file; the reason in
  // failure is dropped.
  r.hasSaveFile = plat.ReadFile(form.SavePath("kelvo.sav"), kMaxSaveFile, r.saveFile, failure) ==
                  FileStatus::Ok;
  r.hasMidi = plat.Audio().MidiOutDevices() > 0;
  // ProgramDir is still unset here, since FormCreate fills it, so the folder is worked out from
  // ProgramPath in the same way.
  const std::vector<std::string> dirs =
      form.MusicDirs.empty() ? std::vector{TForm1::PATH(form.ProgramPath)} : form.MusicDirs;
  for (const std::string& dir : dirs) r.music.push_back({dir, plat.ListFiles(dir, ".mid")});
  return r;
}

void GameRecorder::NotePointer() {
  PlatformPoint p;
  const bool readable = plat_.GetCursorPos(p);
  const PlatformPoint w = plat_.WindowPosition();
  // Window coordinates: a pointer at screen (450, 300) over a window at (400, 200) gives (50,
  // 100). An unreadable pointer keeps the last point with code 0, so a run of failed reads is
  // noted once.
  const InputEvent now = readable ? InputEvent::PointerAt(p.X - w.X, p.Y - w.Y)
                                  : InputEvent::PointerAt(pointer_.x, pointer_.y, false);
  if (now == pointer_) return;
  pointer_ = now;
  Note(now);
}

void GameRecorder::NoteMusic() {
  const bool stopped = plat_.Audio().GetMusicMode() == AudioSystem::MusicMode::Stopped;
  // Notes the change to stopped, not the state, so silence lasting many ticks gives one event.
  if (stopped && !musicStopped_) Note({InputEvent::MusicEnd});
  musicStopped_ = stopped;
}

void GameRecorder::OnTimer() {
  // Both are noted before the form's tick and before ticks_ grows: an event marked 99 belongs
  // ahead of the 100th tick, whose hash is then taken after it has run.
  NotePointer();
  NoteMusic();
  form_.OnTimer();
  ++ticks_;
  if (ticks_ % Recording::kHashEvery == 0) out_.Hash(ticks_, RecordedHash(form_));
}

void GameRecorder::OnPaint() { form_.OnPaint(); }

void GameRecorder::OnKeyDown(int virtualKey, unsigned shift) {
  // Noted before it is passed on, as the handler may close the program (Ctrl+Q does).
  Note(InputEvent::KeyDown(virtualKey, shift));
  form_.OnKeyDown(virtualKey, shift);
}

void GameRecorder::OnMouseDown(MouseButton b, unsigned shift, int x, int y) {
  NotePointer();
  Note(InputEvent::Mouse(InputEvent::MouseDown, b, shift, x, y));
  form_.OnMouseDown(b, shift, x, y);
}

void GameRecorder::OnMouseUp(MouseButton b, unsigned shift, int x, int y) {
  NotePointer();
  Note(InputEvent::Mouse(InputEvent::MouseUp, b, shift, x, y));
  form_.OnMouseUp(b, shift, x, y);
}

void GameRecorder::OnDblClick() {
  // The form's double-click handler asks the platform for the pointer, so its position has to be
  // in the recording first.
  NotePointer();
  Note({InputEvent::DblClick});
  form_.OnDblClick();
}

void GameRecorder::OnMouseWheel(int notches) {
  Note({InputEvent::Wheel, notches});
  form_.OnMouseWheel(notches);
}

void GameRecorder::OnSoundDone(int channel) {
  Note({InputEvent::SoundDone, channel});
  form_.OnSoundDone(channel);
}

bool GameRecorder::IsCaption(int x, int y) { return form_.IsCaption(x, y); }

void GameRecorder::OnDeactivate() {
  Note({InputEvent::Deactivate});
  form_.OnDeactivate();
}

void GameRecorder::OnClose() {
  // The end hash must come before the form's OnClose, which stops the music and frees the
  // pictures; the replayer compares at the same point.
  out_.End(ticks_, RecordedHash(form_));
  form_.OnClose();
}

}  // namespace vortago
