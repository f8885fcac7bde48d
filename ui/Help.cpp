// The help text and its breaking into justified lines of placed words.
#include "app/Unit1.h"
#include "ui/PanelAreas.h"

namespace vortago {

namespace {

constexpr int kLineWidth = kHelpWordsWidth;

// The help text; "#" ends a line, "##" also leaves an empty one. Rows that continue a sentence
// end with a space.
constexpr const char* kHelpRows[19] = {
    "VORTAGO  v1.7#",
    "Цель игры - перемещая клетки поля как пятнашки не дать машинке съехать ",
    "с дороги или упасть в пропасть. В начале каждого уровня машинка выезжает со ",
    "старта в нижнем левом углу поля. Туда же нужно ее и вернуть обратно, собрав разбросанные ",
    "по клеткам поля флажки своего цвета. Но слишком долго ездить по полю нельзя - ",
    "у машинки заканчивается горючее, которым, иногда, можно дозаправиться прямо на поле - ",
    "подобрав бак с бензином. Оставшееся после прохождения топливо переходит на следующий "
    "уровень. ",
    "Если заехать на клетку со знаком стоп то машинка останавливается на несколько секунд. ",
    "А когда машина заезжает на разлитое масло, то ее разворачивает на 180 градусов и она едет "
    "обратно. ",
    "Записаться в игре можно только пока машинка выезжает со старта.##",
    "НАЧИСЛЕНИЕ ОЧКОВ:#За каждый подобранный флажок начисляется 100 очков. На следующем ",
    "уровне уже 110 и так далее. За дозаправку из бака добавляется 200 топлива, но теряется 400 "
    "очков. ",
    "После прохождения уровня оставшееся топливо добавляется к очкам.##",
    "ГРАФИКА И МУЗЫКА:#Программа оптимизирована под 8 бит цвета. Для ускорения графики "
    "рекомендуется режим 800x600. ",
    "Если поместить свои MIDI файлы в каталог к программе, то они будут играть фоновой "
    "музыкой.##",
    "Домашняя страница игры: http://vortago.example.org##",
    "АВТОРЫ И ИЗДАТЕЛЬ:#",
    "   Разработка: команда Vortago, 2026, team@vortago.example.org#",
    "   Издатель: Vortago Games, 2026, games@vortago.example.org#",
};

bool IsBreak(char ch) { return ch == ' ' || ch == ',' || ch == '.'; }
bool IsBlank(char ch) { return static_cast<unsigned char>(ch) <= ' '; }

std::string Trimmed(const std::string& s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

std::string TForm1::HelpTextRows() {
  std::string text;
  for (const char* row : kHelpRows) text += row;
  return Utf8ToCp1251(Plat.Translate(text));  // the whole text is one entry of the catalogue
}

// Takes the next line's characters from HelpText at pos; answers whether a "#" ended it.
bool TForm1::TakeHelpLine(size_t& pos, std::string& line) {
  TCanvas& canvas = Surface->GetCanvas();
  bool overflow = false;
  while (pos < HelpText.size()) {
    line += HelpText[pos++];
    if (line.back() == '#') {
      line.pop_back();
      return true;
    }
    if (canvas.TextWidth(line) > kLineWidth) {
      overflow = true;
      break;
    }
  }
  // step back to the last space, comma or full stop; what follows starts the next line
  size_t keep = line.size();
  while (keep > 0 && !IsBreak(line[keep - 1])) --keep;
  if (keep == 0) {
    // a word wider than the line: break it where it overflowed
    keep = overflow && line.size() > 1 ? line.size() - 1 : line.size();
  }
  pos -= line.size() - keep;
  line.resize(keep);
  return false;
}

void TForm1::PlaceHelpLine(const std::string& line, bool endedByHash, int space) {
  TCanvas& canvas = Surface->GetCanvas();
  int spaces = 0;
  for (char ch : line) spaces += ch == ' ';
  int gap = space;
  if (spaces > 0 && !endedByHash) gap = space + (kLineWidth - canvas.TextWidth(line)) / spaces;
  int x = 0;
  size_t start = 0;
  const std::string words = line + " ";
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] != ' ') continue;
    const std::string word = words.substr(start, i - start);
    HelpList.push_back({HelpLines, x, word});
    x += canvas.TextWidth(word) + gap;
    start = i + 1;
  }
}

void TForm1::CreateListHelp() {
  HelpText = HelpTextRows();
  HelpList.clear();
  HelpLines = 0;
  if (Surface) {
    TCanvas& canvas = Surface->GetCanvas();
    canvas.Font.Size = FontSize + 2;
    canvas.Font.Bold = false;
    const int space = canvas.TextWidth(" ");
    size_t pos = 0;
    while (pos < HelpText.size()) {
      ++HelpLines;
      std::string line;
      const bool endedByHash = TakeHelpLine(pos, line);
      PlaceHelpLine(Trimmed(line), endedByHash, space);
    }
  }
  HelpList.push_back(THelp{});  // the end marker
}

}  // namespace vortago
