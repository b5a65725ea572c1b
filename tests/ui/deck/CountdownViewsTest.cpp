// The sailing-event countdowns over visitors: the find-goods text and shrinking bar, and the
// scenery countdown that keeps the game speed it started with.
#include <gtest/gtest.h>

#include <memory>

#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "game/state/MaroviaManager.h"
#include "support/BoundGameScope.h"
#include "support/WorldTest.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/deck/NewSceneryCDView.h"

namespace {

using namespace Marovia;
using engine::GameObject;

// Checks two countdowns that get their time in different ways. The find-goods view is told the
// elapsed share and the seconds left on each call, so it needs neither a scope nor engine steps.
// The scenery view takes its length from the event table and counts down by itself as the engine
// steps, so its test binds a game scope with that table first.
class CountdownViewsTest : public testsupport::WorldTest {};

TEST_F(CountdownViewsTest, TheFindGoodsTextIsWholeMinutesAndSecondsAndZeroAtTheEnd) {
  // Fractions are cut and not rounded (125.9 s reads 02:05), negative times read as zero, and
  // minutes run on past an hour, so 3600 s reads 60:00.
  const std::pair<float, const char*> cases[] = {
      {45.0f, "00:45"}, {125.0f, "02:05"}, {125.9f, "02:05"}, {0.0f, "00:00"}, {-3.0f, "00:00"}, {3600.0f, "60:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FindGoodsCDView::CountdownText(seconds), text) << seconds;

  GameObject* go = GameObject::Create("FindGoods");
  auto* view = go->AddComponent<FindGoodsCDView>();
  view->progressBar = GameObject::Create("bar", go->transform())->AddComponent<engine::SpriteRenderer>();
  view->Init(SailingEventType::Treasure);
  EXPECT_EQ(view->IconName(), "Treasure");
  view->SetCD(0.25f, 45.0f);
  // A quarter has passed, so three quarters of the 1.27 remain above the fixed 0.3: a width of
  // 1.2525.
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.75f * 1.27f + 0.3f);  // the bar shrinks as time passes
  EXPECT_EQ(view->TimeText(), "00:45");
  // An elapsed share above 1 leaves the bar at its smallest width and never makes it negative.
  view->SetCD(1.5f, -1.0f);
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.3f);
  EXPECT_EQ(view->TimeText(), "00:00");
}

TEST_F(CountdownViewsTest, ASceneryCountdownKeepsTheSpeedItStartedWith) {
  auto assets = std::make_shared<AssetsManager>();
  EventControlDetail row;
  row.Duration = 10.0f;
  assets->Collections()._eventControlDetailDic.Set(SailingEventType::Whale, &row);
  testsupport::BoundGameScope game([&](vosktest::RootScope& s) { s.Register(assets).As<Vosk::ISystem>(); });
  MaroviaManager& m = MaroviaManager::I();
  // The speed has to be set before the countdown starts, since that is the value it keeps.
  m.GameSpeed = 2.0f;
  GameObject* go = GameObject::Create("Scenery");
  auto* view = go->AddComponent<NewSceneryCDView>();
  view->progressBar = GameObject::Create("bar", go->transform())->AddComponent<engine::SpriteRenderer>();
  int ended = 0;
  view->Init(SailingEventType::Whale, false);
  EXPECT_EQ(view->IconName(), "img_pop_Event_Whale_mission");
  view->SetCD([&] { ++ended; }, true);
  m.OpenSpeedUp();  // a later speed change leaves the running countdown alone
  m.GameSpeed = 1.0f;
  // 2.4 s at double speed use up 4.8 of the 10 s, and the 5.2 left read 00:05. At the later speed
  // of 1 it would be 7.6 left, reading 00:07.
  for (int i = 0; i < 24; ++i) engine::Engine::Step(0.1f);  // 2.4 s at twice the speed
  EXPECT_EQ(view->TimeText(), "00:05");
  EXPECT_EQ(ended, 0);
  // 51 steps in all make 5.1 s, or 10.2 at double speed, just past the end. The callback must have
  // run exactly once.
  for (int i = 0; i < 27; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(view->TimeText(), "00:00");
  EXPECT_FLOAT_EQ(view->progressBar->size().x, 0.3f);
}

}  // namespace
