// The JSON writer of the driver's state output.
#include "tools/vortago-sim/Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vortago::sim {

std::string JsonQuote(const std::string& s) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up aren't taken for negative control codes; they are
  // copied unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          // The escape takes six characters and a terminator, so eight bytes suffice.
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  return out + "\"";
}

void JsonWriter::Prefix(const char* key) {
  // At the top level no container is open, so no comma is due.
  if (!FFirst.empty()) {
    if (!FFirst.back()) FText += ',';
    FFirst.back() = false;
  }
  // Array elements and the outermost value pass a null key.
  if (key) FText += JsonQuote(key) + ':';
}

JsonWriter& JsonWriter::BeginObject(const char* key) {
  Prefix(key);
  FText += '{';
  // Pushed after Prefix, which must settle the comma in the parent first.
  FFirst.push_back(true);
  return *this;
}
JsonWriter& JsonWriter::EndObject() {
  FText += '}';
  // Each End needs its matching Begin, as popping an empty stack is undefined.
  FFirst.pop_back();
  return *this;
}
JsonWriter& JsonWriter::BeginArray(const char* key) {
  Prefix(key);
  FText += '[';
  FFirst.push_back(true);
  return *this;
}
JsonWriter& JsonWriter::EndArray() {
  FText += ']';
  FFirst.pop_back();
  return *this;
}
JsonWriter& JsonWriter::Value(const char* key, long long v) {
  Prefix(key);
  FText += std::to_string(v);
  return *this;
}
namespace {
template <class F>
void AppendNumber(std::string& text, F v) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(v)) {
    text += "null";
    return;
  }
  char buf[40];
  // Keeping F as float matters: 0.1f gives 0.1, while widened to double it would give
  // 0.10000000149011612.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminator, so res.ptr marks the end.
  text.append(buf, res.ptr);
}
}  // namespace

JsonWriter& JsonWriter::Value(const char* key, double v) {
  Prefix(key);
  AppendNumber(FText, v);
  return *this;
}
JsonWriter& JsonWriter::Value(const char* key, float v) {
  Prefix(key);
  AppendNumber(FText, v);
  return *this;
}
JsonWriter& JsonWriter::Value(const char* key, bool v) {
  Prefix(key);
  FText += v ? "true" : "false";
  return *this;
}
JsonWriter& JsonWriter::Value(const char* key, const std::string& s) {
  Prefix(key);
  FText += JsonQuote(s);
  return *this;
}

}  // namespace vortago::sim
