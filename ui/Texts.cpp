// The constant texts of the menu, the panels and the message windows in the chosen language,
// converted to Windows-1251.
#include "ui/Texts.h"

#include "app/Unit1.h"
#include "graphics/Bitmap.h"

namespace vortago {

// Builds the set of texts the game draws and hands it out. MakeTexts sends the Russian literals
// through the translator and turns the UTF-8 result into Windows-1251, while a few plain ASCII
// texts go in as they are. TForm1::Texts does this once, on first use, and keeps the result in
// TextsCache, so another language shows only after that cache is emptied. FillIn puts values into
// a finished text when it is drawn, and AllTexts lists the fields for a walk over them.
UiTexts MakeTexts(const Translator& translate) {
  // each text in the chosen language, in the code page the game draws in
  auto Tr = [&](const char* text) { return Utf8ToCp1251(translate(text)); };
  UiTexts t;
  // The index ties a caption to the hint at the same place in hints, so an item added or moved in
  // one array must be in the other too.
  const char* captions[12] = {"",       "Старт", "Сохранить", "Открыть", "Рекорды", "Пауза",
                              "Помощь", "",      "",          "",        "<<",      ">>"};
  const char* hints[12] = {"",
                           "Начать новую игру",
                           "Сохранить игру",
                           "Загрузить игру",
                           "Лучшие рекорды",
                           "Пауза",
                           "Помощь и правила игры",
                           "Свернуть игру",
                           "Выход из игры",
                           "Настройки игры и звука",
                           "Уменьшить скорость",
                           "Увеличить скорость"};
  for (int i = 0; i < 12; ++i) {
    t.MenuCaption[i] = Tr(captions[i]);
    t.MenuHint[i] = Tr(hints[i]);
  }
  t.SaveTitle = Tr("СОХРАНЕНИЕ ИГРЫ");
  t.LoadTitle = Tr("ЗАГРУЗИТЬ ИГРУ");
  t.RecordsTitle = Tr("ЛУЧШИЕ РЕКОРДЫ:");
  t.SettingsSound = Tr("НАСТРОЙКИ ЗВУКА:");
  t.SettingsGame = Tr("УСТАНОВКИ ИГРЫ:");
  // The tick boxes are drawn directly before MusicLine, SoundLine and RotateLine, whose two
  // leading spaces make the gap; a translation has to keep them.
  t.Ticked = "[x]";
  t.Unticked = "[  ]";
  t.MusicLine = Tr("  Фоновая midi музыка");
  t.SoundLine = Tr("  Звуковые эффекты");
  t.RotateLine = Tr("  Вращение квадратиков");
  t.RotateHint1 = Tr("(для вращения используйте");
  t.RotateHint2 = Tr("нажатие правой кнопки мыши)");
  const char* congrats[7] = {"ПОЗДРАВЛЯЕМ !",
                             "Не много людей могут пройти все",
                             "уровни игры Vortago !",
                             "Вы можете написать нам свои замечания и пожелания,",
                             "которые бы вы хотели увидеть в последующих версиях",
                             "игры Vortago по адресу",
                             "team@vortago.example.org"};
  for (int i = 0; i < 7; ++i) t.Congrats[i] = Tr(congrats[i]);
  t.AboutTitle = "V O R T A G O   (v1.7)";
  t.AboutCredit = Tr("Идея и реализация игры: команда Vortago");
  t.AboutYear = Tr("2026 год");
  t.Publisher = "Vortago Games";
  t.PublisherWeb = "http://vortago.example.org";
  t.PublisherMail = "team@vortago.example.org";
  t.AboutOk = "[  Ok  ]";
  t.Pause = Tr("П А У З А");
  t.GameOver = Tr("К О Н Е Ц   И Г Р Ы");
  // A translation must keep the mark %1, or FillIn finds no place for the level and the number is
  // missing.
  t.LevelPassed = Tr("%1 УРОВЕНЬ ПРОЙДЕН !");  // %1: the level just passed
  t.TooSmall1 = Tr("Извините.  Вам необходимо");
  t.TooSmall2 = Tr("разрешение 800x600 или лучше");
  // DrawStatus appends the figure directly, so the space at the end belongs to the text; the next
  // two work alike.
  t.StatusLevel = Tr("Уровень: ");
  t.StatusScore = Tr("Очки: ");
  t.StatusFuel = Tr("Топл.: ");
  t.ToFinish = Tr("Теперь к финишу ...");
  return t;
}

// Works on its own copy, so the cached text keeps its marks for the next call. "%2 of %1" with the
// values 3 and 7 becomes "7 of 3".
std::string FillIn(std::string text, std::initializer_list<std::string> values) {
  int n = 1;
  for (const std::string& value : values) {
    const std::string mark = "%" + std::to_string(n++);
    const size_t at = text.find(mark);
    // Only the first place of a mark is filled; a value whose mark is absent is skipped and the
    // numbering goes on.
    if (at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

// The pointers lead into `t` itself, so they are good only while that object lives; do not pass a
// temporary and keep the result.
std::vector<const std::string*> AllTexts(const UiTexts& t) {
  std::vector<const std::string*> all;
  for (const std::string& s : t.MenuCaption) all.push_back(&s);
  for (const std::string& s : t.MenuHint) all.push_back(&s);
  for (const std::string& s : t.Congrats) all.push_back(&s);
  // These single fields are listed by hand, so a new one in UiTexts must be added here to be
  // walked; the loops above cover their arrays at any length.
  for (const std::string* s :
       {&t.SaveTitle,   &t.LoadTitle,    &t.RecordsTitle,  &t.SettingsSound, &t.SettingsGame,
        &t.Ticked,      &t.Unticked,     &t.MusicLine,     &t.SoundLine,     &t.RotateLine,
        &t.RotateHint1, &t.RotateHint2,  &t.AboutTitle,    &t.AboutCredit,   &t.AboutYear,
        &t.Publisher,   &t.PublisherWeb, &t.PublisherMail, &t.AboutOk,       &t.Pause,
        &t.GameOver,    &t.LevelPassed,  &t.TooSmall1,     &t.TooSmall2,     &t.StatusLevel,
        &t.StatusScore, &t.StatusFuel,   &t.ToFinish})
    all.push_back(s);
  return all;
}

// The reference points into TextsCache and holds until the cache is emptied or replaced.
// Translation() is asked only when the cache is empty.
const UiTexts& TForm1::Texts() {
  if (!TextsCache) TextsCache = std::make_unique<UiTexts>(MakeTexts(Translation()));
  return *TextsCache;
}

}  // namespace vortago
