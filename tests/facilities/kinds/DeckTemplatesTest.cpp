// The bundled foredeck, observation deck and lower-hold templates hold what their controllers
// read: the foredeck's nine chairs (6 to 9 under the container hidden while an activity is open),
// sides, stands, the drawing and praying places, the activity line and both characters with the
// prayer's three parts and its light cue; the observation deck's four seats and two telescopes;
// each lower-hold room's three console kinds and its engineer, with a staff row for it; the
// warehouse and freight room with nothing to run; the three shops' queues, consultation and pay
// points, shelves, fitting rooms, jewelry chair, show case, sofas, stairs and middle-area
// decoration, each shop's salesman, and the salesman's poses in every level of its look.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/files/FileSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/BuildingTemplatesWorld.h"
#include "facilities/kinds/ClothingShop.h"
#include "facilities/kinds/DynamicRoom.h"
#include "facilities/kinds/GiftStore.h"
#include "facilities/kinds/JewelryStore.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ObservationDeck.h"
#include "people/staff/ClothingShopSale.h"
#include "people/staff/Engineer.h"
#include "ui/deck/ActivityPropView.h"

namespace Marovia {
namespace {

class DeckTemplatesTest : public BuildingTemplatesWorld {};

TEST_F(DeckTemplatesTest, TheForedeckTemplate) {
  engine::GameObject* obj = Load("Foredeck");
  ASSERT_NE(obj, nullptr);
  auto* deck = obj->GetComponent<Foredeck>();
  ASSERT_NE(deck, nullptr);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::ForedeckChair], 9);
  EXPECT_GE(slots[FacilityType::ForedeckSide], 1);
  EXPECT_GE(slots[FacilityType::ForedeckStand], 1);
  ASSERT_TRUE(deck->chair2Con);
  int32_t extra = 0;
  for (BITrigger* t : deck->chair2Con->GetComponentsInChildren<BITrigger>(true))
    if (t->FacilityType == FacilityType::ForedeckChair) {
      ++extra;
      EXPECT_GE(t->CustomId, "Chair6") << t->CustomId;
    }
  EXPECT_EQ(extra, 4);
  deck->InitTriggers();
  EXPECT_NE(deck->FindTrigger(Foredeck::DrawCustomId), nullptr);
  EXPECT_NE(deck->FindTrigger(Foredeck::PrayCustomId), nullptr);
  EXPECT_GE(deck->ActivityLineUpPointTriggers.size(), 2u);
  EXPECT_TRUE(deck->puzzlePropView && deck->gridPropView && deck->drawCon && deck->yateCon);
  ASSERT_TRUE(deck->yateSk && deck->drawSk && deck->prayLightSk);
  for (const char* anim : {Foredeck::YateIdleAnimName, Foredeck::YatePray1AnimName, Foredeck::YatePray2AnimName,
                           Foredeck::YatePray3AnimName}) {
    EXPECT_GT(deck->yateSk->GetAnimationDuration(anim), 0.0f) << anim;
  }
  EXPECT_GT(deck->drawSk->GetAnimationDuration("front_draw"), 0.0f);
  EXPECT_GT(deck->prayLightSk->GetAnimationDuration("animation"), 0.0f);
  // The closing part carries the cue that flashes the light.
  const std::string yate = *engine::FileSystem::ReadAllText(testsupport::BundledAssetsDir() +
                                                            "/addressables/Spine/Building/Foredeck/Yate.asset");
  EXPECT_NE(yate.find("\"qifu\""), std::string::npos);
}

TEST_F(DeckTemplatesTest, TheObservationDeckTemplate) {
  engine::GameObject* obj = Load("ObservationDeck");
  ASSERT_NE(obj, nullptr);
  EXPECT_NE(obj->GetComponent<ObservationDeck>(), nullptr);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::ObservationDickSit], 4);
  EXPECT_EQ(slots[FacilityType::ObservationDickTelescope], 2);
}

TEST_F(DeckTemplatesTest, EachLowerHoldRoomHasThreeConsoleKindsAndItsEngineer) {
  struct Case {
    const char* name;
    int32_t bId;
  };
  const std::string staff = *engine::FileSystem::ReadAllText(testsupport::BundledAssetsDir() +
                                                             "/addressables/MaroviaCore/Config/EmployeeConfig.json");
  for (const Case& c : {Case{"LH_DynamicRoom", 101030}, Case{"LH_PowerRoom", 102013}, Case{"LH_WaterRoom", 102012}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Load(c.name);
    ASSERT_NE(obj, nullptr);
    EXPECT_NE(obj->GetComponent<DynamicRoom>(), nullptr);
    auto slots = Slots(obj);
    for (FacilityType console : {FacilityType::ComputerLeftFacilityPoint, FacilityType::ComputerRightFacilityPoint,
                                 FacilityType::CentreConsoleFacilityPoint})
      EXPECT_EQ(slots[console], 1) << static_cast<int>(console);
    int32_t engineerId = 0;
    for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true))
      if (t->BIType == BuildingItemType::Employee && t->GetComponent<Engineer>()) engineerId = t->EmployeeID;
    ASSERT_NE(engineerId, 0);
    EXPECT_NE(staff.find("{\"BId\":" + std::to_string(c.bId) + ",") , std::string::npos);
    EXPECT_NE(staff.find("\"EId\":" + std::to_string(engineerId) + ",\"EType\":10"), std::string::npos);
  }
}

// Each shop: its queue, consultation point, pay point and pay queue, its own places, and the
// salesman who answers the consultation; the jewelry store also its stairs and the animated
// decoration in its middle area.
TEST_F(DeckTemplatesTest, TheShopTemplates) {
  struct Case {
    const char* name;
    size_t queue;
    std::map<FacilityType, int32_t> slots;
    bool (*isKind)(engine::GameObject*);
  };
  const Case cases[] = {
      {"GiftStore", 4,
       {{FacilityType::ConsultPoint, 1}, {FacilityType::PayPoint, 1}, {FacilityType::GiftStoreGoodsShelf, 3}},
       [](engine::GameObject* o) { return o->GetComponent<GiftStore>() != nullptr; }},
      {"ClothingShop", 2,
       {{FacilityType::ConsultPoint, 1},
        {FacilityType::PayPoint, 1},
        {FacilityType::ClothingPickUp, 3},
        {FacilityType::ClothingFittingRoom, 2}},
       [](engine::GameObject* o) { return o->GetComponent<ClothingShop>() != nullptr; }},
      {"JewelryStore", 1,
       {{FacilityType::ConsultPoint, 1},
        {FacilityType::PayPoint, 1},
        {FacilityType::JewelryChairFacilityPoint, 1},
        {FacilityType::JewelryShowFacilityPoint, 1},
        {FacilityType::JewelrySofaFacilityPoint, 2}},
       [](engine::GameObject* o) { return o->GetComponent<JewelryStore>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Load(c.name);
    ASSERT_NE(obj, nullptr);
    auto* shop = obj->GetComponent<Building>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(c.isKind(obj));
    EXPECT_EQ(Slots(obj), c.slots);
    ASSERT_TRUE(shop->InitTriggers());
    EXPECT_EQ(shop->EnterLineUpTriggers.size(), c.queue);
    EXPECT_GE(shop->PayLineUpTriggers.size(), 1u);
    std::vector<BITrigger*> salesmen;
    for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true))
      if (t->BIType == BuildingItemType::Employee && t->GetComponent<ClothingShopSale>()) salesmen.push_back(t);
    ASSERT_EQ(salesmen.size(), 1u);
    EXPECT_NE(salesmen.front()->EmployeeID, 0);
    EXPECT_TRUE(salesmen.front()->GetComponent<ClothingShopSale>()->PersonSk);
  }
  auto* jewelry = Load("JewelryStore")->GetComponent<JewelryStore>();
  EXPECT_EQ(jewelry->StairUpTriggers.size(), 3u);
  EXPECT_EQ(jewelry->StairDownTriggers.size(), 3u);
  ASSERT_TRUE(jewelry->MidlleAreaBITrigger);
  EXPECT_TRUE(jewelry->MidlleAreaBITrigger->CanDIY);
  jewelry->SetCurAnimationComponet();
  ASSERT_NE(jewelry->CurSkeletonAni(), nullptr);
  EXPECT_GT(jewelry->CurSkeletonAni()->GetAnimationDuration("animation"), 0.0f);
}

// Every level of the salesman's look holds the poses the salesman plays.
TEST_F(DeckTemplatesTest, EachSalesmanSkeletonHoldsTheSalesmansPoses) {
  for (int32_t lv = 1; lv <= 3; ++lv) {
    const std::string address = "Spine/Employee/Salesman/Employee_Salesman_" + std::to_string(lv) + ".asset";
    SCOPED_TRACE(address);
    auto handle = engine::Addressables::LoadAssetAsync<engine::SkeletonDataAsset>(address);
    engine::Ref<engine::SkeletonDataAsset> data = handle.WaitForCompletion();
    ASSERT_TRUE(data);
    for (int32_t pose = 0; pose < 6; ++pose) {
      const std::string& name = ClothingShopSale::AnimName(static_cast<SaleAnimState>(pose));
      EXPECT_GT(data->GetAnimationDuration(name), 0.0f) << name;
    }
    engine::Addressables::Release(handle);
  }
}

// The warehouse and the freight room only stand there: no controller, no places, no points, no staff.
TEST_F(DeckTemplatesTest, TheRoomsThatOnlyStandThere) {
  struct Case {
    const char* name;
    bool (*isKind)(engine::GameObject*);
  };
  const Case cases[] = {
      {"WareHouse", [](engine::GameObject* o) { return o->GetComponent<WareHouse>() != nullptr; }},
      {"LH_FreightHouseAreaRoom",
       [](engine::GameObject* o) { return o->GetComponent<FreightHouseAreaRoom>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Load(c.name);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(c.isKind(obj));
    auto* room = obj->GetComponent<Building>();
    ASSERT_TRUE(room->InitTriggers());
    EXPECT_TRUE(Slots(obj).empty());
    EXPECT_TRUE(room->EnterLineUpTriggers.empty() && room->EntrancePointTriggers.empty());
    for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true))
      EXPECT_NE(t->BIType, BuildingItemType::Employee) << t->gameObject()->name();
    room->SetUp();
    EXPECT_EQ(room->FsmImpl, nullptr);
  }
}

}  // namespace
}  // namespace Marovia
