// A small JSON writer: objects, arrays, numbers, booleans and strings, commas placed for you.
#pragma once

#include <string>
#include <vector>

namespace vortago::sim {

class JsonWriter {
 public:
  JsonWriter& BeginObject(const char* key = nullptr);
  JsonWriter& EndObject();
  JsonWriter& BeginArray(const char* key = nullptr);
  JsonWriter& EndArray();
  JsonWriter& Value(const char* key, long long v);
  JsonWriter& Value(const char* key, int v) { return Value(key, (long long)v); }
  JsonWriter& Value(const char* key, double v);  // NaN and infinities become null
  JsonWriter& Value(const char* key, float v);   // the shortest text that reads back as v
  JsonWriter& Value(const char* key, bool v);
  JsonWriter& Value(const char* key, const std::string& utf8);
  JsonWriter& Value(const char* key, const char* utf8) { return Value(key, std::string(utf8)); }
  // Array elements: the same without a key.
  template <class T>
  JsonWriter& Item(const T& v) {
    return Value(nullptr, v);
  }
  const std::string& Text() const { return FText; }

 private:
  void Prefix(const char* key);
  std::string FText;
  std::vector<bool> FFirst;  // per open container: nothing written in it yet
};

// The text as a JSON string literal, quotes included.
std::string JsonQuote(const std::string& utf8);

}  // namespace vortago::sim
