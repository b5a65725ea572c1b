/*
 * Builds the log lines for settings files: a failed read is logged and returned as an empty
 * optional, and a parse error is logged with its consequence, while an empty error string means
 * success and logs nothing.
 */
#include "engine/files/SettingsFile.h"

#include "engine/files/FileSystem.h"

namespace engine {

std::optional<std::string> ReadSettingsText(std::string_view owner, const std::string& path, LogType level) {
  auto text = FileSystem::ReadAllText(path);
  if (!text) Debug::Write(level, std::string(owner) + ": " + path + " is missing; the defaults are used");
  return text;
}

void LogSettingsError(std::string_view owner, const std::string& path, LogType level, const std::string& error,
                      std::string_view consequence) {
  if (error.empty()) return;
  Debug::Write(level, std::string(owner) + ": " + path + ": " + error + "; " + std::string(consequence));
}

}  // namespace engine
