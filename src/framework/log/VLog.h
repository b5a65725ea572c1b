#pragma once
// The framework's log: three levels written to the engine's log with the prefix "[VLog] ". No
// switches and no state: every call writes.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

class VLog {
 public:
  static constexpr std::string_view Title = "[VLog] ";

  // The text form of `info` after the prefix (null adds nothing).
  template <class T>
  static void Log(T&& info) {
    engine::Debug::Write(engine::LogType::Log, Text(std::forward<T>(info)));
  }
  template <class T>
  static void Warning(T&& info) {
    engine::Debug::Write(engine::LogType::Warning, Text(std::forward<T>(info)));
  }
  template <class T>
  static void Error(T&& info) {
    engine::Debug::Write(engine::LogType::Error, Text(std::forward<T>(info)));
  }

  // The prefix and the format, with the arguments substituted into the whole (an Args array
  // spreads into its items).
  template <class... Ts>
  static void LogFormat(std::string_view format, Ts&&... args) {
    engine::Debug::Write(engine::LogType::Log, sys::Format(Prefixed(format), std::forward<Ts>(args)...));
  }
  template <class... Ts>
  static void WarningFormat(std::string_view format, Ts&&... args) {
    engine::Debug::Write(engine::LogType::Warning, sys::Format(Prefixed(format), std::forward<Ts>(args)...));
  }
  template <class... Ts>
  static void ErrorFormat(std::string_view format, Ts&&... args) {
    engine::Debug::Write(engine::LogType::Error, sys::Format(Prefixed(format), std::forward<Ts>(args)...));
  }

 private:
  template <class T>
  static std::string Text(T&& info) {
    return sys::Format("{0}{1}", std::string(Title), std::forward<T>(info));
  }
  static std::string Prefixed(std::string_view format) { return std::string(Title) + std::string(format); }
};

}  // namespace Vosk
