#pragma once
// One named state of a person's machine. A state runs at most one delay at a time, in game time
// (the frame's time x the game speed): starting a delay replaces a running one without calling
// it; the end callback runs on the first update whose timer is strictly past the length, after
// the running flag is cleared, so it may start the next delay; the progress callback gets the
// clamped fraction every frame of the delay.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "runtime/core/Args.h"

namespace engine {
class GameObject;
}

namespace Marovia {

// A state may hand out a weak handle on itself (a machine owns its states through shared
// pointers), so a walk or tween that ends after the machine was replaced does nothing.
class FSMState : public std::enable_shared_from_this<FSMState> {
 public:
  explicit FSMState(engine::Ref<engine::GameObject> npc);
  virtual ~FSMState();
  FSMState(const FSMState&) = delete;
  FSMState& operator=(const FSMState&) = delete;

  std::string Name;
  engine::Ref<engine::GameObject> Npc;

  float Timer() const { return _timer; }
  void SetTimer(float timer) { _timer = timer; }
  bool DelayRunning() const { return _beginDoNext; }

  virtual void OnEnter() {}
  virtual void OnExit() {}
  // The base cancels the delay on CancelDelay and ignores every other id.
  virtual void OnHandleMessage(int32_t cmd, const sys::Args& datas);

  // One frame of the delay.
  void OnUpdate();

 protected:
  template <class T>
  std::weak_ptr<T> WeakSelf() {
    return std::static_pointer_cast<T>(weak_from_this().lock());
  }
  void PerformDelay(float second, std::function<void()> cb, std::function<void(float)> progressCb);
  void CancelPerformDelay();

  float _timer = 0.0f;
  float _tarTime = 0.0f;
  std::function<void()> _delayCb;
  std::function<void(float)> _progressCb;
  bool _beginDoNext = false;
};

}  // namespace Marovia
