#pragma once
// What the simulated libraries share: answers delayed by frames or simulated seconds, answers from
// a library thread, and engine messages to named receiver objects (recorded for tests, then
// handed to the engine's SendMessage). Delayed work runs once per engine frame, in the Messages
// phase.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidJavaProxy.h"
#include "runtime/core/Args.h"

namespace platform {

// When and where a library answers.
struct Delivery {
  int32_t frames = 1;        // engine frames to wait (0 with no seconds: at once, inside the call)
  double seconds = 0;        // simulated seconds to wait (after the frames)
  bool otherThread = false;  // run the answer on a library thread once the wait is over

  static Delivery Now() { return {0, 0, false}; }
  static Delivery Frames(int32_t n) { return {n, 0, false}; }
  static Delivery Seconds(double s) { return {0, s, false}; }
  static Delivery Thread(int32_t afterFrames = 0) { return {afterFrames, 0, true}; }
};

struct SentMessage {
  std::string objectName;
  std::string methodName;
  std::string text;
};

class SimRuntime {
 public:
  using Sink = std::function<void(const std::string&, const std::string&, const std::string&)>;

  static SimRuntime& I();
  SimRuntime();
  ~SimRuntime();  // joins library threads

  // Runs `work` as the delivery says.
  void Schedule(const Delivery& delivery, std::function<void()> work);
  // One frame: runs what has become due (the engine calls it every frame).
  void Pump();
  size_t PendingCount() const;
  int64_t FrameCount() const;

  // Starts a library thread; tests wait for it with JoinThreads (never with sleeps).
  void RunOnThread(std::function<void()> work);
  void JoinThreads();

  // Sends an engine message to the receiver object (SendMessage(objectName, method, text)).
  void SendMessage(const std::string& objectName, const std::string& methodName, const std::string& text);
  // The messages sent (the latest few thousand), oldest first.
  std::vector<SentMessage> Messages() const;
  // Messages to one receiver and method, oldest first.
  std::vector<SentMessage> Messages(const std::string& objectName, const std::string& methodName) const;
  void ClearMessages();
  // Where messages go after being recorded (the engine's SendMessage by default).
  void SetSink(Sink sink);

  // Calls a listener proxy as a library does: an exception thrown by the game's handler is logged
  // (the library's thread goes on) and gives an empty result.
  static std::any CallProxy(const std::shared_ptr<AndroidJavaProxy>& proxy, const std::string& method,
                            const sys::Args& args);

  // The answer payload {"identifier":…,"value":…}.
  static std::string Payload(const std::string& identifier, const std::string& value);

 private:
  struct Item {
    int64_t dueFrame;
    int64_t dueTicks;
    bool otherThread;
    uint64_t order;
    std::function<void()> work;
  };
  void EnsureAttached();
  static constexpr size_t kKeptMessages = 4096;

  mutable std::mutex mutex_;
  std::vector<Item> items_;
  int64_t frame_ = 0;
  uint64_t nextOrder_ = 0;
  bool attached_ = false;
  std::vector<std::thread> threads_;
  std::vector<SentMessage> messages_;
  Sink sink_;
};

}  // namespace platform
