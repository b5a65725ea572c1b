/*
 * Runs one delay at a time for a controller and keeps its table of visitors. PerformDelay arms the
 * delay, OnUpdate advances it and reports progress, and the action runs once when the time is
 * exceeded. ResetStatus drops both the delay and the table.
 */
#include "facilities/core/BaseFsmImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "people/visitors/VisitorManager.h"
#include "people/fsm/FSMState.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

BaseFsmImpl::BaseFsmImpl(Building*) {}
BaseFsmImpl::~BaseFsmImpl() = default;

void BaseFsmImpl::VisitorExit(Visitor*) {}

std::shared_ptr<FSMState> BaseFsmImpl::PlainState(Person* owner, const std::string& name) {
  auto state = std::make_shared<FSMState>(engine::Ref<engine::GameObject>(owner ? owner->gameObject() : nullptr));
  state->Name = name;
  return state;
}

// The visitors' records are not told to leave here, unlike in RemoveVisitor.
void BaseFsmImpl::ResetStatus() {
  CancelPerformDelay();
  _visitors.Clear();
}

void BaseFsmImpl::OnUpdate(float, float speedUpDeltaTime) {
  if (!_beginDoNext || _pauseDealy) return;
  _timer += speedUpDeltaTime;
  if (_progressCb) {
    // A zero-length delay is complete at once.
    const float progress = _tarTime > 0.0f ? std::clamp(_timer / _tarTime, 0.0f, 1.0f) : 1.0f;
    _progressCb(progress);
  }
  // The comparison is strict: a delay of 2 at timer 2.0 reports progress 1 but ends on a later
  // update.
  if (_timer > _tarTime) {
    // Cleared before the action runs, so that a delay started inside the action stays armed.
    _beginDoNext = false;
    // The action may start the next delay.
    auto cb = std::move(_delayCb);
    _delayCb = nullptr;
    if (cb) cb();
  }
}

// Replaces a running delay, whose action is then never called, and lifts a pause.
void BaseFsmImpl::PerformDelay(float second, std::function<void()> cb, std::function<void(float)> progressCb) {
  _timer = 0.0f;
  _tarTime = second;
  _beginDoNext = true;
  _pauseDealy = false;
  _delayCb = std::move(cb);
  _progressCb = std::move(progressCb);
}

void BaseFsmImpl::CancelPerformDelay() {
  _beginDoNext = false;
  _delayCb = nullptr;
  _progressCb = nullptr;
}

void BaseFsmImpl::RemoveVisitor(Visitor* visitor) {
  if (!visitor) return;
  visitor->Data->ExitBuilding();
  _visitors.Remove(visitor->Data->Id);
}

// Searches the manager's table of all visitors, so the result need not be held by this controller.
Visitor* BaseFsmImpl::FindVisitor(int32_t id) const {
  const engine::Ref<Visitor>* v = VisitorManager::I().AllVisitors.Find(id);
  return v ? v->Get() : nullptr;
}

}  // namespace Marovia
