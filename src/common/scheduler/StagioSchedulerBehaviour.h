#pragma once
// Hands small messages from any thread to receivers on the main thread: a thread-safe queue and a
// hidden scene component that delivers at most 3 a frame. Receivers are held weakly: one that
// has gone away loses its pending messages.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace StagioSDK {

struct Message {
  static constexpr uint8_t TypeString = 1;
  static constexpr uint8_t TypeBytes = 2;
  static constexpr uint8_t TypeNothing = 3;
  static constexpr uint8_t TypeNativeData = 4;

  std::vector<uint8_t> RawData;
  int32_t Key = 0;
  int32_t State = 0;
  uint8_t DataType = TypeNothing;
};

class IMessageCallback {
 public:
  virtual ~IMessageCallback() = default;
  virtual void OnMessageReceived(const Message& message) = 0;
};

struct Wrap {
  std::weak_ptr<IMessageCallback> WeakCall;
  Message Msg;
  std::shared_ptr<IMessageCallback> Callback() const { return WeakCall.lock(); }
};

class StagioSchedulerBehaviour : public engine::MonoBehaviour {
 public:
  static constexpr int MessagesPerFrame = 3;

  // The singleton, created on first use (any thread may ask; creation is locked).
  static StagioSchedulerBehaviour* StagioMainScheduler();

  void IntoMessageQueue(const std::shared_ptr<IMessageCallback>& receiver, Message message);
  // Not supported: throws std::logic_error.
  void IntoQueue(const std::function<void()>& action);
  bool EqSchedulerThread() const { return std::this_thread::get_id() == _mainThread; }

  void Awake() override;
  void Update() override;

 private:
  std::mutex queueLock_;
  std::deque<Wrap> _messageQueue;
  std::thread::id _mainThread = std::this_thread::get_id();
};

}  // namespace StagioSDK
