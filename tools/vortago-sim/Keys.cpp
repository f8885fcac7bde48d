// Key names of the driver's script and their Windows virtual-key codes.
#include <cctype>
#include <map>

#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

// Turns a script's key name into a virtual-key code. KeyCode lower-cases the word, looks it up in
// the fixed table, then tries it as a letter, a digit, numpadN, a function key and last a plain
// decimal code. The table is built on the first call and shared by later ones, so both NamedKeys()
// calls in one lookup refer to the same map.
const std::map<std::string, int>& NamedKeys() {
  static const std::map<std::string, int> keys = {
      {"back", VK_BACK},    {"backspace", VK_BACK}, {"tab", 9},
      {"enter", VK_RETURN}, {"shift", VK_SHIFT},    {"ctrl", VK_CONTROL},
      {"alt", 18},          {"esc", VK_ESCAPE},     {"space", VK_SPACE},
      {"pgup", VK_PRIOR},   {"pgdn", VK_NEXT},      {"end", 35},
      {"home", 36},         {"left", VK_LEFT},      {"up", VK_UP},
      {"right", VK_RIGHT},  {"down", VK_DOWN},      {"ins", 45},
      {"del", 46},
  };
  return keys;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!std::isdigit(c)) return false;
  return true;
}

}  // namespace

int KeyCode(const std::string& name) {
  std::string n;
  for (unsigned char c : name) n += char(std::tolower(c));
  if (auto it = NamedKeys().find(n); it != NamedKeys().end()) return it->second;
  if (n.size() == 1 && std::isalpha(static_cast<unsigned char>(n[0]))) return std::toupper(n[0]);
  // One digit means the key with that character: "5" gives 53. Code 5 itself has to be written
  // "05", which the last branch reads.
  if (n.size() == 1 && std::isdigit(static_cast<unsigned char>(n[0]))) return n[0];
  if (n.size() == 7 && n.rfind("numpad", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[6])))
    return VK_NUMPAD0 + (n[6] - '0');
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' && AllDigits(n.substr(1))) {
    const int f = std::stoi(n.substr(1));
    if (f >= 1 && f <= 12) return 111 + f;  // F1 = 112
  }
  // Three digits at most reach stoi, so it cannot overflow; "256" to "999" end in -1.
  if (n.size() >= 2 && n.size() <= 3 && AllDigits(n)) {
    const int code = std::stoi(n);
    if (code <= 255) return code;
  }
  return -1;
}

}  // namespace vortago::sim
