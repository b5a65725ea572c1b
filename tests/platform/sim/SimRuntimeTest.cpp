/*
 * Checks the scheduler that the simulated libraries answer through: work runs at once, after a
 * number of frames or seconds, or on a separate thread. Messages sent from such a thread wait for
 * a frame before they reach their receiver.
 */
#include <atomic>

#include "platform/PlatformTest.h"
#include "platform/sim/SimRuntime.h"

namespace platform {
namespace {

using SimRuntimeTest = platformtest::PlatformTest;

TEST_F(SimRuntimeTest, DeliveriesWaitForTheirFramesAndSeconds) {
  struct Case {
    const char* name;
    Delivery delivery;
    int framesUntilRun;  // 0: inside Schedule
  };
  // Frames of 0.1 s: half a second is five frames.
  for (auto c : {Case{"now", Delivery::Now(), 0}, Case{"one frame", Delivery::Frames(1), 1},
                 Case{"three frames", Delivery::Frames(3), 3}, Case{"half a second", Delivery::Seconds(0.5), 5}}) {
    // Starts at -1 because 0 is a real result: immediate delivery runs inside Schedule, while
    // `frame` is still 0.
    int ran = -1;
    int frame = 0;
    SimRuntime::I().Schedule(c.delivery, [&] { ran = frame; });
    // The limit of 20 frames turns a delivery that never runs into a failed comparison with -1
    // instead of an endless loop.
    while (ran < 0 && frame < 20) {
      ++frame;
      Frames(1, 0.1f);
    }
    EXPECT_EQ(ran, c.framesUntilRun) << c.name;
  }
}

TEST_F(SimRuntimeTest, ThreadDeliveryRunsOffTheMainThreadAndMessagesReachTheReceiver) {
  auto* receiver = Receiver("Pexo", {"OnResult"});
  std::atomic<bool> offMain{false};
  auto main = std::this_thread::get_id();
  SimRuntime* rt = &SimRuntime::I();
  rt->Schedule(Delivery::Thread(), [&, rt] {
    offMain = std::this_thread::get_id() != main;
    rt->SendMessage("Pexo", "OnResult", SimRuntime::Payload("id", "va\"lue"));
  });
  // The work refers to locals of this test, so it has to finish before they are read or go out of
  // scope.
  rt->JoinThreads();
  EXPECT_TRUE(offMain);
  EXPECT_TRUE(receiver->received.empty());  // engine messages arrive in a frame, on the main thread
  Frames(1);
  ASSERT_EQ(receiver->received.size(), 1u);
  EXPECT_EQ(receiver->received[0].second, R"({"identifier":"id","value":"va\"lue"})");
}

TEST_F(SimRuntimeTest, FailingAnswerIsLoggedAndLaterOnesStillRun) {
  engine::LogCapture log;
  bool later = false;
  SimRuntime::I().Schedule(Delivery::Frames(1), [] { throw std::runtime_error("library bug"); });
  // Due in the same frame as the throwing one and scheduled after it, so it shows that the
  // exception does not stop the rest.
  SimRuntime::I().Schedule(Delivery::Frames(1), [&] { later = true; });
  Frames(1);
  EXPECT_TRUE(later);
  EXPECT_TRUE(log.Contains("library bug"));
}

}  // namespace
}  // namespace platform
