#pragma once
// Player preferences: typed values (int, float, text) by key, kept in memory and written to
// "prefs.json" in the persistent data folder by Save() and when the application quits. The file
// is read on first use from the data folder current at that moment and always replaced
// atomically. A file that cannot be read as preferences is renamed aside
// ("prefs.json.corrupt", then ".corrupt1" …), logged, and the store starts empty.
// A key read with the wrong type gives the default, as does a missing key.
#include <cstdint>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.json";

  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes every value; false (and a logged error) when the file could not be written, in which
  // case the previous file stays as it was.
  static bool Save();
  // What the application's quit does (also registered as an engine quit hook): saves when
  // anything changed since the last save.
  static void OnQuit();
  // The file the store reads and writes (the data folder of its first use).
  static std::string FilePath();
};

}  // namespace engine
