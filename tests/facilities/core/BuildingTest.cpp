// The building base: markers of the template become queue points, slots and custom-id sets, and
// the level decides which parts are shown.
#include "facilities/core/Building.h"

#include <gtest/gtest.h>

#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BITrigger.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

// Assembles small templates from marker components under a root object and checks how the building
// reads them. Markers have to be in place before InitTriggers, which sorts them into point lists,
// slots and custom-id sets and reports failure on a clash. HandleTriggersByLevel then applies
// locks and level unlocks to decide which parts are shown, and the slot queries work on that
// result. The depth rounding is a static helper and needs no building.
class BuildingTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = engine::GameObject::Create("Restaurant");
    building = root->AddComponent<Building>();
  }
  BITrigger* Add(const std::string& name, BuildingItemType type, std::string customId = {}) {
    auto* t = engine::GameObject::Create(name, root->transform())->AddComponent<BITrigger>();
    t->BIType = type;
    t->CustomId = std::move(customId);
    return t;
  }
  // The id doubles as object name and custom id, and `mark` sets the slot's place when idle slots
  // are listed.
  BITrigger* AddSlot(const std::string& id, int32_t mark) {
    BITrigger* t = Add(id, BuildingItemType::Facility, id);
    t->FacilityType = FacilityType::DiningChair;
    t->FMark = mark;
    return t;
  }
  engine::GameObject* root = nullptr;
  Building* building = nullptr;
};

TEST_F(BuildingTest, EnterQueueCountsAtMostFourPoints) {
  // No points is a valid template with an empty queue, 3 lies under the cap and 5 is cut to 4.
  for (int32_t points : {0, 3, 5}) {
    SCOPED_TRACE(points);
    Building* b = engine::GameObject::Create("B")->AddComponent<Building>();
    for (int32_t i = 0; i < points; ++i) {
      auto* t = engine::GameObject::Create("P", b->transform())->AddComponent<BITrigger>();
      t->BIType = BuildingItemType::Point;
      t->ArrestPoint = BuildingItemPoint::LineUpPoint;
    }
    ASSERT_TRUE(b->InitTriggers());
    EXPECT_EQ(b->EnterLineUpCount(), std::min(points, 4));
  }
}

TEST_F(BuildingTest, MarkersGoToTheirListsAndSetsAndEmployeePlacesAreLeftToTheStaff) {
  Add("check", BuildingItemType::Point)->ArrestPoint = BuildingItemPoint::CheckPoint;
  Add("entrance", BuildingItemType::Point)->ArrestPoint = BuildingItemPoint::EntrancePoint;
  Add("pay", BuildingItemType::Point)->ArrestPoint = BuildingItemPoint::PayLineUpPoint;
  BITrigger* clerk = Add("clerk", BuildingItemType::Employee, "clerk");
  BITrigger* lockedClerk = Add("lockedClerk", BuildingItemType::Employee, "lockedClerk");
  lockedClerk->IsLock = true;
  BITrigger* anonymous = Add("anonymous", BuildingItemType::Employee);
  BITrigger* diy = Add("sign", BuildingItemType::DIYItem, "sign");
  diy->CanDIY = diy->DefaultDIY = true;
  // The marker is inactive before set-up, so the search has to include inactive objects; otherwise
  // FindTrigger would miss parts that a template starts hidden.
  Add("hiddenChair", BuildingItemType::Facility, "hiddenChair")->gameObject()->SetActive(false);

  ASSERT_TRUE(building->InitTriggers());
  EXPECT_EQ(building->CheckPointTriggers.size(), 1u);
  EXPECT_EQ(building->GetEntranceTrigger()->gameObject()->name(), "entrance");
  EXPECT_EQ(building->PayLineUpTriggers.size(), 1u);
  // An unlocked employee place keeps its state and joins no set; the others are hidden.
  EXPECT_TRUE(clerk->gameObject()->activeSelf());
  EXPECT_FALSE(building->UnlockCustomIds.count("clerk") || building->LockCustomIds.count("clerk"));
  EXPECT_TRUE(building->LockCustomIds.count("lockedClerk"));
  EXPECT_FALSE(lockedClerk->gameObject()->activeSelf());
  EXPECT_FALSE(anonymous->gameObject()->activeSelf());
  EXPECT_TRUE(building->DIYCustomIds.count("sign"));
  EXPECT_EQ(building->FindTrigger("hiddenChair")->gameObject()->name(), "hiddenChair");
  EXPECT_EQ(building->FindTrigger("nothing"), nullptr);
}

TEST_F(BuildingTest, ARepeatedCustomIdOrMergeIndexEndsTheSetUpWithItsLogLine) {
  engine::LogCapture log;
  Add("a", BuildingItemType::Virtual, "same");
  Add("b", BuildingItemType::Virtual, "same");
  // Set-up gives up at the second marker, and the log line names the marker already stored, a,
  // before the one that clashed, b.
  EXPECT_FALSE(building->InitTriggers());
  EXPECT_TRUE(log.Contains("自定义ID重复 已存在:  a CustomId: same b"));

  Building* merge = engine::GameObject::Create("M")->AddComponent<Building>();
  // Neither marker sets a merge index, so both keep 0 and the second collides with the first.
  for (const char* name : {"m1", "m2"})
    engine::GameObject::Create(name, merge->transform())->AddComponent<BITrigger>()->BIType = BuildingItemType::MergeItem;
  EXPECT_FALSE(merge->InitTriggers());
  EXPECT_TRUE(log.Contains("MergeItemTriggerDic 下标重复 已存在: MergeItemIndex: 0 m2"));
}

TEST_F(BuildingTest, IdleSlotsComeOutByMarkSkippingBusyAndReservedOnes) {
  // Slots are added out of mark order, so the expected a, c can come only from sorting. Two of
  // them share mark 1.
  AddSlot("c", 3);
  AddSlot("a", 1);
  AddSlot("b", 2);
  AddSlot("d", 1);
  ASSERT_TRUE(building->InitTriggers());
  // A slot's data exists while its part is shown, as the level test below checks, so this step has
  // to come before the slots are queried.
  building->HandleTriggersByLevel(false, false);
  ASSERT_EQ(building->FindFacilityCount(FacilityType::DiningChair), 4);
  // With mark 2 this slot would stand between a and c; being in use takes it out of the idle list
  // but not out of the total of 4.
  building->FindFacilityData(FacilityType::DiningChair, "b")->VisitorUse(7);
  building->FindFacilityData(FacilityType::DiningChair, "d")->Status = FacilityStatus::Reserve;

  std::vector<std::string> ids;
  for (auto& slot : building->FindIdleFacilities(FacilityType::DiningChair, nullptr)) ids.push_back(slot->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(building->FindIdleFacility(FacilityType::DiningChair, false, nullptr)->Id, "a");
  const std::vector<std::string> ignore{"a"};
  // Leaving out a does not bring back d with the same mark, because d is reserved; the next idle
  // slot is c.
  EXPECT_EQ(building->FindIdleFacility(FacilityType::DiningChair, false, &ignore)->Id, "c");
  EXPECT_EQ(building->FindIdleFacilitiesCount(FacilityType::DiningChair), 2);
  EXPECT_EQ(building->FindIdleFacility(FacilityType::Bed, true, nullptr), nullptr);
  // For a type the building lacks, this returns null while FindTriggers returns an empty list, so
  // callers have to test the two results differently.
  EXPECT_EQ(building->FindFacilities(FacilityType::Bed), nullptr);
  EXPECT_TRUE(building->FindTriggers(FacilityType::Bed).empty());
}

TEST_F(BuildingTest, LevelUnlockEntriesApplyInOrderUpToLevelMinusTwo) {
  BITrigger* lamp = AddSlot("lamp", 0);
  lamp->IsLock = true;
  BITrigger* sofa = AddSlot("sofa", 0);
  sofa->IsLock = true;
  BuildingUpgradeConfig upgrade;
  upgrade.Upgrade.resize(2);
  // Entry i belongs to level i + 2, since level 1 unlocks nothing: this one applies from level 2
  // and the next from level 3.
  upgrade.Upgrade[0].UnlockIds = {"lamp", "sofa"};
  upgrade.Upgrade[1].LockIds = {"sofa"};
  // The building keeps a plain pointer to this local object, which therefore has to live until the
  // last HandleTriggersByLevel call.
  building->UpgradeConfig = &upgrade;
  ASSERT_TRUE(building->InitTriggers());
  auto data = std::make_shared<BuildingSaveData>(101001, MaroviaCommon::BuildingType::Restaurant);
  building->Data = data;

  struct Case {
    int32_t level;
    bool lamp, sofa;
  };
  engine::LogCapture log;
  // Level 1 applies no entry, so both locks hold. Level 2 applies entry 0 and shows both parts;
  // level 3 adds entry 1, which hides the sofa again, so a later entry overrides an earlier one.
  // Level 5 asks for entries 0 to 3 but finds two, and keeps the result of level 3.
  for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}, Case{5, true, false}}) {
    SCOPED_TRACE(c.level);
    data->Level = c.level;
    // One building goes through all the levels, so each call has to cope with the state the
    // previous one left.
    building->HandleTriggersByLevel(false, false);
    EXPECT_EQ(lamp->gameObject()->activeSelf(), c.lamp);
    EXPECT_EQ(sofa->gameObject()->activeSelf(), c.sofa);
    // Hiding a part also removes its slot data, so a visitor cannot be given a chair that is not
    // shown.
    EXPECT_EQ(building->FindFacilityData(FacilityType::DiningChair, "sofa") != nullptr, c.sofa);
  }
  // Level 5 needs entries up to 3: the walk stops at the first missing one.
  EXPECT_TRUE(log.Contains("no level-unlock entry 2 for level 5", engine::LogType::Error));
}

TEST_F(BuildingTest, DepthsRoundToTheLayerRateWithHalvesAwayFromZero) {
  struct Case {
    float z, rate, expected;
  };
  // -0.25 * 10 is -2.5, which becomes -3 and then -0.3, and 0.24 * 10 is 2.4, which becomes 2 and
  // then 0.2. Since 0.25 is exact in binary, it is a true half: rounding halves to even would give
  // 0.2 instead of 0.3.
  for (const Case& c : {Case{-0.25f, 10, -0.3f}, Case{0.25f, 10, 0.3f}, Case{0.24f, 10, 0.2f},
                        Case{-0.24f, 10, -0.2f}, Case{0.0f, 10, 0.0f}}) {
    SCOPED_TRACE(c.z);
    EXPECT_FLOAT_EQ(Building::RoundToLayer(c.z, c.rate), c.expected);
  }
}

}  // namespace
