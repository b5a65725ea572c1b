#pragma once
// Reports a running request to a progress callback: at once when started, then every 0.5 s of
// engine time, and a last time after the request has finished (so once for a finished request).
// The routine runs on the hidden receiver; starting or stopping it without one fails "Not Init.".
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "backend/core/FirebaseCore.h"
#include "backend/core/MonoFirebase.h"
#include "backend/service/JsonAuthWebRequest.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace FirebaseExt::Service {

template <class T>
class WebRequestRoutine : public std::enable_shared_from_this<WebRequestRoutine<T>> {
 public:
  using Action = std::function<void(WebRequestRoutine<T>&)>;

  // Make it with std::make_shared: the running routine keeps it alive.
  WebRequestRoutine(std::shared_ptr<JsonAuthWebRequest<T>> async, Action callback)
      : Async(std::move(async)), Callback(std::move(callback)) {}

  std::shared_ptr<JsonAuthWebRequest<T>> Async;
  Action Callback;
  engine::Coroutine RoutineEnumerator;

  void StartRoutine() { RoutineEnumerator = FirebaseCore::CurrentMono()->StartCoroutine(Watch(this->shared_from_this())); }
  void StopRoutine() { FirebaseCore::CurrentMono()->StopCoroutine(RoutineEnumerator); }

  std::string ToString() const {
    return std::string("Async: ") + (Async ? "JsonAuthWebRequest" : "") +
           ", RoutineEnumerator: " + (RoutineEnumerator.IsRunning() ? "running" : "not running");
  }

 private:
  static engine::Routine Watch(std::shared_ptr<WebRequestRoutine<T>> self) {
    for (;;) {
      const bool finished = self->Async->Request()->isDone();
      if (self->Callback) self->Callback(*self);
      if (finished) co_return;
      co_await engine::WaitForSeconds{0.5f};
    }
  }
};

}  // namespace FirebaseExt::Service
