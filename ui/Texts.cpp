// The constant texts of the menu, the panels and the message windows, converted to Windows-1251
// once.
#include "ui/Texts.h"

#include "graphics/Bitmap.h"

namespace vortago {

namespace {

UiTexts MakeTexts() {
  UiTexts t;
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
    t.MenuCaption[i] = Utf8ToCp1251(captions[i]);
    t.MenuHint[i] = Utf8ToCp1251(hints[i]);
  }
  t.SaveTitle = Utf8ToCp1251("СОХРАНЕНИЕ ИГРЫ");
  t.LoadTitle = Utf8ToCp1251("ЗАГРУЗИТЬ ИГРУ");
  t.RecordsTitle = Utf8ToCp1251("ЛУЧШИЕ РЕКОРДЫ:");
  t.SettingsSound = Utf8ToCp1251("НАСТРОЙКИ ЗВУКА:");
  t.SettingsGame = Utf8ToCp1251("УСТАНОВКИ ИГРЫ:");
  t.Ticked = "[x]";
  t.Unticked = "[  ]";
  t.MusicLine = Utf8ToCp1251("  Фоновая midi музыка");
  t.SoundLine = Utf8ToCp1251("  Звуковые эффекты");
  t.RotateLine = Utf8ToCp1251("  Вращение квадратиков");
  t.RotateHint1 = Utf8ToCp1251("(для вращения используйте");
  t.RotateHint2 = Utf8ToCp1251("нажатие правой кнопки мыши)");
  const char* congrats[7] = {"ПОЗДРАВЛЯЕМ !",
                             "Не много людей могут пройти все",
                             "уровни игры Vortago !",
                             "Вы можете написать нам свои замечания и пожелания,",
                             "которые бы вы хотели увидеть в последующих версиях",
                             "игры Vortago по адресу",
                             "team@vortago.example.org"};
  for (int i = 0; i < 7; ++i) t.Congrats[i] = Utf8ToCp1251(congrats[i]);
  t.AboutTitle = "V O R T A G O   (v1.7)";
  t.AboutCredit = Utf8ToCp1251("Идея и реализация игры: команда Vortago");
  t.AboutYear = Utf8ToCp1251("2026 год");
  t.Publisher = "Vortago Games";
  t.PublisherWeb = "http://vortago.example.org";
  t.PublisherMail = "team@vortago.example.org";
  t.AboutOk = "[  Ok  ]";
  t.Pause = Utf8ToCp1251("П А У З А");
  t.GameOver = Utf8ToCp1251("К О Н Е Ц   И Г Р Ы");
  t.LevelPassed = Utf8ToCp1251(" УРОВЕНЬ ПРОЙДЕН !");
  t.TooSmall1 = Utf8ToCp1251("Извините.  Вам необходимо");
  t.TooSmall2 = Utf8ToCp1251("разрешение 800x600 или лучше");
  t.StatusLevel = Utf8ToCp1251("Уровень: ");
  t.StatusScore = Utf8ToCp1251("Очки: ");
  t.StatusFuel = Utf8ToCp1251("Топл.: ");
  t.ToFinish = Utf8ToCp1251("Теперь к финишу ...");
  return t;
}

}  // namespace

const UiTexts& Texts() {
  static const UiTexts texts = MakeTexts();
  return texts;
}

}  // namespace vortago
