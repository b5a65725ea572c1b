// The bundled tables give every facility kind that has a template what it needs to be had in
// play: a building row per kind that takes passengers (and a template per row), staff rows for
// every staff slot of a template, skeletons for every staff level, unlock levels a player reaches,
// costs, times and effects that grow with the level, and texts in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/i18n/I18n.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/ConfigWorld.h"
#include "data/assets/GeneralTables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "people/staff/Cashier.h"
#include "people/staff/Chef.h"
#include "people/staff/Chiropractor.h"
#include "people/staff/Cleaner.h"
#include "people/staff/ClothingShopSale.h"
#include "people/staff/Dealer.h"
#include "people/staff/EmployeeManager.h"
#include "people/staff/Engineer.h"
#include "people/staff/GymnasiumCoach.h"
#include "people/staff/Performer.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/Singer.h"

namespace Marovia {
namespace {

class BundledKindsTest : public cfgtest::ConfigWorld {
 protected:
  void SetUp() override {
    ConfigWorld::SetUp();
    UseAssets(testsupport::BundledAssetsDir());
    BuildScopes();
    manager->LoadBuildingConfig();
    manager->LoadBuildingOrderConfig();
    manager->LoadVisitorConfig();
    manager->LoadEmployeeUpgradeConfig();
    LoadGeneralTables();
    ASSERT_GT(manager->BuiltIn().BuildingInfoDic.Count(), 0u);
  }

  // Each bundled building template by name, instantiated and set up as the building manager does.
  void ForEachTemplate(const std::function<void(const std::string&, Building*)>& visit) {
    const auto folder = std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" / "Building" / "Prefabs";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".prefab") continue;
      const std::string name = entry.path().stem().string();
      SCOPED_TRACE(name);
      engine::GameObject* obj = Instance(name);
      ASSERT_NE(obj, nullptr);
      auto* building = obj->GetComponent<Building>();
      ASSERT_NE(building, nullptr);
      ASSERT_TRUE(building->InitTriggers());
      building->SetUp();
      visit(name, building);
      engine::DestroyImmediate(obj);
    }
  }
  static engine::GameObject* Instance(const std::string& name) {
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    return t ? t->Instantiate() : nullptr;
  }

  // The ship level from which a player can build the row: its deck, its area and its own limit.
  int32_t UnlockLevel(const BuildingConfig& row) const {
    int32_t lv = manager->GetBuildingLvLimitConfig(row.Id);
    if (auto* floor = manager->General()._floorUnlockings.Find(row.Floor)) lv = std::max(lv, (*floor)->Level);
    if (row.ShadowID > 0) {
      if (auto* area = manager->General()._BuildingUnlockingInfos.Find(row.ShadowID)) lv = std::max(lv, (*area)->Level);
    }
    return lv;
  }
};

// Every kind whose template runs a visitor-flow controller (its passengers, or its staff below
// decks) has a building row; every row has its template. The warehouse, which has no kind of its
// own and only stands there, is the one template without a row.
TEST_F(BundledKindsTest, EveryKindThatRunsHasARowAndEveryRowItsTemplate) {
  std::map<std::string, std::vector<int32_t>> rowsByTemplate;
  for (const auto& [id, row] : manager->BuiltIn().BuildingInfoDic)
    rowsByTemplate[BuildingManager::I().GetBuildingPrefabName(*row)].push_back(id);
  std::set<std::string> runs, templates;
  ForEachTemplate([&](const std::string& name, Building* b) {
    templates.insert(name);
    if (b->FsmImpl) runs.insert(name);
  });
  EXPECT_GE(runs.size(), 30u) << "the kinds no longer create their controllers";
  for (const std::string& name : runs) EXPECT_TRUE(rowsByTemplate.count(name)) << name << " has no row";
  for (const auto& [name, ids] : rowsByTemplate)
    EXPECT_TRUE(templates.count(name)) << "building " << ids.front() << " names no template " << name;
}

// Each staff slot of a row's template is a staff row of its building with the slot's kind, a
// level table and a skeleton for every level.
TEST_F(BundledKindsTest, EveryStaffSlotHasItsStaffRowLevelsAndLooks) {
  struct Kind {
    EmployeeType type;
    bool (*is)(Employee*);
  };
  const Kind kinds[] = {
      {EmployeeType::Waiter, [](Employee* e) { return dynamic_cast<RestaurantWaiter*>(e) != nullptr; }},
      {EmployeeType::Chef, [](Employee* e) { return dynamic_cast<Chef*>(e) != nullptr; }},
      {EmployeeType::Cashier, [](Employee* e) { return dynamic_cast<Cashier*>(e) != nullptr; }},
      {EmployeeType::Salesman, [](Employee* e) { return dynamic_cast<ClothingShopSale*>(e) != nullptr; }},
      {EmployeeType::Cleaner, [](Employee* e) { return dynamic_cast<Cleaner*>(e) != nullptr; }},
      {EmployeeType::GymCoach, [](Employee* e) { return dynamic_cast<GymnasiumCoach*>(e) != nullptr; }},
      {EmployeeType::Singer, [](Employee* e) { return dynamic_cast<Singer*>(e) != nullptr; }},
      {EmployeeType::Dealer, [](Employee* e) { return dynamic_cast<Dealer*>(e) != nullptr; }},
      {EmployeeType::Performer, [](Employee* e) { return dynamic_cast<Performer*>(e) != nullptr; }},
      {EmployeeType::Chiropractor, [](Employee* e) { return dynamic_cast<Chiropractor*>(e) != nullptr; }},
      {EmployeeType::Engineer, [](Employee* e) { return dynamic_cast<Engineer*>(e) != nullptr; }},
      {EmployeeType::Manager, [](Employee* e) { return dynamic_cast<EmployeeManager*>(e) != nullptr; }},
  };
  std::map<std::string, int32_t> rowOf;
  for (const auto& [id, row] : manager->BuiltIn().BuildingInfoDic) rowOf[BuildingManager::I().GetBuildingPrefabName(*row)] = id;
  int32_t slots = 0;
  ForEachTemplate([&](const std::string& name, Building* b) {
    if (!rowOf.count(name)) return;
    const int32_t bId = rowOf[name];
    const auto* staff = manager->General().EmployeeConfigDic.Find(bId);
    for (BITrigger* t : b->gameObject()->GetComponentsInChildren<BITrigger>(true)) {
      if (t->BIType != BuildingItemType::Employee) continue;
      auto* employee = t->GetComponent<Employee>();
      ASSERT_NE(employee, nullptr) << t->gameObject()->name();
      ++slots;
      SCOPED_TRACE(t->EmployeeID);
      ASSERT_NE(staff, nullptr) << "building " << bId << " has a staff slot and no staff row";
      const EmployeeInfo* info = nullptr;
      for (const auto& e : (*staff)->Employees)
        if (e.EId == t->EmployeeID) info = &e;
      ASSERT_NE(info, nullptr) << "no staff row for the slot";
      bool kindMatches = false;
      for (const Kind& k : kinds)
        if (k.type == info->EType) kindMatches = k.is(employee);
      EXPECT_TRUE(kindMatches) << "row type " << static_cast<int>(info->EType);
      const EmployeeUpgradeConfig& up = manager->GetEmployeeUpgradeConfig(t->EmployeeID);
      EXPECT_EQ(up.EType, info->EType);
      for (const auto& lv : up.Upgrades) {
        if (lv.SkName.empty()) continue;
        auto handle = engine::Addressables::LoadAssetAsync<engine::SkeletonDataAsset>(
            AssetsManager::EmployeeSkDataPath(info->EType, lv.SkName));
        EXPECT_TRUE(handle.WaitForCompletion()) << lv.SkName;
        engine::Addressables::Release(handle);
      }
    }
  });
  EXPECT_GE(slots, 25);
}

// A player levelling up meets every row, the decks' own levels first; building and upgrading cost
// more and take longer level by level, and no level gives less than the one before.
TEST_F(BundledKindsTest, EveryRowIsReachedAndGrowsWithItsLevels) {
  int32_t maxShipLevel = 0;
  for (const auto& [lv, row] : manager->General()._maroviaLvInfoDic) maxShipLevel = std::max(maxShipLevel, lv);
  ASSERT_GT(maxShipLevel, 0);
  std::set<int32_t> levels;
  for (const auto& [id, row] : manager->BuiltIn().BuildingInfoDic) {
    SCOPED_TRACE(id);
    const int32_t lv = UnlockLevel(*row);
    EXPECT_LE(lv, maxShipLevel);
    levels.insert(lv);
    ASSERT_FALSE(row->LvInfos.empty());
    for (size_t i = 0; i < row->LvInfos.size(); ++i) {
      const BuildingConfigLevel& cur = row->LvInfos[i];
      EXPECT_EQ(cur.Level, static_cast<int32_t>(i) + 1);
      if (i == 0) continue;
      const BuildingConfigLevel& prev = row->LvInfos[i - 1];
      EXPECT_GE(cur.CoinCost, prev.CoinCost) << "level " << cur.Level;
      EXPECT_GE(cur.UpgradeTime, prev.UpgradeTime) << "level " << cur.Level;
      EXPECT_EQ(cur.EffectType, prev.EffectType) << "level " << cur.Level;
      EXPECT_GE(cur.EffectValue, prev.EffectValue) << "level " << cur.Level;
      // A shorter rent period is the better one.
      if (cur.EffectType2 == EffectType::ChargingTime) {
        EXPECT_LE(cur.EffectValue2, prev.EffectValue2) << "level " << cur.Level;
      } else {
        EXPECT_GE(cur.EffectValue2, prev.EffectValue2) << "level " << cur.Level;
      }
    }
    if (row->Tag == BuildingTag::ConsumptionPlace) {
      EXPECT_EQ(row->LvInfos[0].EffectType, EffectType::Capacity);
      EXPECT_GT(row->LvInfos[0].EffectValue, 0);
      EXPECT_EQ(row->LvInfos[0].EffectType2, EffectType::Coin);
      EXPECT_GT(row->LvInfos[0].EffectValue2, 0);
    }
  }
  // The kinds do not all open at once.
  EXPECT_GE(levels.size(), 8u);
}

// Every name and description the building panel, the staff panels and the lock areas show has a
// text in both bundled languages.
TEST_F(BundledKindsTest, EveryRowHasItsTextsInBothLanguages) {
  std::vector<std::string> keys;
  for (const auto& [id, row] : manager->BuiltIn().BuildingInfoDic) keys.insert(keys.end(), {row->BName, row->Bdes});
  for (const auto& [eid, up] : manager->BuiltIn()._employeeUpgradeConfigDic) keys.insert(keys.end(), {up->NameKey, up->DesKey});
  for (const auto& [id, area] : manager->General()._BuildingUnlockingInfos) keys.push_back(area->NameKey);
  using StagioSDK::I18n;
  using StagioSDK::SystemLanguageExtend;
  for (const auto& language : {SystemLanguageExtend::English(), SystemLanguageExtend::ChineseSimplified()}) {
    I18n::Init(language);
    for (const std::string& key : keys) {
      EXPECT_FALSE(key.empty());
      std::string text;
      EXPECT_NO_THROW(text = I18n::Instance().Item(key)) << key;
      EXPECT_FALSE(text.empty()) << key;
    }
  }
}

}  // namespace
}  // namespace Marovia
