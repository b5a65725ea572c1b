#pragma once
// A behaviour with the engine's callbacks. Callbacks run on the main thread from the frame loop:
//   Awake        when added to an active object, else at its first activation (once);
//   OnEnable     after Awake, each time it becomes active and enabled;
//   Start        once, in the first frame after its creation, before its first Update, when
//                active and enabled (later, at the first frame it is);
//   FixedUpdate  for each fixed step; Update and LateUpdate each frame, while active and enabled;
//   OnDisable    when it stops being active and enabled; OnDestroy when destroyed (if Awake ran).
// An exception thrown by a callback is logged and the frame goes on with the next component.
//
// Routines: StartCoroutine(SomeRoutine(args)) runs the routine at once up to its first wait; it is
// stopped when this behaviour is destroyed or its object deactivated. Routine and Task functions
// must be plain functions or member functions, never capturing lambdas (the lambda's captures
// are not kept alive by the coroutine).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/routine/TaskHost.h"

namespace engine {

class MonoBehaviour : public Behaviour {
 public:
  using MessageHandler = std::function<void(const std::string&)>;

  MonoBehaviour();
  ~MonoBehaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine hosted by this behaviour. On an inactive object nothing starts: an error is
  // logged and the returned handle is empty.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();
  // Routines of this behaviour that have not ended.
  size_t RunningCoroutineCount() const;

  // Tasks hosted by this behaviour: cancelled when it is destroyed.
  TaskHost& tasks() { return tasks_; }
  template <class T>
  Task<T> RunTask(Task<T> task) {
    return tasks_.Run(std::move(task));
  }

  // Receives engine messages (Engine::SendMessage, GameObject::SendMessage) named `method`.
  // Registering a name again replaces the earlier handler.
  void RegisterMessage(const std::string& method, MessageHandler handler);
  void UnregisterMessage(const std::string& method);
  bool HasMessage(const std::string& method) const;
  // Calls the handler of `method`; false when there is none.
  bool ReceiveMessage(const std::string& method, const std::string& text);

  // True once Start has run.
  bool started() const { return started_; }

 private:
  friend class Scene;
  friend class detail::RoutineState;
  void ForgetRoutine(detail::RoutineState* state);

  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;  // waits in the scene's list of starts
  uint8_t listed_ = 0;        // the loop phases whose lists hold it (LoopPhases.h)
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  std::vector<std::pair<std::string, MessageHandler>> messages_;
  TaskHost tasks_;
};

}  // namespace engine
