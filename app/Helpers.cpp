// Small helpers several topics use: padding and the folder of a path.
#include "app/Unit1.h"

namespace vortago {

std::string TForm1::PADR(const std::string& s, int n, char c) {
  if (int(s.size()) >= n) return s;
  return s + std::string(size_t(n) - s.size(), c);
}

std::string TForm1::PATH(const std::string& s) {
  const size_t cut = s.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : s.substr(0, cut + 1);
}

}  // namespace vortago
