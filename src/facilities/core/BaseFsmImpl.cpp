#include "facilities/core/BaseFsmImpl.h"

#include <algorithm>

#include "people/visitors/Visitor.h"

namespace Marovia {

BaseFsmImpl::BaseFsmImpl(Building*) {}
BaseFsmImpl::~BaseFsmImpl() = default;

void BaseFsmImpl::ResetStatus() {
  CancelPerformDelay();
  _visitors.Clear();
}

void BaseFsmImpl::OnUpdate(float, float speedUpDeltaTime) {
  if (!_beginDoNext || _pauseDealy) return;
  _timer += speedUpDeltaTime;
  if (_progressCb) {
    auto progressCb = _progressCb;
    progressCb(_tarTime > 0.0f ? std::clamp(_timer / _tarTime, 0.0f, 1.0f) : 1.0f);
    if (!_beginDoNext) return;
  }
  if (_timer > _tarTime) {
    _beginDoNext = false;
    auto cb = std::move(_delayCb);
    _delayCb = nullptr;
    _progressCb = nullptr;
    if (cb) cb();
  }
}

Visitor* BaseFsmImpl::FindVisitor(int32_t id) const {
  Visitor* const* found = _visitors.Find(id);
  return found ? *found : nullptr;
}

void BaseFsmImpl::RemoveVisitor(Visitor* visitor) {
  if (!visitor || !visitor->Data) return;
  visitor->Data->ExitBuilding();
  _visitors.Remove(visitor->Data->Id);
}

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
  _timer = 0.0f;
  _delayCb = nullptr;
  _progressCb = nullptr;
}

}  // namespace Marovia
