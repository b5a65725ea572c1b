/*
 * Turns each log call into one entry that Write stores, echoes to standard error and then raises
 * as an event. The capture and the echo flag share one state behind one mutex, which the readers
 * lock too.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <typeinfo>

#include "runtime/core/Args.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogEntry> captured;
  bool echo = true;
};

LogState& CurrentLogState() {
  static LogState s;
  return s;
}

const char* TypeLabel(LogType t) {
  switch (t) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

// Once this many entries are stored, further ones are still echoed and raised but no longer
// captured.
constexpr size_t kMaxCaptured = 100000;

}  // namespace

sys::Event<const std::string&, const std::string&, LogType>& Debug::LogMessageReceived() {
  static sys::Event<const std::string&, const std::string&, LogType> event;
  return event;
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  std::string text(message);
  std::string stack(stackTrace);
  auto& s = CurrentLogState();
  {
    // The lock covers only the capture and the echo. The event is raised after it is released,
    // since a handler that logs or reads the capture would lock this non-recursive mutex a second
    // time.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.captured.size() < kMaxCaptured) s.captured.push_back(LogEntry{text, stack, type});
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", TypeLabel(type), text.c_str());
  }
  LogMessageReceived().Invoke(text, stack, type);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e) {
  // typeid of a reference to a polymorphic class gives the object's dynamic type, so a
  // std::runtime_error is not logged as a plain std::exception.
  LogException(sys::DemangledName(typeid(e)), e.what());
}

void Debug::LogException(std::string_view typeName, std::string_view message) {
  std::string text(typeName);
  text += ": ";
  text += message;
  Write(LogType::Exception, text);
}

void Debug::SetEcho(bool echo) {
  std::lock_guard<std::mutex> lock(CurrentLogState().mutex);
  CurrentLogState().echo = echo;
}

std::vector<LogEntry> Debug::Captured() {
  std::lock_guard<std::mutex> lock(CurrentLogState().mutex);
  // The copy is made before the lock is released, so the caller's list is not affected by later
  // entries.
  return CurrentLogState().captured;
}

void Debug::ClearCaptured() {
  std::lock_guard<std::mutex> lock(CurrentLogState().mutex);
  CurrentLogState().captured.clear();
}

bool Debug::CapturedContains(std::string_view fragment, LogType type) {
  std::lock_guard<std::mutex> lock(CurrentLogState().mutex);
  // The match is a case-sensitive substring of the message, not of the stack trace; an empty
  // fragment matches any entry of this type.
  for (auto& e : CurrentLogState().captured)
    if (e.type == type && e.condition.find(fragment) != std::string::npos) return true;
  return false;
}

bool Debug::CapturedContains(std::string_view fragment) {
  std::lock_guard<std::mutex> lock(CurrentLogState().mutex);
  for (auto& e : CurrentLogState().captured)
    if (e.condition.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
