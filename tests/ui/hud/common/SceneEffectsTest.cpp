// The small scene effects: the tennis rally's hits at 0.2 and 0.8 s in both directions, its game
// pause and speed, a second activation's own flight; the tap ripple handing itself back; the
// rubbish clearing's fade and completion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/widgets/ClickedWavePanel.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/state/MaroviaManager.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"
#include "ui/hud/common/ClickedRound.h"
#include "ui/hud/common/RubbishTween.h"
#include "ui/hud/common/TennisTween.h"

namespace Marovia {
namespace {

// The hit raises "huipai" a tenth of a second in; frames of 1/20 s.
constexpr const char* kPlayers = R"({
  "animations": [
    {"name": "wangqiu_da", "duration": 0.3, "events": [{"name": "huipai", "time": 0.1}]},
    {"name": "wangqiu", "duration": 1.0},
    {"name": "animation_shao", "duration": 0.4}
  ]
})";
constexpr float kFrame = 0.05f;

class SceneEffectsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    std::string error;
    data = engine::SkeletonDataAsset::FromJson(sys::Json::parse(kPlayers), "Tennis", error);
    ASSERT_TRUE(data) << error;
  }
  engine::skeleton::SkeletonAnimation* Player(const char* name) {
    auto* sk = engine::GameObject::Create(name)->AddComponent<engine::skeleton::SkeletonAnimation>();
    sk->SetSkeletonDataAsset(data.get());
    sk->Initialize(true);
    return sk;
  }
  // A rally from (0, 0) to (9, 0) on an inactive object, so that activating it starts it.
  TennisTween* Rally() {
    auto* go = engine::GameObject::Create("tennis");
    go->SetActive(false);
    auto* start = engine::GameObject::Create("start")->transform();
    auto* end = engine::GameObject::Create("end")->transform();
    end->SetPosition({9, 0, 0});
    auto* tennis = go->AddComponent<TennisTween>();
    tennis->startPos = start;
    tennis->endPos = end;
    tennis->ball = engine::GameObject::Create("ball")->transform();
    tennis->firstPlayer = Player("first");
    tennis->secondPlayer = Player("second");
    return tennis;
  }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::Engine::Step(kFrame);
  }
  static std::string Playing(engine::skeleton::SkeletonAnimation* sk) { return sk->AnimationName(); }

  std::unique_ptr<engine::SkeletonDataAsset> data;
};

TEST_F(SceneEffectsTest, TheRallyHitsAtBothEndsAndFollowsTheGameClock) {
  TennisTween* tennis = Rally();
  tennis->gameObject()->SetActive(true);
  Run(0.45f);
  EXPECT_EQ(tennis->Sequence(), nullptr) << "half a second of waiting";
  Run(0.1f);
  ASSERT_NE(tennis->Sequence(), nullptr);
  EXPECT_EQ(Playing(tennis->firstPlayer.Get()), TennisTween::HitAnimation);
  EXPECT_FALSE(tennis->IsStart);
  // At the first player's "huipai" the ball flies forward.
  Run(0.15f);
  EXPECT_TRUE(tennis->IsStart);
  EXPECT_FALSE(tennis->IsEnd);
  EXPECT_GT(tennis->ball->position().x, 0.0f);
  // Past 0.8 s of flight the second player hits and sends it back.
  Run(0.8f);
  EXPECT_EQ(Playing(tennis->secondPlayer.Get()), TennisTween::HitAnimation);
  Run(0.15f);
  EXPECT_TRUE(tennis->IsEnd);
  EXPECT_FALSE(tennis->IsStart);
  EXPECT_EQ(Playing(tennis->firstPlayer.Get()), TennisTween::StandAnimation) << "back to standing after the hit";
  const float backFrom = tennis->ball->position().x;
  Run(0.2f);
  EXPECT_LT(tennis->ball->position().x, backFrom) << "flying backwards";
  // Flying back past 0.2 s, the first player hits again.
  for (int frame = 0; frame < 40 && Playing(tennis->firstPlayer.Get()) != TennisTween::HitAnimation; ++frame)
    engine::Engine::Step(kFrame);
  ASSERT_EQ(Playing(tennis->firstPlayer.Get()), TennisTween::HitAnimation);
  EXPECT_NEAR(tennis->Sequence()->Elapsed(), TennisTween::FirstHitAt, kFrame);

  // Between hits, a game pause stops the ball with the other game tweens until the game resumes.
  for (int frame = 0; frame < 40 && (Playing(tennis->firstPlayer.Get()) == TennisTween::HitAnimation ||
                                     Playing(tennis->secondPlayer.Get()) == TennisTween::HitAnimation);
       ++frame)
    engine::Engine::Step(kFrame);
  MaroviaManager::I().Pause("test");
  const float pausedAt = tennis->ball->position().x;
  Run(0.5f);
  EXPECT_FLOAT_EQ(tennis->ball->position().x, pausedAt);
  MaroviaManager::I().Resume("test");
  Run(0.1f);
  EXPECT_NE(tennis->ball->position().x, pausedAt);

  engine::Component::Destroy(tennis->gameObject());
  Run(0.1f);
  Run(2.0f);  // no stand animation is started again once ended
}

TEST_F(SceneEffectsTest, TheFlightTakesTheGameSpeedItWasBuiltWith) {
  MaroviaManager::I().GameSpeed = 2.0f;
  TennisTween* tennis = Rally();
  tennis->gameObject()->SetActive(true);
  Run(0.55f);
  ASSERT_NE(tennis->Sequence(), nullptr);
  EXPECT_FLOAT_EQ(tennis->Sequence()->timeScale(), 2.0f);
  MaroviaManager::I().GameSpeed = 1.0f;
}

TEST_F(SceneEffectsTest, ASwitchOffAndOnWithinTheWaitBuildsASecondFlight) {
  TennisTween* tennis = Rally();
  tennis->gameObject()->SetActive(true);
  Run(0.2f);
  tennis->SetEnabled(false);
  tennis->SetEnabled(true);
  Run(0.4f);
  EXPECT_EQ(tennis->FlightsBuilt(), 1);
  Run(0.3f);
  EXPECT_EQ(tennis->FlightsBuilt(), 2);
}

TEST_F(SceneEffectsTest, TheRippleHandsItselfBackWhenItEnds) {
  auto* go = engine::GameObject::Create("ripple");
  auto* ripple = go->AddComponent<ClickedRound>();
  auto* sk = go->AddComponent<engine::skeleton::SkeletonGraphic>();
  sk->SetSkeletonDataAsset(data.get());
  ripple->skeleton = sk;
  int returned = 0;
  ripple->PlayAnima([&] { ++returned; });
  EXPECT_EQ(sk->AnimationName(), "animation_shao");
  Run(0.3f);
  EXPECT_EQ(returned, 0);
  Run(0.2f);
  EXPECT_EQ(returned, 1);
  // Without an action, and without a skeleton, it plays and stops quietly.
  ripple->PlayAnima(nullptr);
  Run(0.5f);
  ripple->skeleton = nullptr;
  ripple->PlayAnima([&] { ++returned; });
  EXPECT_EQ(returned, 2);
}

// The bundled tap panel: its pool copies the ripple, each copy playing its own skeleton and going
// back to the pool when the ripple ends.
TEST_F(SceneEffectsTest, TheBundledTapPanelPoolsRipplesThatComeBack) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/UIPanels/ClickedWavePanel.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = engine::Instantiate(t);
  auto* panel = obj ? obj->GetComponent<ClickedWavePanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->WaveObject);
  ASSERT_GT(panel->PoolSize, 0);
  panel->poolClass.CreatePool(panel->WaveObject.Get(), panel->PoolSize);
  ASSERT_TRUE(panel->CreateWave({100, 100}));
  engine::GameObject* wave = panel->poolClass.ObjectPool()[0].Get();
  ASSERT_NE(wave, nullptr);
  auto* ripple = wave->GetComponent<ClickedRound>();
  ASSERT_NE(ripple, nullptr);
  ASSERT_TRUE(ripple->skeleton);
  EXPECT_TRUE(ripple->skeleton->transform()->IsChildOf(wave->transform())) << "the copy plays its own skeleton";
  EXPECT_TRUE(wave->activeSelf());
  // The ripple lies over the tapped button until the finger lifts: it must not take the release.
  for (auto* g : wave->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_FALSE(g->raycastTarget()) << g->gameObject()->name();
  Run(1.0f);
  EXPECT_FALSE(wave->activeSelf());
  engine::DestroyImmediate(obj);
}

TEST_F(SceneEffectsTest, TheRubbishFadesOutThenRunsItsAction) {
  auto* go = engine::GameObject::Create("rubbish");
  auto* tween = go->AddComponent<RubbishTween>();
  tween->tileLayer = go->AddComponent<engine::SpriteRenderer>();
  int done = 0;
  tween->Play([&] { ++done; });
  EXPECT_FLOAT_EQ(tween->tileLayer->color().a, 1.0f);
  Run(0.15f);
  EXPECT_GT(tween->tileLayer->color().a, 0.0f);
  EXPECT_LT(tween->tileLayer->color().a, 1.0f);
  EXPECT_EQ(done, 0);
  Run(0.2f);
  EXPECT_FLOAT_EQ(tween->tileLayer->color().a, 0.0f);
  EXPECT_EQ(done, 1);
  tween->Play(nullptr);
  Run(0.4f);
  EXPECT_FLOAT_EQ(tween->tileLayer->color().a, 0.0f);
}

}  // namespace
}  // namespace Marovia
