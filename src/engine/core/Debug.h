#pragma once
// The engine log: Log, LogWarning, LogError, LogException, with the log-received callback
// (text, stack trace, type) that the game forwards to the native crash log, and a capture that
// tests read.
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"

namespace engine {

// Values as the engine numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
  std::string condition;
  std::string stackTrace;
  LogType type;
};

class Debug {
 public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(const std::exception& e);
  // An exception of unknown type (caught with catch (...)).
  static void LogException(std::string_view typeName, std::string_view message);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Raised for every entry, on the thread that logged it.
  static sys::Event<const std::string&, const std::string&, LogType>& LogMessageReceived();

  // Echo of every entry to standard error (on by default; tests may turn it off).
  static void SetEcho(bool echo);

  // Capture for tests: every entry since the last Clear.
  static std::vector<LogEntry> Captured();
  static void ClearCaptured();
  static bool CapturedContains(std::string_view fragment, LogType type);
  static bool CapturedContains(std::string_view fragment);
};

// Scoped log capture used by tests; clears on construction.
class LogCapture {
 public:
  LogCapture() { Debug::ClearCaptured(); }
  std::vector<LogEntry> Entries() const { return Debug::Captured(); }
  bool Contains(std::string_view fragment) const { return Debug::CapturedContains(fragment); }
  bool Contains(std::string_view fragment, LogType type) const { return Debug::CapturedContains(fragment, type); }
};

}  // namespace engine
