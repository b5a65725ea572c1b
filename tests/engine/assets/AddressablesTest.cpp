/*
 * Exercises the asset store from request to release. A load returns a handle at once, frames
 * stepped by the test move it forward, and completion sets a status, a result and runs the
 * callbacks; WaitForCompletion does the same without any frames. Assets are counted per address:
 * loads of the same address share one asset, and releasing the last reference frees it. Failures
 * end in a Failed status and an error in the log, so the tests check both, and usually also that
 * no reference was left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/TaskHost.h"
#include "engine/templates/Template.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

// The loads here are timed in frames, not seconds, so the step length does not decide when they
// finish.
constexpr float kFrame = 1.0f / 30.0f;

class AddressablesTest : public testsupport::WorldTest {
 protected:
  // The base set-up runs first, so that the fixture folder chosen here is the one in force when
  // the test body starts.
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    Application::SetAssetsPath(Fixture("assets").generic_string());
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(kFrame);
  }
};

TEST_F(AddressablesTest, AsyncLoadCompletesOnALaterFrameWithRisingProgress) {
  auto h = Addressables::LoadAssetAsync<TextAsset>("Config/Goods.json");
  int calls = 0;
  h.Completed([&](AsyncOperationHandle<TextAsset> done) {
    ++calls;
    EXPECT_EQ(done.Status(), AsyncOperationStatus::Succeeded);
  });
  EXPECT_TRUE(h.IsValid());
  EXPECT_FALSE(h.IsDone());
  EXPECT_EQ(h.Status(), AsyncOperationStatus::None);
  EXPECT_FALSE(h.Result());

  std::vector<float> progress{h.PercentComplete()};
  // The size limit ends the loop if the load never completes; the count check below then fails
  // instead of the test hanging.
  while (!h.IsDone() && progress.size() < 10) {
    Engine::Step(kFrame);
    progress.push_back(h.PercentComplete());
  }
  // Three frames by default: 0, 1/3, 2/3, then done.
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_FLOAT_EQ(progress[0], 0.0f);
  EXPECT_FLOAT_EQ(progress[1], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[2], 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[3], 1.0f);
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(h.Result());
  EXPECT_EQ(h.Result()->name(), "Goods");
  EXPECT_NE(h.Result()->text().find("Rope"), std::string::npos);

  // A callback added once the operation is done runs at once.
  h.Completed([&](AsyncOperationHandle<TextAsset>) { ++calls; });
  EXPECT_EQ(calls, 2);
  // More frames after completion show that the finished operation does not call its callbacks
  // again.
  Frames(3);
  EXPECT_EQ(calls, 2);
}

TEST_F(AddressablesTest, LoadStartedDuringAFrameNeverCompletesInThatFrame) {
  // With one frame per load, the second load would be done inside the same step if the store also
  // advanced operations added during that step. That makes this the strictest setting for the
  // rule.
  Addressables::SetLoadFrames(1);
  auto first = Addressables::LoadAssetAsync<TextAsset>("Config/Goods.json");
  AsyncOperationHandle<AudioClip> second;
  int32_t secondStartedAt = -1;
  // Runs inside the step that completes the first load, so the second one is started while the
  // store is working through its operations.
  first.Completed([&](AsyncOperationHandle<TextAsset>) {
    secondStartedAt = Time::frameCount();
    second = Addressables::LoadAssetAsync<AudioClip>("Audio/Click.wav");
  });
  Engine::Step(kFrame);
  ASSERT_TRUE(first.IsDone());
  ASSERT_TRUE(second.IsValid());
  EXPECT_FALSE(second.IsDone());
  Engine::Step(kFrame);
  EXPECT_TRUE(second.IsDone());
  EXPECT_GT(Time::frameCount(), secondStartedAt);
}

TEST_F(AddressablesTest, WaitForCompletionLoadsAtOnce) {
  auto h = Addressables::LoadAssetAsync<SkeletonDataAsset>("Spine/Cook.asset");
  // No frame is stepped in this test; the wait alone has to bring the operation to its end.
  Ref<SkeletonDataAsset> data = h.WaitForCompletion();
  ASSERT_TRUE(data);
  EXPECT_TRUE(h.IsDone());
  EXPECT_FLOAT_EQ(h.PercentComplete(), 1.0f);
  EXPECT_EQ(data->name(), "Cook");
  EXPECT_FLOAT_EQ(data->GetAnimationDuration("cook"), 2.0f);
  ASSERT_EQ(data->FindAnimation("cook")->events.size(), 2u);
  EXPECT_FLOAT_EQ(data->FindAnimation("cook")->events[0].time, 0.5f);
  EXPECT_TRUE(data->HasSkin("winter"));
  EXPECT_TRUE(data->HasBone("arm"));
  // Nothing is left for the frames to do.
  EXPECT_EQ(Addressables::RunningOperationCount(), 0u);
}

TEST_F(AddressablesTest, FailuresCompleteAsFailedWithALogLine) {
  struct Case {
    std::string key;
    std::string logged;
  };
  // The cases are an unknown address, a label used as an address, and two known addresses whose
  // asset has another type than the one asked for.
  const std::vector<Case> cases = {
      {"Config/Nope.json", "no asset has the address 'Config/Nope.json'"},
      {"CommonAudio", "is a label, not an address"},
      {"Audio/Click.wav", "is a AudioClip, not a TextAsset"},
      {"Config/Broken.json", "is a Template, not a TextAsset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The capture is opened before the load, so an error logged at the request itself is caught
    // too. A new one per case keeps an earlier message from matching.
    LogCapture log;
    auto h = Addressables::LoadAssetAsync<TextAsset>(c.key);
    Frames(3);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(h.Result());
    EXPECT_TRUE(log.Contains(c.logged, LogType::Error));
    EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
  }
}

TEST_F(AddressablesTest, BrokenFilesFailWithoutThrowing) {
  struct Case {
    std::string key;
    std::string logged;
  };
  // Unlike the cases above, these addresses are known and the request for a plain Object accepts
  // their type, so the failure comes from reading the file.
  const std::vector<Case> cases = {
      {"Atlas/Broken.spriteatlas", "is not valid JSON"},
      {"Prefabs/Missing.prefab", "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    LogCapture log;
    auto h = Addressables::LoadAssetAsync<Object>(c.key);
    EXPECT_NO_THROW(h.WaitForCompletion());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains(c.logged, LogType::Error));
  }
  // A template whose text is not a template.
  LogCapture log;
  // The address counts as a Template, as the type error in the earlier test shows, so this request
  // gets past the type check and fails on the content.
  auto wrong = Addressables::LoadAssetAsync<Template>("Config/Broken.json");
  wrong.WaitForCompletion();
  EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains("must be a JSON object", LogType::Error));
}

TEST_F(AddressablesTest, ReleaseCountsReferencesAndFreesTheLastOne) {
  auto a = Addressables::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
  auto b = Addressables::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
  // Two loads give one asset and a count of 2. Releasing the first handle lowers it to 1 and the
  // asset stays; releasing the second makes it 0 and frees it.
  Ref<SpriteAtlas> atlas = a.WaitForCompletion();
  EXPECT_EQ(b.WaitForCompletion().Get(), atlas.Get());  // one asset, shared
  EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons.spriteatlas"), 2);
  // Taken while the atlas is alive, because the atlas reference itself reads as empty once the
  // asset is freed.
  std::shared_ptr<Sprite> coin = atlas->GetSprite("Coin");

  Addressables::Release(a);
  EXPECT_FALSE(a.IsValid());
  // A released handle gives no result even though the other handle still keeps the asset loaded.
  EXPECT_FALSE(a.Result());
  EXPECT_TRUE(b.IsValid());
  EXPECT_TRUE(atlas);
  EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons.spriteatlas"), 1);

  // Releasing by the asset itself gives back the operation that produced it.
  EXPECT_TRUE(Addressables::Release(atlas));
  EXPECT_FALSE(b.IsValid());
  EXPECT_FALSE(atlas);  // freed
  EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons.spriteatlas"), 0);
  EXPECT_EQ(Addressables::ValidOperationCount(), 0u);
  ASSERT_TRUE(coin);  // sprites are shared values and outlive their atlas
  EXPECT_EQ(coin->textureName, "Icons");

  LogCapture log;
  // This handle was already given back through the asset, so a second release is reported as an
  // error and changes no count.
  Addressables::Release(b);
  EXPECT_TRUE(log.Contains("not valid", LogType::Error));
}

TEST_F(AddressablesTest, ReleasingAnUnfinishedLoadDropsItsCallbacksAndCancelsItsTask) {
  auto h = Addressables::LoadAssetAsync<TextAsset>("Config/Goods.json");
  bool called = false;
  h.Completed([&](AsyncOperationHandle<TextAsset>) { called = true; });
  Task<Ref<TextAsset>> task = h.ToTask();
  // One of the three default frames has passed, so the load is under way but not done at the
  // release.
  Engine::Step(kFrame);
  Addressables::Release(h);
  // Four more frames go beyond the point where the load would have completed, so a callback that
  // was still attached would have run by now.
  Frames(4);
  EXPECT_FALSE(called);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(Addressables::ReferenceCount("Config/Goods.json"), 0);
  EXPECT_EQ(Addressables::RunningOperationCount(), 0u);
}

// The address is taken by value because the coroutine is suspended across frames: a reference to
// the caller's temporary string would dangle by then. A result of -1 means the load failed, which
// keeps it apart from an atlas with no sprites.
Task<int32_t> CountSprites(std::string address) {
  Ref<SpriteAtlas> atlas = co_await Addressables::LoadAssetAsync<SpriteAtlas>(address);
  co_return atlas ? atlas->spriteCount() : -1;
}

TEST_F(AddressablesTest, HandlesCanBeAwaited) {
  TaskHost host;
  Task<int32_t> ok = host.Run(CountSprites("Atlas/Icons.spriteatlas"));
  Task<int32_t> missing = host.Run(CountSprites("Atlas/None.spriteatlas"));
  EXPECT_FALSE(ok.IsCompleted());
  Frames(3);
  ASSERT_TRUE(ok.IsCompletedSuccessfully());
  EXPECT_EQ(ok.Result(), 2);
  // A failed load gives the empty result, not an exception.
  ASSERT_TRUE(missing.IsCompletedSuccessfully());
  EXPECT_EQ(missing.Result(), -1);
}

TEST_F(AddressablesTest, LabelLoadsGiveEveryAssetOfTheTypeInLabelOrder) {
  std::vector<std::string> seen;
  auto h = Addressables::LoadAssetsAsync<Template>("PersonPrefabs",
                                                   [&](Template* t) { seen.push_back(t->name()); });
  Frames(3);
  ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
  // The folder's files sorted by path; the text note in it is not a template.
  ASSERT_EQ(h.Result().size(), 2u);
  EXPECT_EQ(h.Result()[0]->name(), "Cook");
  EXPECT_EQ(h.Result()[1]->name(), "Sailor");
  EXPECT_EQ(seen, (std::vector<std::string>{"Cook", "Sailor"}));
  // References are counted on the address of each loaded asset, not on the label. The note was
  // skipped for its type, so it holds none.
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Person/Cook.prefab"), 1);
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Person/Notes.txt"), 0);
  Addressables::Release(h);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);

  // Only the assets of the requested type: the label "Mixed" holds an atlas, a clip and a text.
  auto clips = Addressables::LoadAssetsAsync<AudioClip>("Mixed");
  // Asking for Object accepts all three assets. They come in the order of the label, not sorted by
  // name: Icons, Click, Goods.
  auto all = Addressables::LoadAssetsAsync<Object>("Mixed");
  clips.WaitForCompletion();
  all.WaitForCompletion();
  ASSERT_EQ(clips.Result().size(), 1u);
  EXPECT_EQ(clips.Result()[0]->frequency(), 22050);
  EXPECT_EQ(clips.Result()[0]->channels(), 2);
  ASSERT_EQ(all.Result().size(), 3u);
  EXPECT_EQ(all.Result()[0]->name(), "Icons");
  EXPECT_EQ(all.Result()[1]->name(), "Click");
  EXPECT_EQ(all.Result()[2]->name(), "Goods");
  // The clip belongs to both label loads, the one for clips and the one for all objects, so each
  // holds a reference.
  EXPECT_EQ(Addressables::ReferenceCount("Audio/Click.wav"), 2);
}

TEST_F(AddressablesTest, LabelLoadsFailAsAWholeAndKeepNothing) {
  LogCapture log;
  auto empty = Addressables::LoadAssetsAsync<Object>("Empty");
  auto none = Addressables::LoadAssetsAsync<Object>("NoSuchLabel");
  auto wrongType = Addressables::LoadAssetsAsync<Object>("Config/Nope.json");
  // The label itself is known, but it has no asset of this type, and that counts as a failure
  // rather than as an empty success.
  auto templates = Addressables::LoadAssetsAsync<Template>("CommonAudio");
  templates.WaitForCompletion();
  EXPECT_EQ(templates.Status(), AsyncOperationStatus::Failed);
  for (auto* h : {&empty, &none, &wrongType}) {
    h->WaitForCompletion();
    EXPECT_EQ(h->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(h->Result().empty());
  }
  EXPECT_TRUE(log.Contains("no address or label 'NoSuchLabel'", LogType::Error));
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
}

TEST_F(AddressablesTest, SpritesLoadFromTheirOwnFiles) {
  auto h = Addressables::LoadAssetAsync<Sprite>("Skin/Deck.png");
  std::shared_ptr<Sprite> deck = h.WaitForCompletion();
  ASSERT_TRUE(deck);
  EXPECT_EQ(deck->name, "Deck");
  EXPECT_EQ(deck->rect, Rect(0, 0, 512, 256));
  // The image is 512 by 256, so the pivot is at half its width, 256, and at height 0.
  EXPECT_EQ(deck->pivot, Vector2(256, 0));  // pixels
  EXPECT_TRUE(Addressables::HasKey<Sprite>("Skin/Deck.png"));
  // An atlas contains sprites, but its own address does not count as a sprite.
  EXPECT_FALSE(Addressables::HasKey<Sprite>("Atlas/Icons.spriteatlas"));
  Addressables::Release(h);
  EXPECT_FALSE(h.Result());
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
}

TEST_F(AddressablesTest, InstantiateAsyncMakesATrackedInstance) {
  GameObject* parent = GameObject::Create("Layer");
  auto h = Addressables::InstantiateAsync("Prefabs/Person/Sailor.prefab", parent->transform());
  // The instance is made when the operation completes, so the parent has no child yet.
  EXPECT_EQ(parent->transform()->childCount(), 0);
  Frames(3);
  ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
  Ref<GameObject> sailor = h.Result();
  ASSERT_TRUE(sailor);
  EXPECT_EQ(sailor->name(), "Sailor(Clone)");
  EXPECT_EQ(sailor->transform()->parent(), parent->transform());
  EXPECT_NE(sailor->transform()->Find("Body"), nullptr);
  EXPECT_EQ(Addressables::InstanceCount(), 1u);
  // The living instance holds a reference to its template; releasing the instance gives it back
  // and the count returns to 0.
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Person/Sailor.prefab"), 1);

  EXPECT_TRUE(Addressables::ReleaseInstance(sailor.Get()));
  EXPECT_FALSE(Addressables::ReleaseInstance(parent));  // not made by the store
  // The object is checked after a further step, since destruction is carried out by the frame.
  Engine::Step(kFrame);
  EXPECT_FALSE(sailor);
  EXPECT_EQ(Addressables::InstanceCount(), 0u);
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Person/Sailor.prefab"), 0);
}

TEST_F(AddressablesTest, InstantiateFailsWhenTheParentIsGoneByThen) {
  GameObject* parent = GameObject::Create("Layer");
  auto h = Addressables::InstantiateAsync("Prefabs/Person/Cook.prefab", parent->transform());
  // The parent was valid when the request was made and is destroyed while the template is still
  // loading. The operation has to notice this at completion, and it also has to give back the
  // template it loaded.
  Destroy(parent);
  LogCapture log;
  Frames(3);
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains("parent was destroyed", LogType::Error));
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Person/Cook.prefab"), 0);
}

TEST_F(AddressablesTest, LocationsAndDownloadSize) {
  auto found = Addressables::LoadResourceLocationsAsync("Spine/Cook.asset");
  auto label = Addressables::LoadResourceLocationsAsync<AudioClip>("Mixed");
  auto none = Addressables::LoadResourceLocationsAsync("Prefabs/LockArea/Nope.prefab");
  auto size = Addressables::GetDownloadSizeAsync("PersonPrefabs");
  found.WaitForCompletion();
  label.WaitForCompletion();
  none.WaitForCompletion();
  ASSERT_EQ(found.Result().size(), 1u);
  EXPECT_EQ(found.Result()[0].ResourceType, "SkeletonDataAsset");
  ASSERT_EQ(label.Result().size(), 1u);
  EXPECT_EQ(label.Result()[0].PrimaryKey, "Audio/Click.wav");
  // Looking up an unknown key succeeds with an empty list, whereas loading it fails. Callers can
  // therefore test for an asset without causing a failed operation, but must look at the list and
  // not just at the status.
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(none.Result().empty());
  EXPECT_EQ(size.WaitForCompletion(), 0);
  EXPECT_TRUE(Addressables::HasKey("CommonAudio"));
  // A label counts as a key of a type when it has an asset of that type, so the same label answers
  // yes for skeleton data and no for templates.
  EXPECT_TRUE(Addressables::HasKey<SkeletonDataAsset>("EmployeeSpine"));
  EXPECT_FALSE(Addressables::HasKey<Template>("EmployeeSpine"));
}

TEST_F(AddressablesTest, InitializeReadsTheCatalogueAndCompletesNextFrame) {
  auto init = Addressables::InitializeAsync();
  EXPECT_FALSE(init.IsDone());
  // Initialization needs a single frame, not the three that a load takes by default.
  Engine::Step(kFrame);
  ASSERT_TRUE(init.IsDone());
  EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_TRUE(init.Result());
  EXPECT_NE(init.Result()->Find("Skin/Deck.png"), nullptr);

  // A store without a catalogue fails to start and finds nothing.
  Addressables::SetRootPath((TempDir() / "empty").generic_string());
  LogCapture log;
  auto none = Addressables::InitializeAsync();
  none.WaitForCompletion();
  EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(log.Contains("cannot read the asset catalogue", LogType::Error));
  // The same address was found in the catalogue above; after the change of root nothing of the old
  // catalogue may answer.
  EXPECT_FALSE(Addressables::HasKey("Skin/Deck.png"));
}

TEST_F(AddressablesTest, PerKeyLoadFrames) {
  // The longer time applies to this address alone. After 3 frames the other clip is done at the
  // default, while this one stands at 3/5; 2 more frames complete it.
  Addressables::SetLoadFrames("Audio/Horn.wav", 5);
  auto quick = Addressables::LoadAssetAsync<AudioClip>("Audio/Click.wav");
  auto slow = Addressables::LoadAssetAsync<AudioClip>("Audio/Horn.wav");
  Frames(3);
  EXPECT_TRUE(quick.IsDone());
  EXPECT_FALSE(slow.IsDone());
  EXPECT_FLOAT_EQ(slow.PercentComplete(), 3.0f / 5.0f);
  Frames(2);
  ASSERT_TRUE(slow.IsDone());
  EXPECT_FLOAT_EQ(slow.Result()->length(), 2.0f);
  EXPECT_EQ(slow.Result()->frequency(), 44100);
}

}  // namespace
}  // namespace engine
