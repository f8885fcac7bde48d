// The scrambler: it undoes itself, and no byte of any line the game can write scrambles to a
// line break or the text end mark, nor does one slot's letter read as another's.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/Unit1.h"
#include "save/SaveLines.h"

using namespace vortago;

namespace {

using Alphabet = std::vector<int>;

Alphabet Range(int from, int to) {
  Alphabet a;
  for (int b = from; b <= to; ++b) a.push_back(b);
  return a;
}

Alphabet Of(const std::string& chars) {
  Alphabet a;
  for (char c : chars) a.push_back(uint8_t(c));
  return a;
}

// The bytes each position of a header line can hold as the game writes it.
std::vector<Alphabet> HeaderAlphabets() {
  const Alphabet byteField = Range(kByteOffset, kByteOffset + kByteFieldMax);
  const Alphabet number = Of(" -0123456789");
  const Alphabet name = Range(32, 254);  // the name entry types any code 32..254
  std::vector<Alphabet> at;
  auto add = [&](const Alphabet& a, int n) { at.insert(at.end(), size_t(n), a); };
  add(byteField, 1);         // best level
  add(number, 6);            // best score
  add(name, 8);              // best name
  add(byteField, 3);         // saved level, columns, rows
  add(name, 8);              // slot name (typed from A-Z, 0-9 and space: a part of this)
  add(number, 6);            // saved score
  add(number, 5);            // saved fuel
  add(name, 8);              // player
  add(byteField, 6);         // the car
  add(Of("0123456789"), 1);  // check byte
  return at;
}

bool Forbidden(int b) { return b == 10 || b == 13 || b == 26; }

// Every byte of `alphabet` at position p of a line scrambled with `key`.
void ExpectClean(int key, size_t p, const Alphabet& alphabet, const char* what) {
  for (int b : alphabet) {
    const std::string one = TForm1::Shifr(key + int(p), std::string(1, char(b)));
    ASSERT_FALSE(Forbidden(uint8_t(one[0])))
        << what << " key " << key << " pos " << p << " byte " << b;
  }
}

TEST(Scramble, HeaderLinesNeverHoldLineBreaksOrTheTextEnd) {
  const std::vector<Alphabet> at = HeaderAlphabets();
  ASSERT_EQ(at.size(), size_t(kHeaderLength));
  for (int key = 1; key <= 10; ++key)
    for (size_t p = 0; p < at.size(); ++p) ExpectClean(key, p, at[p], "header");
}

TEST(Scramble, BoardLinesNeverHoldLineBreaksOrTheTextEnd) {
  const Alphabet cellByte = Range(kCellOffset, kCellOffset + kCellByteMax);
  const size_t longest = 1 + 10 * 12;  // eleven board columns and the right road column
  for (int slot = 1; slot <= 10; ++slot) {
    ExpectClean(slot, 0, {kCellOffset + slot}, "letter");
    for (size_t p = 1; p < longest; ++p) ExpectClean(slot, p, cellByte, "cell");
  }
}

TEST(Scramble, ShiftingByOnePositionIsTheSameAsKeyPlusPosition) {
  // The test above scrambles single bytes with key + p; that stands for position p of a line.
  const std::string line(130, 'Q');
  for (int key = 0; key <= 10; ++key) {
    const std::string whole = TForm1::Shifr(key, line);
    for (size_t p = 0; p < line.size(); ++p)
      EXPECT_EQ(whole[p], TForm1::Shifr(key + int(p), "Q")[0]);
  }
}

TEST(Scramble, NoSlotLetterReadsAsAnotherSlotsLetter) {
  std::set<int> sums;
  for (int n = 1; n <= 10; ++n) sums.insert((n + ShiftAmount(n)) % 256);
  EXPECT_EQ(sums.size(), 10u);
  for (int s = 1; s <= 10; ++s) {
    const std::string letter = TForm1::Shifr(s, std::string(1, BoardLetter(s)));
    for (int other = 1; other <= 10; ++other) {
      if (other == s) continue;
      EXPECT_NE(TForm1::ReShifr(other, letter)[0], BoardLetter(other));
    }
  }
}

TEST(Scramble, UnscramblingUndoesScrambling) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  for (int key : {0, 1, 5, 10}) {
    const std::string s = TForm1::Shifr(key, all);
    EXPECT_EQ(s.size(), all.size());
    EXPECT_NE(s, all);
    EXPECT_EQ(TForm1::ReShifr(key, s), all);
  }
  EXPECT_EQ(TForm1::Shifr(3, ""), "");
}

}  // namespace
