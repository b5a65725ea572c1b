/*
 * Exercises queued asset loading: sets of requests, the passes that run them, progress reports and
 * the release of assets on disposal. Tests queue loads on a set, call Loading to start or join a
 * pass, and step frames until IsLoading turns false. Completion callbacks are held back until
 * UILoadFinish. The fixture builds a main and a child scope and records each progress value, where
 * 2 marks the end of a pass.
 */
#include <gtest/gtest.h>

#include "engine/resources/TextAsset.h"
#include "engine/templates/TemplateBinding.h"
#include "framework/ui/UiFixture.h"

namespace vosktest {
namespace {

class ResSystemTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BuildMain();
    BuildChild(nullptr);
    resSystem->Process().Register([this](float v) { seen.push_back(v); });
  }
  // Frames until the pass has ended (Process 2), at most `limit`.
  void RunPass(int limit = 60) {
    // The limit keeps a pass that never ends from hanging the test; the caller's checks then fail
    // instead.
    for (int i = 0; i < limit && resSystem->IsLoading(); ++i) Frames(1);
  }
  std::vector<float> seen;
};

TEST_F(ResSystemTest, AWindowOfOneRunsLoadsOneAtATimeAndReportsEachAsAThird) {
  engine::Addressables::SetLoadFrames(1);
  resSystem->LoadTaskCount = 1;
  std::vector<std::string> loaded;
  for (const char* key : {"Data/A.json", "Data/B.json", "Data/C.json"}) {
    res->LoadAssetAsync<engine::TextAsset>(key, [&loaded](engine::Ref<engine::TextAsset> t) {
      loaded.push_back(t ? t->name() : "null");
    });
  }
  EXPECT_EQ(engine::Addressables::ValidOperationCount(), 0u);  // nothing starts before Loading()
  res->Loading();
  size_t mostInFlight = 0;
  // Steps by hand instead of through RunPass, because the number of running operations has to be
  // sampled after each frame.
  for (int i = 0; i < 60 && resSystem->IsLoading(); ++i) {
    Frames(1);
    mostInFlight = std::max(mostInFlight, engine::Addressables::RunningOperationCount());
  }
  EXPECT_EQ(mostInFlight, 1u);
  // One report per finished load, 1/3, 2/3 and 1, followed by the end mark. The floats are
  // compared exactly, without a tolerance.
  EXPECT_EQ(seen, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f, 2.0f}));
  EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(ResSystemTest, TheWindowBoundsLoadsInFlight) {
  // Four frames per load keep the operations running long enough to overlap and be counted.
  engine::Addressables::SetLoadFrames(4);
  resSystem->LoadTaskCount = 10;
  for (int i = 0; i < 25; ++i) res->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  res->Loading();
  Frames(1);  // the pass's first frame only unloads
  Frames(1);
  EXPECT_EQ(engine::Addressables::RunningOperationCount(), 10u);
  size_t most = 0;
  for (int i = 0; i < 60 && resSystem->IsLoading(); ++i) {
    Frames(1);
    most = std::max(most, engine::Addressables::RunningOperationCount());
  }
  EXPECT_EQ(most, 10u);
  // All 25 requests name the same asset, yet each keeps a handle of its own.
  EXPECT_EQ(res->AssetsHandles().size(), 25u);
  EXPECT_EQ(seen.back(), 2.0f);
}

TEST_F(ResSystemTest, CompletionCallbacksWaitForTheLoadingScreenAndRunOnce) {
  int calls = 0;
  int other = 0;
  res->AddLoadedCall({this, "loaded"}, [&calls] { ++calls; });
  res->AddLoadedCall({this, "loaded"}, [&calls] { ++calls; });  // the same action: held once
  res->AddLoadedCall([&other] { ++other; });
  res->Loading();  // an empty queue: its runner ends in its first frame
  RunPass();
  // With nothing queued there is no fraction to report, only the end mark.
  EXPECT_EQ(seen, (std::vector<float>{2.0f}));
  EXPECT_EQ(calls, 0);
  resSystem->UILoadFinish();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(other, 1);
  // The callbacks were dropped after their first run, so finishing again calls nothing.
  resSystem->UILoadFinish();
  EXPECT_EQ(calls, 1);
}

TEST_F(ResSystemTest, AWithdrawnSetIsSkippedAndItsCallbackNeverRuns) {
  auto second = std::make_shared<Vosk::ResSubSystem>();
  // The second set gets a scope of its own, so that disposing the leaf withdraws this set alone.
  // Registering it as a system makes the scope initialise it.
  auto leaf = Build<LeafScope>(child.get(), "Leaf", [&](LeafScope& s) { s.Register(second).As<Vosk::ISystem>(); });
  int firstDone = 0;
  int secondDone = 0;
  res->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  res->AddLoadedCall([&] { ++firstDone; });
  second->LoadAssetAsync<engine::TextAsset>("Data/B.json");
  second->AddLoadedCall([&] { ++secondDone; });
  res->Loading();
  second->Loading();  // recorded by the running pass, not a pass of its own
  // No frame has run yet, so the set is withdrawn while it is still waiting, and B is never
  // loaded.
  leaf->Dispose();
  RunPass();
  resSystem->UILoadFinish();
  EXPECT_EQ(firstDone, 1);
  EXPECT_EQ(secondDone, 0);
  EXPECT_EQ(engine::Addressables::IsLoaded("Data/B.json"), false);
}

TEST_F(ResSystemTest, ASetDisposedWhileItsRunnerRunsIsStoppedAndThePassGoesOn) {
  // Slow loads make sure that A is still in flight when its scope is disposed two frames later.
  engine::Addressables::SetLoadFrames(4);
  auto first = std::make_shared<Vosk::ResSubSystem>();
  auto leaf = Build<LeafScope>(child.get(), "Leaf", [&](LeafScope& s) { s.Register(first).As<Vosk::ISystem>(); });
  int firstDone = 0;
  int otherDone = 0;
  first->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  first->AddLoadedCall([&] { ++firstDone; });
  res->LoadAssetAsync<engine::TextAsset>("Data/B.json");
  res->AddLoadedCall([&] { ++otherDone; });
  first->Loading();  // starts the pass: this set runs first
  res->Loading();
  Frames(1);  // the pass's first frame only unloads
  Frames(1);
  // Two sets are queued, but only A is loading: sets run one after the other, and res waits for
  // its turn.
  ASSERT_EQ(engine::Addressables::RunningOperationCount(), 1u);
  ASSERT_TRUE(resSystem->IsLoading());
  leaf->Dispose();
  RunPass();
  EXPECT_FALSE(resSystem->IsLoading());
  EXPECT_EQ(seen.back(), 2.0f);
  resSystem->UILoadFinish();
  // The callback of the stopped set is dropped with it, while res still loads B and reports back.
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(otherDone, 1);
  EXPECT_TRUE(engine::Addressables::IsLoaded("Data/B.json"));
}

TEST_F(ResSystemTest, TemplatesRegisterByNameAndEverythingIsGivenBackOnDisposal) {
  res->LoadUIPanel();
  res->LoadAssetAsync<engine::TextAsset>("Data/C.json");
  res->Loading();
  RunPass();
  ASSERT_NE(res->GetTemplateWithPair("Plain"), nullptr);
  EXPECT_EQ(res->GetTemplateWithPair("Nothing"), nullptr);
  EXPECT_EQ(res->Instantiate("Nothing"), nullptr);
  // Held in a Ref so that its destruction can be observed further down.
  engine::Ref<engine::GameObject> clone(res->Instantiate("TestPanel"));
  ASSERT_TRUE(clone);
  EXPECT_NE(engine::TryBind<engine::GameObject>(clone.Get(), "Content/Title"), nullptr);
  EXPECT_NE(clone->GetComponent<TestPanel>(), nullptr);
  EXPECT_TRUE(engine::Addressables::IsLoaded("Data/C.json"));

  // Disposing the scope that owns res destroys the clone, releases the assets and leaves no valid
  // operation behind. The frame after it lets the scheduled destruction take effect.
  child->Dispose();
  Frames(1);
  EXPECT_FALSE(clone);
  EXPECT_FALSE(engine::Addressables::IsLoaded("Data/C.json"));
  EXPECT_FALSE(engine::Addressables::IsLoaded("UI/Plain.prefab"));
  EXPECT_EQ(engine::Addressables::ValidOperationCount(), 0u);
}

TEST_F(ResSystemTest, CatalogueStartRunsTheCallbacksThenTheFirstPass) {
  std::vector<std::string> order;
  res->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  std::deque<std::function<void()>> actions;
  actions.push_back([&] {
    order.push_back("enter");
    res->Loading();  // recorded: the first pass runs it
  });
  resSystem->AddressableInit(std::move(actions));
  // Loading counts as under way from this call on, before any frame, so RunPass does not return at
  // once.
  EXPECT_TRUE(resSystem->IsLoading());
  RunPass();
  EXPECT_EQ(order, (std::vector<std::string>{"enter"}));
  ASSERT_NE(resSystem->ResourceLocator(), nullptr);
  EXPECT_TRUE(res->AssetLocate<engine::TextAsset>("Data/A.json"));
  // The type must fit as well as the key: the same path is not found when asked for as a Template.
  EXPECT_FALSE(res->AssetLocate<engine::Template>("Data/A.json"));
  EXPECT_TRUE(engine::Addressables::IsLoaded("Data/A.json"));
  EXPECT_EQ(seen.back(), 2.0f);
}

TEST_F(ResSystemTest, ACatalogueThatArrivesAfterDisposalStartsNothing) {
  bool ran = false;
  std::deque<std::function<void()>> actions;
  actions.push_back([&] { ran = true; });
  resSystem->AddressableInit(std::move(actions));
  engine::Ref<Vosk::ResSystem> handle(resSystem.get());
  resSystem->Dispose();
  // The handle goes false on Dispose although resSystem still keeps the object itself, which is
  // called again below.
  EXPECT_FALSE(handle);
  // Gives the catalogue request time to finish, so that a late start would show up.
  Frames(5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(resSystem->ResourceLocator(), nullptr);
}

}  // namespace
}  // namespace vosktest
