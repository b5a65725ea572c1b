// The ship body: which decks load and where, the order of its set-up, level-up unlocks and the
// simulation clock.
#include "game/body/MaroviaBodyCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/body/ShipSceneWorld.h"
#include "engine/files/FileSystem.h"
#include "game/floor/StrollPoint.h"
#include "platform/sim/AssetPackDeliverySim.h"
#include "support/ContentPacks.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/LockAreaView.h"

namespace {

using Marovia::FloorManager;
using Marovia::MaroviaBodyCtrl;
using Marovia::MaroviaManager;
using shiptest::CallLog;

// Tests set the saved level before building the body, because the level decides which decks load
// at that point.
class MaroviaBodyCtrlTest : public shiptest::ShipSceneWorld {
 protected:
  // Keeps the dictionary's own order, so comparing the result checks the order in which decks were
  // added as well as which ones exist.
  static std::vector<int32_t> Ids(MaroviaBodyCtrl* body) {
    std::vector<int32_t> ids;
    for (auto& [id, f] : body->GetFloorDic()) ids.push_back(id);
    return ids;
  }
  static bool Has(const CallLog& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
  }
};

TEST_F(MaroviaBodyCtrlTest, DecksLoadByLevelInFloorOrderAndDeckTwoSitsApart) {
  struct Case {
    int32_t lv;
    std::vector<int32_t> decks;
  };
  // The levels add decks step by step: -1 is there by level 3, 2 by level 5 and 3 by level 12.
  // Deck -1 comes last here, unlike after a level-up, where it precedes deck 2.
  for (const Case& c : {Case{1, {1}}, Case{3, {1, -1}}, Case{5, {1, 2, -1}}, Case{12, {1, 2, 3, -1}}}) {
    save->PropertySaveData->Lv = c.lv;
    MaroviaBodyCtrl* body = MakeBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(Ids(body), c.decks) << "level " << c.lv;
    for (auto& [id, floor] : body->GetFloorDic()) {
      // Deck 2 alone has an offset; the others sit at the origin of bodyCon.
      const engine::Vector3 expected = id == 2 ? engine::Vector3(4.6f, 8.3f, 0) : engine::Vector3::zero;
      EXPECT_EQ(floor->transform()->localPosition(), expected) << "deck " << id;
      EXPECT_EQ(floor->transform()->parent(), body->bodyCon.Get());
      EXPECT_FALSE(floor->RoadBlocks.empty()) << "deck " << id;
    }
    engine::Destroy(body->gameObject());
    // Gives the destroyed body a frame to go before the next level builds another.
    engine::Engine::Step(0.02f);
  }
}

TEST_F(MaroviaBodyCtrlTest, InitWiresTheManagersInOrderAndCopiesStrollPointsBeforeLockAreas) {
  save->PropertySaveData->Lv = 5;
  save->LockRubbishAreaData->_areaList = {1};  // deck 1's area is cleared, deck 2's is not
  MaroviaBodyCtrl* body = InitBody();
  // The whole log is compared, so an extra, missing or reordered call fails. Saved buildings are
  // recovered before the default ones are created, and the decks come last.
  EXPECT_EQ(log, (CallLog{"Visitors.Init", "Buildings.Init", "Buildings.Recover", "Buildings.Create 103004 default",
                          "Buildings.Create 103006 default", "Decks.Init"}));
  EXPECT_EQ(MaroviaManager::I().MaroviaBody(), body);
  auto* deck1 = body->GetFloorDic().Find(1)->Get();
  // The copy holds the open points only; the deck itself gained the cleared area's two.
  EXPECT_EQ(body->StrollPointsDic.Find(1)->size(), 5u);
  // Five open points plus the two of the cleared area make seven. Had the copy been taken after
  // the lock areas were handled, it would hold seven too.
  EXPECT_EQ(deck1->StrollPoints.size(), 7u);
  // A cleared area leaves no view behind, while deck 2's uncleared one keeps its view and its
  // points stay out of the list.
  EXPECT_EQ(deck1->LockAreaViews.Count(), 0);
  auto* deck2 = body->GetFloorDic().Find(2)->Get();
  EXPECT_EQ(deck2->LockAreaViews.Count(), 1);
  EXPECT_EQ(deck2->StrollPoints.size(), 5u);
  // Every deck's option views are reachable through the body, refreshed once it is set up.
  for (int32_t bId : {200000, 103004, 102001, 103006}) {
    auto* v = body->GetBuildingOptionView(bId);
    ASSERT_NE(v, nullptr) << bId;
    EXPECT_GE(v->RefreshCount(), 1);
  }
  // The two lookups fail differently: an unknown building gives null, whereas asking for a deck
  // that is not loaded, such as 3 at level 5, throws.
  EXPECT_EQ(body->GetBuildingOptionView(424242), nullptr);
  EXPECT_THROW(body->GetFloor(3), std::out_of_range);
}

TEST_F(MaroviaBodyCtrlTest, ALevelUpLoadsEveryDeckItReachesAndNoOther) {
  MaroviaBodyCtrl* body = InitBody();
  // Bakes only what is loaded now, deck 1, so a root found later for another deck must come from
  // the unlock itself.
  jps->BakeAll();
  ASSERT_EQ(Ids(body), (std::vector<int32_t>{1}));
  save->PropertySaveData->Lv = 5;
  // The jump from level 1 to 5 passes the unlock levels of two decks, and one call has to load
  // both.
  save->CallOnLevelUp();
  for (int i = 0; i < 3; ++i) engine::Engine::Step(0.02f);
  // In the order of the unlock table's rows (-1 before 2).
  EXPECT_EQ(Ids(body), (std::vector<int32_t>{1, -1, 2}));
  EXPECT_NE(jps->SelectJPSRoot(2), nullptr) << "a new deck is baked";
  EXPECT_NE(jps->SelectJPSRoot(-1), nullptr);
  // Deck 3 is beyond level 5, so it must be neither loaded nor baked.
  EXPECT_EQ(jps->SelectJPSRoot(3), nullptr);
  // Asking again for a loaded deck changes nothing.
  auto again = body->UnlockNewFloor(2);
  // The task is already complete on return, with no frame needed, and the deck is not added twice.
  EXPECT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(Ids(body), (std::vector<int32_t>{1, -1, 2}));
}

TEST_F(MaroviaBodyCtrlTest, ALevelUpRefreshesTheLockAreasOfTheLoadedDecks) {
  save->PropertySaveData->Lv = 5;
  MaroviaBodyCtrl* body = InitBody();
  auto* deck2 = body->GetFloorDic().Find(2)->Get();
  ASSERT_EQ(deck2->LockAreaViews.Count(), 1);
  Marovia::LockAreaView* area = nullptr;
  for (auto& [id, view] : deck2->LockAreaViews) area = view.Get();
  ASSERT_NE(area, nullptr);
  // Set-up may have refreshed the view already, so the test compares against the count at this
  // point.
  const int32_t before = area->RefreshCount();
  // The level itself is unchanged and no frame is stepped: the call alone must refresh each view,
  // once and at once.
  save->CallOnLevelUp();
  EXPECT_EQ(area->RefreshCount(), before + 1);
}

TEST_F(MaroviaBodyCtrlTest, ADeckWaitsForItsPackAndJoinsOnceThePackCompletes) {
  testsupport::SetContentPacksOn(true, {{"Remote_Floor2", {"b"}}, {"Remote_LowerHold", {"l"}}, {"Remote_Port", {"p"}}});
  // Each simulated delivery takes half a second, so the ten steps of 0.1 s below are enough for
  // one pack.
  platform::AssetPackDelivery::script().seconds = 0.5;
  // The lower hold arrived before the ship is built.
  packs->DownloadAsset(Marovia::AssetDeliveryType::Remote_LowerHold, Marovia::RemoteAssetType::Gp, false, nullptr, nullptr);
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.1f);
  ASSERT_TRUE(packs->IsDownload(Marovia::AssetDeliveryType::Remote_LowerHold));
  save->PropertySaveData->Lv = 5;
  MaroviaBodyCtrl* body = InitBody();
  jps->BakeAll();
  // Level 5 allows deck 2, but a missing pack only leaves that deck out; the rest of the ship is
  // still set up.
  EXPECT_EQ(Ids(body), (std::vector<int32_t>{1, -1})) << "deck 2's pack is missing";
  packs->OldUserBeginDownload(nullptr, nullptr);
  for (int i = 0; i < 60; ++i) engine::Engine::Step(0.1f);
  // Deck 2 joins at the end because it was added late, giving 1, -1, 2 instead of the 1, 2, -1 of
  // a ship built with every pack present.
  EXPECT_EQ(Ids(body), (std::vector<int32_t>{1, -1, 2})) << "the port pack changes nothing";
  // BakeAll ran before this deck arrived, so joining late has to include baking it.
  EXPECT_NE(jps->SelectJPSRoot(2), nullptr);
}

TEST_F(MaroviaBodyCtrlTest, TheClockRunsOnlyWhenLoadReadyAndNotPausedInAFixedOrder) {
  InitBody();
  shiptest::RecordingShip* ship = engine::GameObject::Create("ship")->AddComponent<shiptest::RecordingShip>();
  // The ship writes to the same log as the managers, which lets one list show the order across all
  // of them.
  ship->log = &log;
  Marovia::ShipAndWharfManager::I().ShipCtrl = ship;
  MaroviaManager& state = MaroviaManager::I();
  struct Case {
    const char* name;
    bool loadReady;
    bool paused;
    float speed;
    CallLog expected;
  };
  // A step of 0.1 s is 100 ms, doubled to 200 at speed 2. Decks receive both the unscaled and the
  // scaled time, hence "100 200"; the others get the scaled time only.
  const Case cases[] = {
      {"before load-ready", false, false, 1.0f, {}},
      {"paused", true, true, 1.0f, {}},
      {"running", true, false, 1.0f, {"Buildings.Update 100", "Decks.Update 100 100", "Visitors.Update 100", "Ship.Update 100"}},
      {"double speed", true, false, 2.0f, {"Buildings.Update 200", "Decks.Update 100 200", "Visitors.Update 200", "Ship.Update 200"}},
  };
  for (const Case& c : cases) {
    state.LoadReady = c.loadReady;
    state.PauseMark = c.paused;
    state.GameSpeed = c.speed;
    // Several frames while idle leave nothing to catch up afterwards.
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.1f);
    // Drops the set-up entries and those of the warm-up frames, so exactly one frame is compared.
    log.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(MaroviaBodyCtrlTest, BundledDecksHoldEachOptionViewBuildingIdOnce) {
  // Shared by all decks, since the body finds an option view by building id alone and the same id
  // on two decks would be ambiguous.
  std::set<int32_t> seen;
  for (int32_t floorId : {1, 2, 3, -1}) {
    engine::Ref<engine::Template> t = assets->GetFloorPrefab(floorId);
    ASSERT_TRUE(t) << floorId;
    engine::GameObject* deck = engine::Instantiate(t);
    auto* floor = deck->GetComponent<Marovia::MaroviaFloor>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->FloorId, floorId);
    for (auto* v : floor->buildOptionCon->gameObject()->GetComponentsInChildren<Marovia::BuildingOptionView>(true)) {
      // insert reports false for an id already in the set, which catches repeats within one deck
      // as well as between decks.
      EXPECT_TRUE(seen.insert(v->BId).second) << "building " << v->BId << " on deck " << floorId;
    }
  }
  // Without this the test would pass even if no deck held a single option view.
  EXPECT_FALSE(seen.empty());
}

}  // namespace
