#pragma once
// An engine operation that finishes on a later frame (a scene or resource load, a store request).
// Whoever does the work reports Progress and, once, Complete; `completed` handlers run on the main
// thread at completion, and a handler added after completion runs at once.
//
//   auto op = std::make_shared<engine::AsyncOperation>();
//   op->OnCompleted([](engine::AsyncOperation&) { ... });
//   op->Complete();
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  using Handler = std::function<void(AsyncOperation&)>;

  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation() = default;

  bool isDone() const { return done_; }
  // 0 to 1; 1 once done.
  float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float progress) { progress_ = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress); }

  void OnCompleted(Handler handler);
  // Marks the operation done and runs the handlers in the order they were added. Later calls do
  // nothing.
  void Complete();

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<Handler> handlers_;
};

}  // namespace engine
