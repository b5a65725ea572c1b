#include "events/EventManager.h"

#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

void EventManager::RestartEventData() {}
void EventManager::BeginNewEvent() {}
void EventManager::TreasureHadOperation() {}
void EventManager::SceneryEventOperation() {}
void EventManager::VisitorTipEventOperation() {}
void EventManager::CloseCurEvent() {}
void EventManager::CloseTreasureEvent() {}
void EventManager::CloseCurEventBegin() {}
void EventManager::CloseTreasureBegin() {}
void EventManager::CloseTipBegin() {}
void EventManager::CloseVisitorTipEvent() {}
void EventManager::EndEvent() {}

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
