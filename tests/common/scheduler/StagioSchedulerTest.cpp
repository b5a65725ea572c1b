/*
 * Checks how the main scheduler hands queued messages to their receivers: in order, at most three
 * a frame, on the thread that steps the engine. Each test queues keyed messages, steps the engine
 * frame by frame and compares the keys a receiver has recorded.
 */
#include "common/scheduler/StagioSchedulerBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/WorldTest.h"

namespace {

using StagioSDK::IMessageCallback;
using StagioSDK::Message;
using StagioSDK::StagioSchedulerBehaviour;

struct Receiver : IMessageCallback {
  std::vector<int32_t> keys;
  void OnMessageReceived(const Message& m) override { keys.push_back(m.Key); }
};

class StagioSchedulerTest : public testsupport::WorldTest {};

Message Keyed(int32_t key) {
  Message m;
  m.Key = key;
  return m;
}

TEST_F(StagioSchedulerTest, DeliversThreeAFrameInOrder) {
  auto* scheduler = StagioSchedulerBehaviour::StagioMainScheduler();
  EXPECT_EQ(scheduler->gameObject()->name(), "MessageFlowScheduler");
  EXPECT_EQ(StagioSchedulerBehaviour::StagioMainScheduler(), scheduler);
  auto receiver = std::make_shared<Receiver>();
  // Queues from a foreign thread and joins it before stepping, so all five messages are waiting:
  // three go out in the first frame, two in the second.
  std::thread([&] {
    for (int k = 1; k <= 5; ++k) scheduler->IntoMessageQueue(receiver, Keyed(k));
  }).join();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(receiver->keys, (std::vector<int32_t>{1, 2, 3}));
  engine::Engine::Step(0.02f);
  EXPECT_EQ(receiver->keys, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(scheduler->EqSchedulerThread());
  EXPECT_THROW(scheduler->IntoQueue([] {}), std::logic_error);
}

TEST_F(StagioSchedulerTest, ReleasedReceiversLoseTheirMessagesButCountAgainstTheFrame) {
  auto* scheduler = StagioSchedulerBehaviour::StagioMainScheduler();
  auto kept = std::make_shared<Receiver>();
  auto gone = std::make_shared<Receiver>();
  scheduler->IntoMessageQueue(gone, Keyed(1));
  scheduler->IntoMessageQueue(gone, Keyed(2));
  scheduler->IntoMessageQueue(kept, Keyed(3));
  scheduler->IntoMessageQueue(kept, Keyed(4));
  // Queued messages do not keep their receiver alive. Messages 1 and 2 still use up two of the
  // three places, so only 3 arrives in this frame and 4 waits.
  gone.reset();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(kept->keys, std::vector<int32_t>{3});
  engine::Engine::Step(0.02f);
  EXPECT_EQ(kept->keys, (std::vector<int32_t>{3, 4}));
}

}  // namespace
