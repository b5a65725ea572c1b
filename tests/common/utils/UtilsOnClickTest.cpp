/*
 * Checks how a click handler is bound to a button: binding clears earlier run-time listeners,
 * keeps persistent ones, and puts the handler behind a throttle shared by all buttons bound this
 * way. The throttle follows the system clock, which the tests advance by hand.
 */
#include <gtest/gtest.h>

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace utilstest {
namespace {

class UtilsOnClickTest : public testsupport::WorldTest {
 protected:
  // The button needs the prepared world, so the base set-up runs first.
  void SetUp() override {
    WorldTest::SetUp();
    button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
  }
  engine::Button* button = nullptr;
};

TEST_F(UtilsOnClickTest, BindingReplacesEarlierHandlersAndKeepsTemplateOnes) {
  int earlier = 0, persistent = 0, bound = 0;
  button->onClick().AddListener([&] { ++earlier; });
  button->onClick().AddPersistentListener([&] { ++persistent; });
  Marovia::Utils::OnClick(button, [&] { ++bound; });
  Marovia::Utils::OnClick(button, [&] { bound += 10; });  // replaces the first binding
  button->onClick().Invoke();
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(bound, 10);
  // Only the latest binding is counted; the persistent listener ran but is not included.
  EXPECT_EQ(button->onClick().listenerCount(), 1u);
}

TEST_F(UtilsOnClickTest, ClicksGoThroughTheGlobalThrottle) {
  int bound = 0;
  Marovia::Utils::OnClick(button, [&] { ++bound; });
  button->onClick().Invoke();
  button->onClick().Invoke();  // too soon after the first
  EXPECT_EQ(bound, 1);
  // 0.2 s is enough for the throttle to accept a click again.
  sys::Clock::AdvanceSeconds(0.2);
  button->onClick().Invoke();
  EXPECT_EQ(bound, 2);
}

TEST_F(UtilsOnClickTest, AnEmptyCallbackStillCountsAsATapAndANullButtonIsIgnored) {
  Marovia::Utils::OnClick(button, nullptr);
  button->onClick().Invoke();
  int other = 0;
  auto* second = engine::GameObject::Create("Other")->AddComponent<engine::Button>();
  Marovia::Utils::OnClick(second, [&] { ++other; });
  second->onClick().Invoke();  // the throttle is shared with the first button's tap
  EXPECT_EQ(other, 0);
  // Passes if the call simply returns.
  Marovia::Utils::OnClick(nullptr, [&] { ++other; });
}

}  // namespace
}  // namespace utilstest
