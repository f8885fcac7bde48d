// Text files of the save store: the capped line reader and the words for file errors.
#include "save/TextFile.h"

#include <utility>

namespace vortago {

namespace {

constexpr char kTextEnd = 26;

// The system's reasons the player may meet, in the chosen language; any other one is shown by its
// number.
std::string ReasonText(const std::error_code& reason, const Translator& translate) {
  static const std::pair<std::errc, const char*> kReasons[] = {
      {std::errc::permission_denied, "нет доступа"},
      {std::errc::operation_not_permitted, "нет доступа"},
      {std::errc::no_such_file_or_directory, "нет такого файла или папки"},
      {std::errc::no_space_on_device, "нет места на диске"},
      {std::errc::read_only_file_system, "диск открыт только для чтения"},
      {std::errc::is_a_directory, "это папка, а не файл"},
      {std::errc::not_a_directory, "путь проходит через файл, а не папку"},
      {std::errc::io_error, "ошибка чтения или записи на диске"},
      {std::errc::file_too_large, "файл слишком велик"},
      {std::errc::file_exists, "такой файл уже есть"},
      {std::errc::filename_too_long, "слишком длинное имя файла"},
      {std::errc::too_many_files_open, "открыто слишком много файлов"},
  };
  // Comparing an error_code with an errc goes through error conditions, so a platform's own code
  // matches its portable meaning.
  for (const auto& [code, text] : kReasons)
    if (reason == code) return translate(text);
  return FillIn(translate("системная ошибка %1"), {std::to_string(reason.value())});
}

}  // namespace

// True means at least one byte was consumed, so a blank line counts: "a\n\nb" gives "a", "", "b",
// then false, while "a\n" gives no extra empty line after "a".
bool LineReader::Next(std::string& line, bool& cut) {
  line.clear();
  cut = false;
  if (ended_) return false;
  bool any = false;
  for (;;) {
    if (pos_ >= text_.size() || text_[pos_] == kTextEnd) {
      ended_ = true;
      break;
    }
    const char c = text_[pos_++];
    any = true;
    if (c == '\n') break;
    // Bytes past the cap are still consumed up to the LF; stopping early would make the tail come
    // back as the next line. The CR counts towards the 4096.
    if (line.size() < kMaxLineLength)
      line.push_back(c);
    else
      cut = true;
  }
  // In a cut line the last byte kept comes from its middle, so a CR there is content, not part of
  // the line end.
  if (!line.empty() && line.back() == '\r' && !cut) line.pop_back();
  return any;
}

std::string FailureText(const FileFailure& failure, const Translator& translate) {
  // Without a slash the whole path serves as the name.
  const size_t cut = failure.path.find_last_of('/');
  const std::string name = cut == std::string::npos ? failure.path : failure.path.substr(cut + 1);
  return name + ": " + ReasonText(failure.reason, translate);
}

}  // namespace vortago
