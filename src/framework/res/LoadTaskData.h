#pragma once
// What an asset set hands to the resource system: its own queue of load tasks (shared, so tasks
// queued later land in it too) and its end-of-loading callbacks as they stood then.
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/res/LoadHandle.h"
#include "runtime/core/Event.h"

namespace Vosk {

// End-of-loading callbacks in order; an entry with an empty key has no identity.
using LoadedCalls = std::vector<std::pair<sys::EventKey, std::function<void()>>>;

struct LoadTaskData {
  std::shared_ptr<std::deque<LoadTask>> taskQueue;
  LoadedCalls completedCall;
};

}  // namespace Vosk
