#pragma once
// The runtime cannot reach the engine's log; it reports through this hook. Without a hook the
// line goes to standard error.
#include <functional>
#include <string>

namespace sys {

void SetRuntimeLogHook(std::function<void(std::string)> hook);
void RuntimeLog(std::string line);

}  // namespace sys
