// The bundled building table and templates hold what the building base and manager rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

class BundledBuildingsTest : public testsupport::WorldTest {};

TEST_F(BundledBuildingsTest, EachFloorHasAtMostOneServiceCounter) {
  AssetsManager m;
  m.LoadBuildingConfig();
  ASSERT_GT(m.BuildingInfoDic.Count(), 0u);
  std::map<int32_t, int32_t> counters;
  for (const auto& [id, row] : m.BuildingInfoDic) {
    if (row->Tag == BuildingTag::ServiceCounter) {
      EXPECT_EQ(++counters[row->Floor], 1) << "building " << id;
    }
  }
}

TEST_F(BundledBuildingsTest, NoBuildingTemplateRepeatsACustomIdOrAMergeIndex) {
  const std::filesystem::path folder = std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" /
                                       "Building" / "Prefabs";
  int32_t checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".prefab") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    ASSERT_TRUE(t);
    engine::GameObject* obj = engine::Instantiate(t);
    auto* building = obj ? obj->GetComponent<Building>() : nullptr;
    ASSERT_NE(building, nullptr);
    engine::LogCapture log;
    EXPECT_TRUE(building->InitTriggers());
    EXPECT_FALSE(log.Contains("重复", engine::LogType::Error));
    engine::Addressables::Release(handle);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
