/*
 * Runs a state's single delay: PerformDelay arms it, OnUpdate advances it and fires its callbacks,
 * and CancelPerformDelay or a CancelDelay message drops it without calling the end callback.
 */
#include "people/fsm/FSMState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/CommonFSMMsg.h"

namespace Marovia {

FSMState::FSMState(engine::Ref<engine::GameObject> npc) : Npc(std::move(npc)) {}
FSMState::~FSMState() = default;

void FSMState::OnHandleMessage(int32_t cmd, const sys::Args&) {
  if (cmd == static_cast<int32_t>(CommonFSMMsg::CancelDelay)) CancelPerformDelay();
}

void FSMState::PerformDelay(float second, std::function<void()> cb, std::function<void(float)> progressCb) {
  _timer = 0.0f;
  _tarTime = second;
  _beginDoNext = true;
  _delayCb = std::move(cb);
  _progressCb = std::move(progressCb);
}

void FSMState::CancelPerformDelay() {
  _beginDoNext = false;
  _timer = 0.0f;
  _delayCb = nullptr;
  _progressCb = nullptr;
}

void FSMState::OnUpdate() {
  if (!_beginDoNext) return;
  _timer += engine::Time::deltaTime() * MaroviaManager::I().GameSpeed;
  if (_progressCb) {
    // A delay without length is complete at once: never 0/0.
    float progress = _tarTime > 0.0f ? std::clamp(_timer / _tarTime, 0.0f, 1.0f) : 1.0f;
    // The callback may replace the delay; keep it alive while it runs.
    auto progressCb = _progressCb;
    progressCb(progress);
    // The progress callback may have cancelled the delay; the end callback must then not run.
    if (!_beginDoNext) return;
  }
  // Strictly greater: with a length of 2, a timer of exactly 2 reports progress 1 but ends on a
  // later update.
  if (_timer > _tarTime) {
    _beginDoNext = false;
    if (_delayCb) {
      // Moved out and cleared before the call, so that a PerformDelay made inside cb stores
      // callbacks that nothing here wipes afterwards.
      auto cb = std::move(_delayCb);
      _delayCb = nullptr;
      _progressCb = nullptr;
      cb();
    }
  }
}

}  // namespace Marovia
