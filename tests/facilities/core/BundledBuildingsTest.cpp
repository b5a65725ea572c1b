// The bundled building table and templates hold what the building base and manager rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class BundledBuildingsTest : public testsupport::WorldTest {
 protected:
  // Every bundled building template in turn, instantiated and handed to `visit` with its name;
  // the instance and the load are given back afterwards.
  template <class Visit>
  static void ForEachTemplate(Visit visit) {
    const std::filesystem::path folder = std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" /
                                         "Building" / "Prefabs";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".prefab") continue;
      const std::string name = entry.path().stem().string();
      SCOPED_TRACE(name);
      auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
      engine::Ref<engine::Template> t = handle.WaitForCompletion();
      ASSERT_TRUE(t);
      engine::GameObject* obj = engine::Instantiate(t);
      ASSERT_NE(obj, nullptr);
      visit(name, obj);
      engine::DestroyImmediate(obj);
      engine::Addressables::Release(handle);
    }
  }
};

TEST_F(BundledBuildingsTest, EachFloorHasAtMostOneServiceCounter) {
  AssetsManager m;
  m.LoadBuildingConfig();
  ASSERT_GT(m.BuiltIn().BuildingInfoDic.Count(), 0u);
  std::map<int32_t, int32_t> counters;
  for (const auto& [id, row] : m.BuiltIn().BuildingInfoDic) {
    if (row->Tag == BuildingTag::ServiceCounter) {
      EXPECT_EQ(++counters[row->Floor], 1) << "building " << id;
    }
  }
}

TEST_F(BundledBuildingsTest, NoBuildingTemplateRepeatsACustomIdOrAMergeIndex) {
  int32_t checked = 0;
  ForEachTemplate([&](const std::string&, engine::GameObject* obj) {
    auto* building = obj->GetComponent<Building>();
    ASSERT_NE(building, nullptr);
    engine::LogCapture log;
    EXPECT_TRUE(building->InitTriggers());
    EXPECT_FALSE(log.Contains("重复", engine::LogType::Error));
    ++checked;
  });
  EXPECT_GT(checked, 0);
}

// A walk finds its point by the point's custom id (an empty id sends the visitor to the deck's or
// the building's origin instead): every check, entrance and queue point carries one.
TEST_F(BundledBuildingsTest, EveryWalkPointHasACustomId) {
  int32_t points = 0;
  ForEachTemplate([&](const std::string&, engine::GameObject* obj) {
    for (BITrigger* p : obj->GetComponentsInChildren<BITrigger>(true)) {
      if (p->BIType != BuildingItemType::Point) continue;
      ++points;
      EXPECT_FALSE(p->CustomId.empty()) << p->gameObject()->name();
    }
  });
  EXPECT_GT(points, 0);
}

// A slot's first variant sits in the template: a new building shows its decorations without
// loading a variant template, and a later choice names its template from the slot's key.
TEST_F(BundledBuildingsTest, EveryDecorationSlotHoldsItsFirstVariant) {
  int32_t slots = 0;
  ForEachTemplate([&](const std::string& name, engine::GameObject* obj) {
    for (BITrigger* slot : obj->GetComponentsInChildren<BITrigger>(true)) {
      if (!slot->CanDIY) continue;
      SCOPED_TRACE(name + " " + slot->CustomId);
      ++slots;
      EXPECT_FALSE(slot->DIYNameKey.empty());
      bool first = false;
      engine::Transform* s = slot->transform();
      for (int32_t i = 0; i < s->childCount(); ++i) {
        const BITrigger* v = Building::GetDIYTrigger(s->GetChild(i));
        if (v && v->DIYOrder == 0) first = true;
      }
      EXPECT_TRUE(first);
    }
  });
  EXPECT_GT(slots, 0);
}

}  // namespace
