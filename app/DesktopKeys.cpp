// The keys every desktop program answers: F1 for the help, Pause to pause and resume, Ctrl+Q to
// quit. Each does what its menu button does, and only where that button could be pressed.
#include "app/Unit1.h"

namespace vortago {

namespace {

// A name is being typed: every key is text there.
bool TypingName(TRejim mode) { return mode == rjRecordEntry || mode == rjSave; }

}  // namespace

bool TForm1::DesktopKeyDown(int key, unsigned shift) {
  const bool ctrlOnly = (shift & ssCtrl) != 0 && (shift & ssAlt) == 0;
  int item = 0;
  if (key == VK_Q && ctrlOnly)
    item = miClose;
  else if (key == VK_F1 && !TypingName(Rejim))
    item = miHelp;
  else if (key == VK_PAUSE && !TypingName(Rejim))
    item = miPause;
  if (item == 0 || MenuState[item] == msDisabled) return false;
  RunMenuCommand(item);
  return true;
}

}  // namespace vortago
