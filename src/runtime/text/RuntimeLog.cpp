/*
 * Sends each line to a replaceable hook, or to standard error while none is set; one mutex guards
 * the shared hook.
 */
#include "runtime/text/RuntimeLog.h"

#include <iostream>
#include <mutex>

#include "runtime/core/StaticState.h"

namespace sys {
namespace {

struct LogState {
  std::mutex mutex;
  std::function<void(std::string)> hook;
};

LogState& State() { return Singleton<LogState>::I(); }

}  // namespace

void SetRuntimeLogHook(std::function<void(std::string)> hook) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.hook = std::move(hook);
}

void RuntimeLog(std::string line) {
  std::function<void(std::string)> hook;
  {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Copied under the lock and called outside it, so a hook may itself log or replace the hook
    // without deadlock.
    hook = s.hook;
  }
  if (hook) {
    hook(std::move(line));
  } else {
    std::cerr << line << '\n';
  }
}

}  // namespace sys
