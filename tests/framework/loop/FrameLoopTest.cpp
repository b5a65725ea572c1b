/*
 * Steps the engine frame by frame and compares the order in which scopes call the objects
 * registered in them. BuildTree makes a chain of three scopes whose recorders append to one shared
 * log. Frame clears that log, steps the engine and returns a copy, and Only narrows a copy to the
 * entries of one tag. The cases cover list order, pausing, a zero time scale, exceptions and
 * disposal.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/support/ScopeFixtures.h"

namespace vosktest {
namespace {

using Vosk::PlayerLoopTiming;

class FrameLoopTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The fixed step equals the default dt of Frame, so a frame holds one FixedUpdate and the
    // expected logs can list it exactly once.
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  // Root, Mid and Leaf, each with two recorders listed under every interface they implement.
  void BuildTree() {
    // The inner lambda is generic because the same recipe configures three different scope
    // classes. It registers two distinct recorder classes, since a second object of one class
    // would take the first one's place in lookups by type.
    auto two = [this](const std::string& prefix) {
      return [this, prefix](auto& s) {
        s.Register(std::make_shared<Recorder>(log, prefix + "1")).AsImplementedInterfaces();
        s.Register(std::make_shared<OtherRecorder>(log, prefix + "2")).AsImplementedInterfaces();
      };
    };
    root = Build<RootScope>(nullptr, "Root", two("r"));
    mid = Build<MidScope>(root.get(), "Mid", two("m"));
    leaf = Build<LeafScope>(mid.get(), "Leaf", two("l"));
    // Building already logs SetLifeScope, Init and Initialized entries, which must not reach the
    // frame comparisons.
    log.clear();
  }
  // dt is in seconds while the recorders log milliseconds, so 0.02 shows up as "(20)". The log
  // keeps the frame's entries afterwards, which lets a test filter the same frame again.
  CallLog Frame(float dt = 0.02f) {
    log.clear();
    engine::Engine::Step(dt);
    return log;
  }
  static CallLog Only(const CallLog& all, const std::string& prefix) {
    CallLog out;
    for (const auto& e : all)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }

  // Declared before the scopes and so destroyed after them: the recorders that the scopes own
  // write into it.
  CallLog log;
  std::shared_ptr<RootScope> root;
  std::shared_ptr<MidScope> mid;
  std::shared_ptr<LeafScope> leaf;
};

TEST_F(FrameLoopTest, EveryFrameRunsTheListsInTheirOrder) {
  BuildTree();
  // Within a scope one list is walked to its end before the next begins, so r1 and r2 alternate
  // phase by phase; r1 does not run all its phases first.
  CallLog first = Frame();
  EXPECT_EQ(Only(first, "r"), (CallLog{"r1.Start", "r2.Start", "r1.FixedUpdate(20)", "r2.FixedUpdate(20)", "r1.Update(20)",
                                       "r2.Update(20)", "r1.Tick(20)", "r2.Tick(20)", "r1.LateUpdate(20)",
                                       "r2.LateUpdate(20)", "r1.LateTick(20)", "r2.LateTick(20)"}))
      << ::testing::PrintToString(first);
  // Start ran in the first frame and does not repeat, which leaves ten entries for the leaf.
  EXPECT_EQ(Only(Frame(), "l"), (CallLog{"l1.FixedUpdate(20)", "l2.FixedUpdate(20)", "l1.Update(20)", "l2.Update(20)",
                                         "l1.Tick(20)", "l2.Tick(20)", "l1.LateUpdate(20)", "l2.LateUpdate(20)",
                                         "l1.LateTick(20)", "l2.LateTick(20)"}));
  // Each scope's object hangs under its parent's, at the origin with scale one.
  auto* leafTransform = leaf->Mono()->transform();
  EXPECT_EQ(leafTransform->parent(), mid->Mono()->transform());
  EXPECT_EQ(mid->Mono()->transform()->parent(), root->Mono()->transform());
  EXPECT_TRUE(leafTransform->localScale().Equals(engine::Vector3::one));
  EXPECT_NE(engine::GameObject::Find("LifetimeScope_Leaf"), nullptr);
}

TEST_F(FrameLoopTest, APausedScopeSkipsOnlyItsTickLists) {
  BuildTree();
  Frame();
  std::vector<bool> events;
  mid->RegisterPauseEvent({this, "watch"}, [&](bool p) { events.push_back(p); });
  mid->RegisterPauseEvent({this, "watch"}, [&](bool p) { events.push_back(p); });  // replaces
  // The second identical call changes nothing and raises no event. With one handler left under the
  // key, the whole sequence yields just {true, false}.
  mid->SetPause(true);
  mid->SetPause(true);
  CallLog paused = Only(Frame(), "m1");
  EXPECT_EQ(paused, (CallLog{"m1.FixedUpdate(20)", "m1.Update(20)", "m1.LateUpdate(20)"}));
  EXPECT_EQ(Only(log, "l1").size(), 5u);  // the child is not paused with its parent
  mid->SetPause(false);
  EXPECT_EQ(Only(Frame(), "m1").size(), 5u);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  // Once the handler is withdrawn, a further pause leaves the event count at two.
  mid->UnRegisterPauseEvent({this, "watch"});
  mid->SetPause(true);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(FrameLoopTest, TheGlobalPauseReachesLiveScopesAndNewOnes) {
  BuildTree();
  int rootEvents = 0;
  root->RegisterPauseEvent({this, "count"}, [&](bool) { ++rootEvents; });
  Vosk::LifetimeScopeHelper::SetPause(true);
  Vosk::LifetimeScopeHelper::SetPause(true);
  EXPECT_TRUE(root->Pause() && mid->Pause() && leaf->Pause());
  EXPECT_EQ(rootEvents, 1);
  // Only one LeafScope may be live at a time, so the old one has to go before another can be
  // built. The new one then starts paused, because the global pause is still on.
  leaf->Dispose();
  auto again = Build<LeafScope>(mid.get(), "Leaf");
  EXPECT_TRUE(again->Pause());
  Vosk::LifetimeScopeHelper::SetPause(false);
  EXPECT_FALSE(again->Pause());
}

TEST_F(FrameLoopTest, EmptyListsGetNoItemAndTimeScaleZeroGivesZeroDeltas) {
  auto scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    s.Register(std::make_shared<Recorder>(log, "u")).As<Vosk::IUpdate, Vosk::ITick>();
  });
  EXPECT_TRUE(scope->HasLoopItem(PlayerLoopTiming::Update));
  EXPECT_TRUE(scope->HasLoopItem(PlayerLoopTiming::Tick));
  EXPECT_FALSE(scope->HasLoopItem(PlayerLoopTiming::Start));
  EXPECT_FALSE(scope->HasLoopItem(PlayerLoopTiming::LateTick));
  // Running a list that has no entries is a harmless no-op, even with a non-zero delta.
  scope->Run(PlayerLoopTiming::LateUpdate, 0.5f);
  EXPECT_TRUE(log.empty());
  engine::Time::SetTimeScale(0.0f);
  // A zero time scale is not a pause: Update and Tick are still called, with a delta of 0. Only
  // SetPause, below, removes the Tick entry.
  EXPECT_EQ(Frame(), (CallLog{"u.Update(0)", "u.Tick(0)"}));
  scope->SetPause(true);
  EXPECT_EQ(Frame(), (CallLog{"u.Update(0)"}));
}

TEST_F(FrameLoopTest, AnErrorEndsTheWalkForThatFrameOnly) {
  auto first = std::make_shared<Recorder>(log, "a");
  int failures = 1;
  first->onUpdate = [&] {
    // The post-decrement makes just the first call throw: 1 > 0 holds and leaves 0, so the call in
    // the next frame passes.
    if (failures-- > 0) throw std::runtime_error("update failed");
  };
  auto scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    s.Register(first).As<Vosk::IUpdate, Vosk::ITick>();
    s.Register(std::make_shared<OtherRecorder>(log, "b")).As<Vosk::IUpdate>();
  });
  Frame();
  // The exception skips b.Update and the Tick list of this frame. It is logged and does not escape
  // from Step, so the next frame runs in full.
  EXPECT_EQ(log, (CallLog{"a.Update(20)"}));
  EXPECT_TRUE(engine::Debug::CapturedContains("update failed"));
  EXPECT_EQ(Frame(), (CallLog{"a.Update(20)", "b.Update(20)", "a.Tick(20)"}));
}

TEST_F(FrameLoopTest, DisposalStopsTheLoopAndDestroysTheObjects) {
  BuildTree();
  Frame();
  root->Dispose();
  // Frame clears the Dispose entries before stepping, so an empty log afterwards means that no
  // loop call was made.
  Frame();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine::GameObject::Find("LifetimeScope_Root"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("LifetimeScope_Leaf"), nullptr);
}

TEST_F(FrameLoopTest, AScopeDisposedByItsOwnUpdateFinishesTheWalkSafely) {
  auto a = std::make_shared<Recorder>(log, "a");
  std::shared_ptr<RootScope> scope;
  // Captures scope by reference because it is still empty here; it is assigned below, before the
  // first frame can run this callback.
  a->onUpdate = [&] {
    scope->Dispose();
    scope.reset();  // the last outside owner lets go during the walk
  };
  scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    s.Register(a).As<Vosk::IUpdate, Vosk::ITick>();
    s.Register(std::make_shared<OtherRecorder>(log, "b")).As<Vosk::IUpdate>();
  });
  Frame();
  // The walk that was under way ends over valid (disposed) objects; the tick list is skipped.
  EXPECT_EQ(log, (CallLog{"a.Update(20)", "a.Dispose", "b.Dispose", "b.Update(20)"}));
  EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace vosktest
