/*
 * Plays a two-step exchange in which haveInfo links a successful request to the launch that uses
 * it. Each step settles its outcome and counters under the lock at the call, and only the
 * listener's answer is delayed. The static functions work on the registered instance, so the
 * library must be registered before they are used.
 */
#include "platform/sim/ReviewSim.h"

namespace platform {

namespace {

// The error is copied, so scripting a new one leaves pending answers as they were.
void Answer(const std::shared_ptr<AndroidJavaProxy>& listener, const Delivery& d, const std::string& error) {
  SimRuntime::I().Schedule(d, [listener, error] { SimRuntime::CallProxy(listener, "onComplete", sys::MakeArgs(error)); });
}

}  // namespace

ReviewSim::ReviewSim() : SimLibrary(ClassName) {
  auto st = state_;
  DefVoid("requestReviewFlow", [st](const sys::Args& a) {
    ContextArg(a, 0, "requestReviewFlow");
    auto listener = ProxyArg(a, 1, CompleteListener);
    std::string error;
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      ++st->requests;
      error = st->requestError;
      // A failed request also discards the information of an earlier success.
      st->haveInfo = error.empty();
      d = st->delivery;
    }
    // Called after the lock is released, because a delivery without delay runs the listener right
    // here, and it may start the launch.
    Answer(listener, d, error);
  });
  DefVoid("launchReviewFlow", [st](const sys::Args& a) {
    ContextArg(a, 0, "launchReviewFlow");
    auto listener = ProxyArg(a, 1, CompleteListener);
    std::string error;
    Delivery d;
    {
      std::lock_guard<std::mutex> lock(st->mutex);
      // Missing information outranks a scripted launchError. Every launch uses the information up,
      // even a failing one: request, launch, launch ends in "no review info".
      error = !st->haveInfo ? std::string("no review info") : st->launchError;
      if (error.empty()) ++st->cards;
      st->haveInfo = false;
      d = st->delivery;
    }
    Answer(listener, d, error);
  });
}

ReviewSim& ReviewSim::Get() { return JavaRegistry::I().Get<ReviewSim>(ClassName); }

void ReviewSim::SetRequestError(const std::string& error) {
  auto& s = Get().Data();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.requestError = error;
}

void ReviewSim::SetLaunchError(const std::string& error) {
  auto& s = Get().Data();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.launchError = error;
}

void ReviewSim::SetDelivery(const Delivery& delivery) {
  auto& s = Get().Data();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.delivery = delivery;
}

int ReviewSim::RequestCount() {
  auto& s = Get().Data();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.requests;
}

int ReviewSim::CardsShown() {
  auto& s = Get().Data();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.cards;
}

}  // namespace platform
