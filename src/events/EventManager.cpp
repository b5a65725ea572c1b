#include "events/EventManager.h"

#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

void EventManager::AssignTreasureEvent(Visitor*, std::function<void()> action) {
  if (action) action();
}

void EventManager::AssignSceneryEvent(Visitor*, std::function<void()> action) {
  if (action) action();
}

void EventManager::VisitorTipEvent(Visitor*, std::function<void()> action) {
  if (action) action();
}

void EventManager::SaveData() {
  if (auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr) save->SaveVisitorEventData();
}

}  // namespace Marovia
