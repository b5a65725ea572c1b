#pragma once
// The one way a settings file under the assets folder is loaded: its text read through the file
// layer, handed to the record's own parse (runtime/json/JsonSettings.h, whose error names each bad
// member's path), and what went wrong logged as one line that names the owner and the file. A
// missing file gives the record's defaults.
//
//   FirebaseSettings s = engine::LoadSettingsFile<FirebaseSettings>(
//       "FirebaseSettings", path, LogType::Warning, "what cannot be read keeps its default", &FirebaseSettings::Parse);
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

// The file's text; a missing or unreadable file is logged ("<owner>: <path> is missing; the
// defaults are used") and gives nothing.
std::optional<std::string> ReadSettingsText(std::string_view owner, const std::string& path, LogType level);
// "<owner>: <path>: <error>; <consequence>", unless the error is empty.
void LogSettingsError(std::string_view owner, const std::string& path, LogType level, const std::string& error,
                      std::string_view consequence);

template <class T, class Parse>
T LoadSettingsFile(std::string_view owner, const std::string& path, LogType level, std::string_view consequence,
                   Parse&& parse) {
  auto text = ReadSettingsText(owner, path, level);
  if (!text) return T{};
  std::string error;
  T settings = parse(*text, error);
  LogSettingsError(owner, path, level, error, consequence);
  return settings;
}

}  // namespace engine
