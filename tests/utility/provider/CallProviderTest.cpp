/*
 * Drives CallProvider through engine frames and checks its periodic and per-frame listeners, its
 * singleton rule and the StagioObjectUtil helpers. Periodic listeners append their name and
 * advance the clock themselves, so the number of calls that fit into a frame's budget does not
 * depend on real time. The index of the next periodic listener carries over between frames, and
 * the expected strings trace it.
 */
#include "utility/provider/CallProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"
#include "utility/provider/StagioObjectUtil.h"

namespace {

using Stagio_Tools::Components::CallProvider;
using Stagio_Tools::Core::MakeListener;
using Stagio_Tools::Core::StagioObjectUtil;

class CallProviderTest : public testsupport::WorldTest {
 protected:
  Stagio_Tools::Components::Listener Periodic(const std::string& name) {
    return MakeListener<>(std::function<void()>([this, name] {
      calls += name;
      sys::Clock::Advance(10'000);  // 1 ms each
    }));
  }
  std::string calls;
};

TEST_F(CallProviderTest, PeriodicListenersShareTheBudgetRoundRobin) {
  auto a = Periodic("a"), b = Periodic("b"), c = Periodic("c"), d = Periodic("d");
  for (auto& l : {a, b, c, d}) CallProvider::AddPeriodicUpdateListener(l);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(calls, "");  // budget 0: nothing runs
  // The first call brings the elapsed time to 1 ms, still under 1.5, so a second one runs; at 2 ms
  // the pass stops. Three frames thus give ab, cd, ab.
  CallProvider::SetMaxPeriodicUpdateDuration(1.5f);  // two calls a pass
  for (int i = 0; i < 3; ++i) engine::Engine::Step(0.02f);
  EXPECT_EQ(calls, "abcdab");
  engine::Engine::Step(0.02f);  // c d: the index is back at 0
  calls.clear();
  engine::Engine::Step(0.02f);  // a b, index 2
  engine::Engine::Step(0.02f);  // c d
  engine::Engine::Step(0.02f);  // a b
  CallProvider::Instance()->UpdateTick();  // c d, straight from the per-frame tick
  EXPECT_EQ(calls, "abcdabcd");
  EXPECT_EQ(CallProvider::Instance()->PeriodicUpdateIndex(), 0);

  EXPECT_THROW(CallProvider::SetMaxPeriodicUpdateDuration(NAN), std::invalid_argument);
  EXPECT_FLOAT_EQ(CallProvider::MaxPeriodicUpdateDuration(), 1.5f);
  CallProvider::SetMaxPeriodicUpdateDuration(0.0f);
  // An explicit 0 is raised to this minimum. As the next test shows, a budget this small still
  // lets one listener run per pass.
  EXPECT_FLOAT_EQ(CallProvider::MaxPeriodicUpdateDuration(), 0.0001f);
}

TEST_F(CallProviderTest, RemovingBeforeTheIndexMovesIt) {
  auto a = Periodic("a"), b = Periodic("b"), c = Periodic("c"), d = Periodic("d");
  for (auto& l : {a, b, c, d}) CallProvider::AddPeriodicUpdateListener(l);
  CallProvider::SetMaxPeriodicUpdateDuration(2.5f);  // three calls a pass
  engine::Engine::Step(0.02f);
  EXPECT_EQ(CallProvider::Instance()->PeriodicUpdateIndex(), 3);
  // Removing c moves d from index 3 to 2. If the index stayed at 3, it would lie past the end of
  // the three listeners left and d would lose its turn.
  CallProvider::RemovePeriodicUpdateListener(c);
  CallProvider::SetMaxPeriodicUpdateDuration(0.0001f);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(CallProvider::Instance()->PeriodicUpdateIndex(), 0);  // 3 -> 2, then d ran
  EXPECT_EQ(calls, "abcd");
}

TEST_F(CallProviderTest, UpdateListenersRunEveryFrame) {
  int n = 0;
  auto l = MakeListener<>(std::function<void()>([&] { ++n; }));
  CallProvider::AddUpdateListener(l);
  engine::Engine::Step(0.02f);
  engine::Engine::Step(0.02f);
  CallProvider::RemoveUpdateListener(l);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(n, 2);
}

TEST_F(CallProviderTest, SecondSingletonDestroysItself) {
  // Fetching the instance first makes the component added below the second one, and the log
  // capture must be in place before that component reports itself.
  CallProvider* first = CallProvider::Instance();
  engine::LogCapture log;
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<CallProvider>();
  EXPECT_TRUE(log.Contains("Singleton instance of Stagio_Tools.Components.CallProvider already exists."));
  // The extra component is looked up only after a full frame, so the test does not require it to
  // be gone as soon as AddComponent returns.
  engine::Engine::Step(0.02f);
  EXPECT_EQ(CallProvider::Instance(), first);
  EXPECT_EQ(other->GetComponent<CallProvider>(), nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Singleton Container");
}

TEST_F(CallProviderTest, ObjectUtilities) {
  // Empty parts between slashes are skipped, so "A//B/" and "/A/B" lead to the same object. A path
  // with no name at all throws.
  engine::GameObject* root = StagioObjectUtil::GetOrCreateHierarchy("A//B/");
  EXPECT_EQ(root->name(), "B");
  EXPECT_EQ(root->transform()->parent()->gameObject()->name(), "A");
  EXPECT_EQ(StagioObjectUtil::GetOrCreateHierarchy("/A/B"), root);
  EXPECT_THROW(StagioObjectUtil::GetOrCreateHierarchy("//"), std::invalid_argument);

  engine::GameObject* a = root->transform()->parent()->gameObject();
  // With true, the name is lowered on creation and "PANEL" finds the same child. With false,
  // "PANEL" does not match "panel", so a different child comes back.
  engine::GameObject* child = StagioObjectUtil::GetOrCreateChild(a, "Panel", true);
  EXPECT_EQ(child->name(), "panel");
  EXPECT_EQ(StagioObjectUtil::GetOrCreateChild(a, "PANEL", true), child);
  EXPECT_NE(StagioObjectUtil::GetOrCreateChild(a, "PANEL", false), child);

  engine::GameObject::Create("Box");
  engine::GameObject::Create("Box (1)");
  // Both "Box" and "Box (1)" are taken, so the first free number is 2. A name not in use comes
  // back unchanged.
  EXPECT_EQ(StagioObjectUtil::MakeObjectNameUnique("Box"), "Box (2)");
  EXPECT_EQ(StagioObjectUtil::MakeObjectNameUnique("Crate"), "Crate");
}

}  // namespace
