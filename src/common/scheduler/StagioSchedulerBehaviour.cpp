/*
 * Creates the scheduler component on demand and moves messages from its queue to their receivers.
 * IntoMessageQueue() appends at the back and Update() takes from the front, so delivery follows
 * queueing order; seven waiting messages need three frames, as 3, 3 and 1.
 */
#include "common/scheduler/StagioSchedulerBehaviour.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "runtime/core/StaticState.h"

namespace StagioSDK {

namespace {
struct Holder {
  engine::Ref<StagioSchedulerBehaviour> instance;
};
std::mutex& SyncLock() {
  static std::mutex m;
  return m;
}
}  // namespace

StagioSchedulerBehaviour* StagioSchedulerBehaviour::StagioMainScheduler() {
  auto& holder = sys::Singleton<Holder>::I();
  if (auto* s = holder.instance.Get()) return s;
  std::lock_guard<std::mutex> lock(SyncLock());
  // Looks again under the lock, since another caller may have created the instance while this one
  // waited.
  if (auto* s = holder.instance.Get()) return s;
  engine::GameObject* go = engine::GameObject::Create("StagioSDK.MessageFlow.Scheduler.MainObj");
  // Keeps the object, and with it the queue, through scene changes.
  engine::Component::DontDestroyOnLoad(go);
  holder.instance = engine::Ref<StagioSchedulerBehaviour>(go->AddComponent<StagioSchedulerBehaviour>());
  return holder.instance.Get();
}

// Replaces the name given at creation, so a search by that earlier name will not find the object
// afterwards.
void StagioSchedulerBehaviour::Awake() { gameObject()->SetName("MessageFlowScheduler"); }

void StagioSchedulerBehaviour::IntoMessageQueue(const std::shared_ptr<IMessageCallback>& receiver, Message message) {
  std::lock_guard<std::mutex> lock(queueLock_);
  _messageQueue.push_back(Wrap{receiver, std::move(message)});
}

void StagioSchedulerBehaviour::IntoQueue(const std::function<void()>&) {
  throw std::logic_error("UnSupported, Please use Schedulers.MainNet.");
}

void StagioSchedulerBehaviour::Update() {
  for (int attempt = 0; attempt < MessagesPerFrame; ++attempt) {
    Wrap entry;
    {
      // The lock covers only the removal. The receiver runs after it is released, so it may queue
      // another message without deadlocking on this non-recursive mutex.
      std::lock_guard<std::mutex> lock(queueLock_);
      if (_messageQueue.empty()) return;
      entry = std::move(_messageQueue.front());
      _messageQueue.pop_front();
    }
    // A receiver that has gone away loses the message; the attempt still counts.
    if (auto receiver = entry.Callback()) receiver->OnMessageReceived(entry.Msg);
  }
}

}  // namespace StagioSDK
