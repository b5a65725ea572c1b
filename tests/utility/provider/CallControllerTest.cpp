/*
 * Pins down when CallController applies changes to its listener list and in which order it calls
 * the listeners. The fixture's named listeners append to a shared log, so a test can compare the
 * exact call sequence after one or more passes. Additions and removals wait until the next Invoke,
 * and the expected counts, capacity and order follow from that.
 */
#include "utility/provider/CallController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Core::CallController;
using Stagio_Tools::Core::MakeListener;
using Listener = CallController<>::Listener;

class CallControllerTest : public testsupport::WorldTest {
 protected:
  Listener Named(const std::string& name) {
    return MakeListener<>(std::function<void()>([this, name] { calls.push_back(name); }));
  }
  std::vector<std::string> calls;
};

TEST_F(CallControllerTest, ChangesWaitForTheNextPass) {
  CallController<> c;
  Listener late = Named("late");
  Listener a = MakeListener<>(std::function<void()>([&] {
    calls.push_back("a");
    c.AddListener(late);
  }));
  c.AddListener(a);
  EXPECT_EQ(c.Count(), 1);
  c.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"a"});  // added during its own list's pass
  c.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(CallControllerTest, RemovalSwapsTheLastIntoTheFreedSlot) {
  CallController<> c;
  Listener a = Named("a"), b = Named("b"), d = Named("c");
  c += a;
  c += b;
  c += d;
  c.Invoke();
  calls.clear();
  // The last listener takes the freed first slot, turning a, b, c into c, b. Callers therefore
  // cannot rely on the order of registration after a removal.
  c -= a;
  c.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));

  // Removed and re-added before a pass: stays active once in its slot; adding it again changes nothing.
  calls.clear();
  c.RemoveListener(b);
  EXPECT_FALSE(c.ContainsListener(b));
  c.AddListener(b);
  c.AddListener(b);
  EXPECT_TRUE(c.ContainsListener(b));
  EXPECT_EQ(c.Count(), 3);  // the waiting addition counts until the pass
  c.Invoke();
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
  EXPECT_FALSE(c.ContainsListener(nullptr));
  EXPECT_THROW(c.AddListener(nullptr), std::invalid_argument);
  EXPECT_THROW(c.RemoveListener(nullptr), std::invalid_argument);
}

TEST_F(CallControllerTest, GrowsByDoublingAndStopsAtAFailingListener) {
  CallController<int> c;
  int sum = 0;
  std::vector<CallController<int>::Listener> keep;
  for (int i = 0; i < 65; ++i) {
    keep.push_back(MakeListener<int>(std::function<void(int)>([&sum](int v) { sum += v; })));
    c.AddListener(keep.back());
  }
  // The 65th listener is still waiting here, so the capacity grows only when the pass takes it in.
  // All 65 then receive 2, which makes the sum 130.
  EXPECT_EQ(c.Capacity(), 64u);
  c.Invoke(2);
  EXPECT_EQ(c.Capacity(), 128u);
  EXPECT_EQ(sum, 130);

  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  auto boom = MakeListener<int>(std::function<void(int)>([](int) { throw std::runtime_error("boom"); }));
  // The throwing listener is registered first, so a sum still at 0 shows that the exception left
  // Invoke before keep[0] was called.
  c.AddListener(boom);
  c.AddListener(keep[0]);
  sum = 0;
  EXPECT_THROW(c.Invoke(1), std::runtime_error);
  EXPECT_EQ(sum, 0);
}

}  // namespace
