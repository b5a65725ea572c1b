/*
 * Checks when a behaviour's callbacks run as objects are created, switched on and off, destroyed,
 * or told that the application quits. Each Probe writes "label.Callback" into the fixture's
 * journal, and a function stored in its on map runs inside that callback, so a test can change the
 * scene in mid-frame. Most tests build a scene, step frames of 0.1 s and compare the whole journal
 * or one kind of entry. Journals are cleared after the first frame where the Awake and Start
 * entries would get in the way.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Probe.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;

class LifecycleTest : public testsupport::WorldTest {
 protected:
  Probe* Add(GameObject* go, const std::string& label) { return go->AddComponent<Probe>(&journal, label); }
  void Frame() { Engine::Step(0.1f); }
  // A fixture member lives until after TearDown, so probes destroyed that late still have
  // somewhere to write.
  Journal journal;
};

// Awake and OnEnable have already run when AddComponent returns. Start waits for the next frame
// and does not come again in the second.
TEST_F(LifecycleTest, AwakeAtAddStartOnNextFrameBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  Add(go, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  Frame();
  Frame();
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                              "a.LateUpdate"}));
}

// Two switches are taken in turn. While the object is inactive nothing runs, not even Awake. Once
// it is active with the behaviour disabled, only Awake has run, and Start stays due until the
// behaviour is enabled and a frame passes.
TEST_F(LifecycleTest, InactiveObjectAwakesAtFirstActivationAndDisabledBehaviourStartsWhenEnabled) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  auto* a = Add(go, "a");
  Frame();
  EXPECT_TRUE(journal.empty());
  a->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.Awake"}));  // Awake runs for a disabled behaviour, OnEnable does not
  Frame();
  EXPECT_EQ(journal.size(), 1u);
  a->SetEnabled(true);
  Frame();
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  go->SetActive(false);
  go->SetActive(true);
  // Hiding and showing the object repeats OnEnable and OnDisable but not Awake.
  EXPECT_EQ(Only(journal, "Awake").size(), 1u);
  EXPECT_EQ(Only(journal, "OnEnable").size(), 2u);
  EXPECT_EQ(Only(journal, "OnDisable").size(), 1u);
}

TEST_F(LifecycleTest, ObjectsRunInCreationOrderAndComponentsInAddOrder) {
  auto* first = GameObject::Create("First");
  auto* second = GameObject::Create("Second");
  // The adds alternate between the objects, so the expected f1, f2, s1 shows that calls are
  // grouped by object and do not follow the order of adding.
  Add(first, "f1");
  Add(second, "s1");
  Add(first, "f2");
  Frame();
  journal.clear();
  Frame();
  EXPECT_EQ(Only(journal, "Update"), (Journal{"f1.Update", "f2.Update", "s1.Update"}));
  EXPECT_EQ(Only(journal, "LateUpdate"), (Journal{"f1.LateUpdate", "f2.LateUpdate", "s1.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  auto* a = Add(GameObject::Create("A"), "a");
  Frame();
  a->on["Update"] = [&] {
    a->on.erase("Update");
    Add(GameObject::Create("B"), "b");
    Add(a->gameObject(), "a2");  // a component added to a running object waits too
  };
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Journal{"a.Update", "b.Awake", "b.OnEnable", "a2.Awake", "a2.OnEnable", "a.LateUpdate"}));
  journal.clear();
  Frame();
  // Two orders meet here. Start follows the order of adding, b before a2, while Update goes by
  // object and so runs a2 right after a.
  EXPECT_EQ(journal, (Journal{"b.Start", "a2.Start", "a.Update", "a2.Update", "b.Update", "a.LateUpdate",
                              "a2.LateUpdate", "b.LateUpdate"}));
}

// The change takes effect within the same phase: b comes after a, so it loses this Update as well
// as LateUpdate.
TEST_F(LifecycleTest, BehaviourDisabledDuringFrameIsSkippedFromThenOn) {
  auto* a = Add(GameObject::Create("A"), "a");
  auto* b = Add(GameObject::Create("B"), "b");
  Frame();
  a->on["Update"] = [&] { b->SetEnabled(false); };
  journal.clear();
  Frame();
  EXPECT_EQ(journal, (Journal{"a.Update", "b.OnDisable", "a.LateUpdate"}));
}

// Destroy only marks the object. It and its child keep running until the frame ends, and from then
// on references to either read as null.
TEST_F(LifecycleTest, DestroyedDuringFrameReadsNullFromTheEndOfThatFrame) {
  auto* a = Add(GameObject::Create("A"), "a");
  auto* victim = GameObject::Create("Victim");
  Add(victim, "v");
  auto* child = GameObject::Create("Child", victim->transform());
  Add(child, "c");
  Ref<GameObject> ref(victim);
  Ref<GameObject> childRef(child);
  Frame();
  a->on["Update"] = [&] {
    engine::Destroy(victim);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
  };
  journal.clear();
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.IsDestroyed());
  EXPECT_FALSE(childRef);
  // Using a destroyed reference throws; it does not hand out a dangling pointer.
  EXPECT_THROW(ref->name(), engine::MissingReferenceException);
  // The last four entries are the teardown: the whole tree is disabled first, parent before child,
  // and then destroyed in the same order.
  Journal tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail, (Journal{"v.OnDisable", "c.OnDisable", "v.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(engine::Scene::ObjectCount(), 1u);
}

// After two frames 0.2 s have passed, short of 0.25; the third brings 0.3 and the object goes.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  auto* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  engine::Destroy(go, 0.25f);
  Frame();
  Frame();
  EXPECT_TRUE(ref);
  Frame();
  EXPECT_FALSE(ref);
}

// Destroy on a component waits for the end of the frame, so both probes are still found before
// Frame. DestroyImmediate finishes before it returns, with no frame between.
TEST_F(LifecycleTest, DestroyImmediateAndComponentDestroy) {
  auto* go = GameObject::Create("A");
  auto* a = Add(go, "a");
  auto* b = Add(go, "b");
  Ref<Probe> aRef(a);
  engine::Destroy(b);
  EXPECT_EQ(go->GetComponents<Probe>().size(), 2u);
  Frame();
  EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"b.OnDestroy"}));
  engine::DestroyImmediate(go);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"b.OnDestroy", "a.OnDestroy"}));
  // The Transform cannot be destroyed on its own.
  auto* other = GameObject::Create("B");
  // The capture has to exist before the call whose message it is to catch.
  engine::LogCapture log;
  engine::DestroyImmediate(other->transform());
  EXPECT_TRUE(log.Contains("Can't destroy Transform component", engine::LogType::Error));
  EXPECT_NE(other->transform(), nullptr);
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  engine::Debug::SetEcho(false);
  auto* a = Add(GameObject::Create("A"), "a");
  Add(GameObject::Create("B"), "b");
  a->on["Update"] = [] { throw std::runtime_error("update failed"); };
  Frame();
  Frame();
  // The entry is written before the stored function throws, so a.Update appears. It appears in
  // both frames, so a throwing behaviour is not switched off, and b runs each time.
  EXPECT_EQ(Only(journal, "Update"), (Journal{"a.Update", "b.Update", "a.Update", "b.Update"}));
  EXPECT_TRUE(engine::Debug::CapturedContains("update failed", engine::LogType::Exception));
  engine::Debug::SetEcho(true);
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndSkipsThem) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  Add(parent, "p");
  Add(child, "c");
  Frame();
  journal.clear();
  parent->SetActive(false);
  // The child's own flag stays true; only its effective state follows the parent. That is why
  // showing the parent is enough to enable the child again.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
  Frame();
  EXPECT_EQ(journal.size(), 2u);
  parent->SetActive(true);
  EXPECT_EQ(journal.back(), "c.OnEnable");
}

// No frame is stepped, so the journal has no Start, yet the behaviour still gets each call. The
// second "save" hook takes over the first one's place, ahead of "other", and does not move to the
// end.
TEST_F(LifecycleTest, QuitFocusAndPauseReachBehavioursThenQuitHooksRun) {
  Add(GameObject::Create("A"), "a");
  Engine::AddQuitHook("save", [&] { journal.push_back("hook.save"); });
  Engine::AddQuitHook("other", [&] { journal.push_back("hook.other"); });
  Engine::AddQuitHook("save", [&] { journal.push_back("hook.save2"); });  // replaces by name
  Engine::SetFocus(false);
  Engine::SetPaused(true);
  Engine::SetPaused(true);  // no change, no call
  Engine::Quit();
  EXPECT_TRUE(Engine::IsQuitting());
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Unfocus", "a.Pause", "a.OnApplicationQuit",
                              "hook.save2", "hook.other"}));
}

TEST_F(LifecycleTest, UnloadAllKeepsObjectsMarkedDontDestroyOnLoad) {
  auto* kept = GameObject::Create("Kept");
  auto* keptChild = GameObject::Create("KeptChild", kept->transform());
  auto* gone = GameObject::Create("Gone");
  Add(gone, "g");
  // Marking the parent is enough: its child survives the unload with it.
  engine::DontDestroyOnLoad(kept);
  Ref<GameObject> keptRef(kept), childRef(keptChild), goneRef(gone);
  engine::Scene::UnloadAll();
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(childRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"g.OnDestroy"}));
}

TEST_F(LifecycleTest, ResetDestroysTheWholeScene) {
  auto* go = GameObject::Create("A");
  Add(go, "a");
  Ref<GameObject> ref(go);
  // Resetting static state takes the scene down through the normal callbacks, so OnDestroy still
  // runs, and sets the frame count back to 0.
  sys::StaticState::ResetAll();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"a.OnDestroy"}));
  EXPECT_EQ(engine::Scene::ObjectCount(), 0u);
  EXPECT_EQ(engine::Time::frameCount(), 0);
}

}  // namespace
}  // namespace enginetest
