// A deck: locked and cleared areas with their points and obstacles, treasure draws, default
// buildings and the decoration shown only while the deck is in view.
#include "game/floor/MaroviaFloor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "game/body/ShipSceneWorld.h"
#include "game/ship/LongPressHandler.h"
#include "game/floor/StrollPoint.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/LockAreaItem.h"
#include "ui/deck/LockAreaView.h"
#include "ui/deck/TreasureItem.h"

namespace {

using Marovia::FloorManager;
using Marovia::MaroviaFloor;
using Marovia::StrollPoint;

class MaroviaFloorTest : public shiptest::ShipSceneWorld {
 protected:
  MaroviaFloor* Deck(int32_t id) { return body->GetFloorDic().Find(id)->Get(); }
  static bool InArea(StrollPoint* p) {
    engine::Transform* group = p->transform()->parent();
    return group && group->gameObject()->GetComponent<Marovia::LockAreaItem>();
  }
  Marovia::MaroviaBodyCtrl* body = nullptr;
};

TEST_F(MaroviaFloorTest, ALockedAreaBlocksAndHidesItsPointsUntilClearedAndACleardOneNeverDoes) {
  save->PropertySaveData->Lv = 5;
  save->LockRubbishAreaData->_areaList = {1};
  body = InitBody();
  jps->BakeAll();
  // Deck 1: cleared in the save: no view, no obstacle, its points count from the start.
  MaroviaFloor* deck1 = Deck(1);
  EXPECT_EQ(deck1->LockAreaViews.Count(), 0);
  EXPECT_TRUE(deck1->LockAreaBlocks.empty());
  EXPECT_EQ(std::count_if(deck1->StrollPoints.begin(), deck1->StrollPoints.end(),
                          [](auto& p) { return InArea(p.Get()); }),
            2);
  // Deck 2: locked: a view whose obstacle is on the deck's grid, its points not offered.
  MaroviaFloor* deck2 = Deck(2);
  ASSERT_EQ(deck2->LockAreaViews.Count(), 1);
  Marovia::LockAreaView* view = deck2->LockAreaViews.Find(2)->Get();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(deck2->LockAreaBlocks.size(), 1u);
  const auto* handles = jps->LayerHandles(2);
  ASSERT_NE(handles, nullptr);
  const size_t before = handles->size();
  EXPECT_TRUE(std::any_of(handles->begin(), handles->end(),
                          [&](auto& h) { return h.Get() == view->GetLayerHandle(); }));
  for (auto& p : deck2->StrollPoints) EXPECT_FALSE(InArea(p.Get()));
  const size_t treasureBefore = deck2->TreasurePoints().size();

  view->OnClearBtnClick();
  EXPECT_EQ(jps->LayerHandles(2)->size(), before - 1);
  EXPECT_EQ(std::count_if(deck2->StrollPoints.begin(), deck2->StrollPoints.end(),
                          [](auto& p) { return InArea(p.Get()); }),
            2);
  EXPECT_EQ(deck2->TreasurePoints().size(), treasureBefore + 1);
  // The deck keeps the cleared area's entries.
  EXPECT_EQ(deck2->LockAreaViews.Count(), 1);
}

TEST_F(MaroviaFloorTest, TreasureDrawsNeverRepeatALoneOneRepeatsAndNoneGivesNull) {
  body = InitBody();
  MaroviaFloor* deck = Deck(1);
  ASSERT_EQ(deck->TreasurePoints().size(), 3u);
  engine::Transform* last = deck->GetRandomTreasurePoint();
  for (int i = 0; i < 50; ++i) {
    engine::Transform* next = deck->GetRandomTreasurePoint();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, last);
    last = next;
  }
  // The chest goes onto one of them.
  body->ShowTreasure(1);
  EXPECT_EQ(body->GetTreasureItem()->Deck(), deck);

  // A deck with one treasure point gives it every time; a deck with none gives null.
  auto* bare = engine::GameObject::Create("bare", body->bodyCon.Get())->AddComponent<MaroviaFloor>();
  bare->FloorId = 3;
  auto* con = engine::GameObject::Create("treasure", bare->transform());
  bare->treasurePointsCon = con->transform();
  bare->Init();
  engine::LogCapture logs;
  EXPECT_EQ(bare->GetRandomTreasurePoint(), nullptr);
  EXPECT_TRUE(logs.Contains("no treasure point"));
  auto* group = engine::GameObject::Create("g", con->transform());
  auto* lone = engine::GameObject::Create("p", group->transform())->AddComponent<StrollPoint>();
  bare->InitAllStrollPoints();
  EXPECT_EQ(bare->GetRandomTreasurePoint(), lone->transform());
  EXPECT_EQ(bare->GetRandomTreasurePoint(), lone->transform());
}

TEST_F(MaroviaFloorTest, DefaultBuildingsAreCreatedOncePerOwnDeckAndSkippedWhenSaved) {
  save->PropertySaveData->Lv = 5;
  body = InitBody();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Buildings.Create 103004 default"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Buildings.Create 103006 default"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Buildings.Create 200000 default"), 0) << "it has a record";
  EXPECT_EQ(std::count(log.begin(), log.end(), "Buildings.Create 102001 default"), 0) << "not a default";

  // Saved defaults held back while their deck was locked come back with the deck.
  log.clear();
  Marovia::BuildingManager::I().OldUserIgnoreBIdsDic.Set(2, std::vector<int32_t>{103006});
  auto again = Deck(2)->UnlockDefaultBuilding();
  EXPECT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(log.front(), "Buildings.RecoverSingle 103006");
  EXPECT_FALSE(Marovia::BuildingManager::I().OldUserIgnoreBIdsDic.ContainsKey(2));
}

TEST_F(MaroviaFloorTest, SundriesShowOnlyWhileTheirDeckIsInView) {
  save->PropertySaveData->Lv = 5;
  body = InitBody();
  auto shown = [&](int32_t id) { return Deck(id)->sundries.front()->activeSelf(); };
  struct Case {
    int32_t floor;
    bool deck1, deck2;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{-10, false, false}, Case{-1, false, false}}) {
    FloorManager::ChangeFloor(c.floor, false);
    EXPECT_EQ(shown(1), c.deck1) << "floor " << c.floor;
    EXPECT_EQ(shown(2), c.deck2) << "floor " << c.floor;
  }
}

// Holding the elevator for a second reports every content pack: no download address answers in
// the bundled settings, so none is reachable and none is checked as consistent.
TEST_F(MaroviaFloorTest, ALongPressOnTheElevatorReportsEveryContentPack) {
  body = InitBody();
  MaroviaFloor* deck = Deck(1);
  ASSERT_TRUE(deck->elevatorLongPress);
  engine::LogCapture logs;
  engine::PointerEventData e;
  deck->elevatorLongPress->OnPointerDown(e);
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  EXPECT_FALSE(logs.Contains("准备检查", engine::LogType::Log)) << "not held long enough yet";
  for (int i = 0; i < 15; ++i) engine::Engine::Step(0.05f);
  EXPECT_TRUE(logs.Contains("准备检查,可以松手", engine::LogType::Log));
  for (const char* pack : {"Remote_Floor1", "Remote_Port", "Remote_Activity", "Remote_LowerHold", "Remote_Floor2", "Remote_Floor3"})
    EXPECT_TRUE(logs.Contains(std::string(pack) + " 分包存在:False 一致性:False 下载状态:", engine::LogType::Log)) << pack;
  EXPECT_FALSE(logs.Contains("None 分包存在", engine::LogType::Log));
}

TEST_F(MaroviaFloorTest, ARepeatedOptionViewBuildingIdIsRefused) {
  body = InitBody();
  MaroviaFloor* deck = Deck(1);
  auto* extra = engine::GameObject::Create("dup", deck->buildOptionCon.Get())->AddComponent<Marovia::BuildingOptionView>();
  extra->BId = 103004;
  deck->BuildingOptionViewDic.Clear();
  EXPECT_THROW(deck->Init(), std::logic_error);
}

}  // namespace
