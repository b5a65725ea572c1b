#pragma once
// Filtered forwarding of engine errors to the native crash log, installed once after the native
// launch flow has ended in place of the advert bridge's own collection. Errors and exceptions
// whose text holds a known noise fragment, or whose stack passes through a known noisy step, are
// dropped; the rest are reported as "message: " + text + " stack:" + stack. The tween library's
// own logging is silenced, except errors raised inside tween callbacks, which are reported with
// the library's short name and echoed once to the log with the prefix "转发 " (dropped by the
// engine hook).
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace Vosk {

class ErrorForwarding {
 public:
  static constexpr const char* TWEEN_ERROR_CALLBACK = "An error inside a tween callback";
  // Prefix of tween-library reports.
  static constexpr const char* TweenLibraryName = "Tween";

  // Fragments searched in the log text, in order (case-sensitive). The time-server host of the
  // trusted clock is read when the list is first built.
  static const std::vector<std::string>& IGNORE_MSG_LIST();
  // Fragments searched in the stack text.
  static const std::vector<std::string>& IGNORE_STACK_LIST();

  // Installs both hooks; later calls do nothing.
  static void Install();
  static bool IsInstalled();

  // The engine log hook.
  static void OnLogMessage(const std::string& text, const std::string& stackTrace, engine::LogType type);
  // The tween library's log hook; always false (the library writes nothing itself).
  static bool OnTweenLog(engine::LogType type, const std::string& text);
};

}  // namespace Vosk
