#include "events/EventManager.h"

namespace Marovia {

EventManager::~EventManager() = default;

void EventManager::AssignTreasureEvent(Visitor*, std::function<void()> action) {
  if (action) action();
}

void EventManager::VisitorTipEvent(Visitor*, std::function<void()> action) {
  if (action) action();
}

}  // namespace Marovia
