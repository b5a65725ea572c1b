// Every bundled building template holds the views its building and its staff read: the coin
// bubble, the completion banner, the merge counter, the smoke and shadow anchors, and for each
// member of staff the work bar, the laziness icon a player taps to wake them, the shadow and the
// upgrade button's anchor, each tap target with its button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "people/staff/Employee.h"
#include "support/WorldTest.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/BuildCompleteView.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/LazinessView.h"
#include "ui/deck/MergePropView.h"
#include "ui/deck/WorkProgressView.h"

namespace {

using namespace Marovia;

class BundledBuildingViewsTest : public testsupport::WorldTest {};

TEST_F(BundledBuildingViewsTest, EveryBuildingAndEveryMemberOfStaffHasItsViews) {
  const std::filesystem::path folder =
      std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" / "Building" / "Prefabs";
  int32_t buildings = 0, staff = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".prefab") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    ASSERT_TRUE(t);
    auto* b = engine::Instantiate(t)->GetComponent<Building>();
    ASSERT_NE(b, nullptr);
    ++buildings;
    EXPECT_TRUE(b->smogCon);
    EXPECT_TRUE(b->BuildShadow);
    EXPECT_TRUE(b->ExitTrigger);
    ASSERT_TRUE(b->CollectCoinView);
    EXPECT_TRUE(b->CollectCoinView->btn) << "the bubble collects by a tap";
    EXPECT_FALSE(b->CollectCoinView->gameObject()->activeSelf()) << "no coins stored yet";
    EXPECT_TRUE(b->buildCompleteView);
    ASSERT_TRUE(b->MergePropView);
    EXPECT_TRUE(b->MergePropView->btn);
    for (Employee* e : b->gameObject()->GetComponentsInChildren<Employee>(true)) {
      SCOPED_TRACE(e->gameObject()->name());
      ++staff;
      EXPECT_TRUE(e->shadow);
      EXPECT_TRUE(e->UpgradeConPoint);
      ASSERT_TRUE(e->WorkProgressView);
      EXPECT_TRUE(e->WorkProgressView->btn && e->WorkProgressView->progressBar && e->WorkProgressView->progressCon);
      ASSERT_TRUE(e->lazinessView);
      ASSERT_TRUE(e->lazinessView->btn);
      EXPECT_TRUE(e->lazinessView->btn->gameObject()->GetComponent<engine::Collider2D>()) << "a tap reaches it";
    }
  }
  EXPECT_GT(buildings, 30);
  EXPECT_GT(staff, 20);
}

}  // namespace
