#include "platform/sim/ReviewSim.h"

#include <mutex>

#include "runtime/core/StaticState.h"

namespace platform {

namespace {

struct ReviewState {
  std::mutex mutex;
  std::string requestError;
  std::string launchError;
  Delivery delivery = Delivery::Frames(1);
  bool haveInfo = false;
  int requests = 0;
  int cards = 0;
};

ReviewState& State() { return sys::Singleton<ReviewState>::I(); }

}  // namespace

void ReviewSim::RequestReviewFlow(Done done) {
  auto& s = State();
  std::string error;
  Delivery d;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.requests;
    error = s.requestError;
    s.haveInfo = error.empty();
    d = s.delivery;
  }
  SimRuntime::I().Schedule(d, [done, error] {
    if (done) done(error);
  });
}

void ReviewSim::LaunchReviewFlow(Done done) {
  auto& s = State();
  std::string error;
  Delivery d;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    error = !s.haveInfo ? std::string("no review info") : s.launchError;
    if (error.empty()) ++s.cards;
    s.haveInfo = false;
    d = s.delivery;
  }
  SimRuntime::I().Schedule(d, [done, error] {
    if (done) done(error);
  });
}

void ReviewSim::SetRequestError(const std::string& error) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.requestError = error;
}

void ReviewSim::SetLaunchError(const std::string& error) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.launchError = error;
}

void ReviewSim::SetDelivery(const Delivery& delivery) {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.delivery = delivery;
}

int ReviewSim::RequestCount() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.requests;
}

int ReviewSim::CardsShown() {
  auto& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.cards;
}

}  // namespace platform
