/*
 * Checks the small building blocks of the runtime: boxed argument lists, events, the simulated
 * clock and resettable singletons. The rules are about exactness: a boxed value is read as its own
 * type, a handler removed during a call no longer runs, and time moves only when a test moves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Args.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using testsupport::WorldTest;

class CoreTest : public WorldTest {};

enum class Colour { Red = 1, Green = 2 };
struct Record {
  int value = 0;
};

// Enumerations and integers convert into each other, but a float is not widened to double. Null
// reads as an empty shared_ptr and is refused as an int. An index past the end is a different
// error from a wrong type.
TEST_F(CoreTest, ArgsFollowTheUnboxingRules) {
  auto rec = std::make_shared<Record>();
  sys::Args args = sys::MakeArgs(7, "text", Colour::Green, rec, nullptr, 2.5f);
  EXPECT_EQ(sys::ArgAt<int>(args, 0), 7);
  EXPECT_EQ(sys::ArgAt<std::string>(args, 1), "text");
  EXPECT_EQ(sys::ArgAt<Colour>(args, 2), Colour::Green);
  EXPECT_EQ(sys::ArgAt<int>(args, 2), 2);  // a boxed enumeration reads as its integer
  sys::ArgAt<std::shared_ptr<Record>>(args, 3)->value = 5;
  EXPECT_EQ(rec->value, 5);  // the live object, not a copy
  EXPECT_EQ(sys::ArgAt<std::shared_ptr<Record>>(args, 4), nullptr);
  EXPECT_EQ(sys::ArgAt<Colour>(sys::MakeArgs(1), 0), Colour::Red);

  try {
    (void)sys::ArgAt<double>(args, 5);
    FAIL() << "float read as double";
  } catch (const sys::BadArgCast& e) {
    EXPECT_EQ(e.Index(), 5u);
    // The message has to name both the type asked for and the type held.
    EXPECT_NE(std::string(e.what()).find("double"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("float"), std::string::npos);
  }
  EXPECT_THROW((void)sys::ArgAt<int>(args, 6), std::out_of_range);
  EXPECT_THROW((void)sys::ArgAt<int>(args, 4), std::bad_cast);  // null is no int
  // Each wrong read is reported, even though the caller caught it.
  const std::vector<std::string> faults = sys::TakeBoxFaults();
  // The two are the double read of argument 5 and the int read of the null argument 4. The index
  // past the end is not counted as a wrong read.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("boxed value read as the wrong type: argument 5"), std::string::npos) << faults[0];
}

TEST_F(CoreTest, EventSkipsHandlersRemovedWhileFiring) {
  sys::Event<int> event;
  std::string calls;
  // Declared before the first handler, which captures it by reference, and filled only afterwards
  // by the second Subscribe.
  sys::Subscription second;
  auto first = event.Subscribe([&](int v) {
    calls += "a" + std::to_string(v);
    second.Reset();
  });
  second = event.Subscribe([&](int v) { calls += "b" + std::to_string(v); });
  event.Set({&calls, "c"}, [&](int) { calls += "c"; });
  event.Set({&calls, "c"}, [&](int) { calls += "C"; });  // same key replaces
  // The first handler adds "a1" and drops the second before its turn, so no "b1" appears. The
  // keyed handler comes last and only in its replaced form, which adds "C".
  event.Invoke(1);
  EXPECT_EQ(calls, "a1C");
  first.Reset();
  EXPECT_TRUE(event.Remove({&calls, "c"}));
  // Empty because the second handler already left during Invoke.
  EXPECT_TRUE(event.Empty());
}

TEST_F(CoreTest, SimulatedClockMovesOnlyWhenTold) {
  int64_t start = sys::Clock::UtcNowTicks();
  EXPECT_EQ(start, testsupport::kFixedUtcTicks);
  sys::Clock::AdvanceSeconds(1.5);
  // One tick is 100 ns, so 1.5 s are 15,000,000 ticks.
  EXPECT_EQ(sys::Clock::UtcNowTicks() - start, 15'000'000);
  EXPECT_EQ(sys::Clock::UptimeTicks(), 15'000'000);
  sys::Clock::JumpWallClock(7200 * sys::Clock::TicksPerSecond);
  EXPECT_EQ(sys::Clock::UptimeTicks(), 15'000'000);  // uptime ignores a moved device clock
  sys::Clock::RestartDevice();
  EXPECT_EQ(sys::Clock::UptimeTicks(), 0);
}

struct Counter {
  int value = 0;
};

// Callbacks run in reverse order of registration, so state registered later is torn down before
// the state it may build on. After the reset I() gives a Counter that starts at 0 again.
TEST_F(CoreTest, SingletonsAreResetNewestFirst) {
  sys::Singleton<Counter>::I().value = 3;
  EXPECT_EQ(sys::Singleton<Counter>::I().value, 3);
  std::vector<std::string> order;
  sys::StaticState::Register("first", [&] { order.push_back("first"); });
  sys::StaticState::Register("second", [&] { order.push_back("second"); });
  sys::StaticState::ResetAll();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(sys::Singleton<Counter>::I().value, 0);

  auto replacement = std::make_shared<Counter>();
  replacement->value = 9;
  // From here on I() returns the object passed in, so a test can put a prepared instance in place
  // of the default one.
  sys::Singleton<Counter>::Replace(replacement);
  EXPECT_EQ(sys::Singleton<Counter>::I().value, 9);
}

}  // namespace
