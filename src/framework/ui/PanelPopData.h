#pragma once
// A queued panel request: the executor to show (kept weakly, it belongs to a child scope) and its
// arguments.
#include <memory>

#include "runtime/core/Args.h"

namespace Vosk {

class UIExecutor;

struct PanelPopData {
  std::weak_ptr<UIExecutor> Executor;
  sys::Args Args;
};

}  // namespace Vosk
