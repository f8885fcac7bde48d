// Input events as text: a word for the kind, then its numbers.
#include "app/InputEvent.h"

#include <sstream>

namespace vortago {

namespace {

// Indexed by the event's code, which InputEvent::Mouse casts from MouseButton, so the order has to
// follow that enum.
const char* const kButtonNames[] = {"left", "right", "middle"};

// Each word here must match a branch of ParseEvent. A value outside the enum gives "?", which
// ParseEvent refuses.
const char* KindName(InputEvent::Kind k) {
  switch (k) {
    case InputEvent::Key:
      return "key";
    case InputEvent::MouseDown:
      return "down";
    case InputEvent::MouseUp:
      return "up";
    case InputEvent::DblClick:
      return "dblclick";
    case InputEvent::Pointer:
      return "pointer";
    case InputEvent::SoundDone:
      return "sound";
    case InputEvent::MusicEnd:
      return "musicend";
    case InputEvent::Deactivate:
      return "deactivate";
    case InputEvent::Wheel:
      return "wheel";
  }
  return "?";
}

// Turns a button word back into its index, so "right" gives 1; an unknown word returns false and
// leaves code alone.
bool ButtonOf(const std::string& name, int& code) {
  for (int b = 0; b < 3; ++b)
    if (name == kButtonNames[b]) {
      code = b;
      return true;
    }
  return false;
}

}  // namespace

// Numbers are written in the order ParseEvent reads them; a field its kind doesn't use is left out
// and comes back as zero.
std::string FormatEvent(const InputEvent& e) {
  std::ostringstream o;
  o << KindName(e.kind);
  switch (e.kind) {
    case InputEvent::Key:
      o << ' ' << e.code << ' ' << e.shift;
      break;
    case InputEvent::MouseDown:
    case InputEvent::MouseUp:
      // A code outside 0 to 2 is written as "left", which keeps the index within the table.
      o << ' ' << kButtonNames[e.code >= 0 && e.code < 3 ? e.code : 0] << ' ' << e.shift << ' '
        << e.x << ' ' << e.y;
      break;
    case InputEvent::Pointer:
      // The kept coordinates are dropped here: an unreadable pointer at (5, 7) becomes "pointer
      // none" and is read back as (0, 0) with code 0.
      if (e.code == 0)
        o << " none";
      else
        o << ' ' << e.x << ' ' << e.y;
      break;
    case InputEvent::SoundDone:
    case InputEvent::Wheel:
      o << ' ' << e.code;
      break;
    case InputEvent::DblClick:
    case InputEvent::MusicEnd:
    case InputEvent::Deactivate:
      break;
  }
  return o.str();
}

// Blank text leaves e untouched. Once a kind word is read e is reset, so after a later failure it
// may be partly filled and should not be used.
bool ParseEvent(const std::string& text, InputEvent& e) {
  std::istringstream in(text);
  std::string kind, rest;
  if (!(in >> kind)) return false;
  e = InputEvent{};
  bool ok = true;
  if (kind == "key") {
    e.kind = InputEvent::Key;
    ok = bool(in >> e.code >> e.shift);
  } else if (kind == "down" || kind == "up") {
    e.kind = kind == "down" ? InputEvent::MouseDown : InputEvent::MouseUp;
    std::string button;
    ok = (in >> button) && ButtonOf(button, e.code) && (in >> e.shift >> e.x >> e.y);
  } else if (kind == "dblclick") {
    e.kind = InputEvent::DblClick;
  } else if (kind == "pointer") {
    e.kind = InputEvent::Pointer;
    // The first word may be "none" or the x coordinate, so it is taken as text and then converted:
    // "pointer 5 7" gives x 5 from the word and y 7 from the line.
    std::string first;
    ok = bool(in >> first);
    if (ok && first != "none") {
      e.code = 1;
      std::istringstream x(first);
      ok = (x >> e.x) && (in >> e.y);
    }
  } else if (kind == "sound") {
    e.kind = InputEvent::SoundDone;
    ok = bool(in >> e.code);
  } else if (kind == "musicend") {
    e.kind = InputEvent::MusicEnd;
  } else if (kind == "deactivate") {
    e.kind = InputEvent::Deactivate;
  } else if (kind == "wheel") {
    e.kind = InputEvent::Wheel;
    ok = bool(in >> e.code);
  } else {
    return false;
  }
  // Extra words spoil the event too: "sound 3" is accepted, "sound 3 4" is not.
  return ok && !(in >> rest);
}

}  // namespace vortago
