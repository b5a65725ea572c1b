// The bundled ship, body and port templates hold the scenery their controllers read: the splash,
// the event parents, the two wave trains, the camel caravan and the car, each link set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/scenery/CamelCtrl.h"
#include "game/scenery/CamelPoint.h"
#include "game/scenery/CarMove.h"
#include "game/sea/SurroundingsCtrl.h"
#include "game/sea/WaveControl.h"
#include "engine/render/MeshRenderer.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/ship/StairsCtrl.h"
#include "support/BundledTemplate.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;

// Each test instantiates one bundled template and checks the links and children that the
// controller in it depends on, so a template edited without its controller fails here.
class BundledShipSceneryTest : public testsupport::WorldTest {
 protected:
  template <class C>
  C* Make(const std::string& address) {
    // Null comes back when the template is not found, cannot be instantiated or has no C in it, so
    // each test asserts the result before using it.
    tpl_ = testsupport::BundledTemplate(address);
    if (!tpl_) return nullptr;
    engine::GameObject* root = tpl_->Instantiate();
    return root ? root->GetComponentInChildren<C>(true) : nullptr;
  }
  // Kept as a member so that the template outlives Make and stays loaded while the test looks at
  // the instance; a second Make would replace it.
  std::unique_ptr<engine::Template> tpl_;
};

TEST_F(BundledShipSceneryTest, TheShipHoldsItsSplashAndTheParentsOfEventScenery) {
  auto* ship = Make<MaroviaShipCtrl>("MaroviaCore/Prefabs/Grid/MaroviaShip.prefab");
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->wharfCtrl);
  EXPECT_TRUE(ship->_maroviaSkin);
  EXPECT_TRUE(ship->SpecialScenery);
  EXPECT_TRUE(ship->NewOutboardEvent);
  ASSERT_TRUE(ship->surroundingsCtrl);
  SurroundingsCtrl* sea = ship->surroundingsCtrl.Get();
  // Both links are asserted first, because the loop calls through the raw pointers straight away.
  ASSERT_TRUE(sea->waveSideSk && sea->waveBackSk);
  for (auto* sk : {sea->waveSideSk.Get(), sea->waveBackSk.Get()}) {
    EXPECT_FALSE(sk->gameObject()->activeSelf()) << "hidden at the wharf";
    ASSERT_NE(sk->skeletonDataAsset(), nullptr);
    for (const char* clip : {SurroundingsCtrl::shuihua, SurroundingsCtrl::shuihua_xiyang})
      EXPECT_TRUE(sk->skeletonDataAsset()->HasAnimation(clip)) << clip;
  }
  // The splash was hidden in the loop above, so finding it active afterwards shows that the travel
  // state switched it on.
  sea->PlayWaveAnim(WaveState::Travel);
  EXPECT_TRUE(sea->waveSideSk->gameObject()->activeSelf());
}

// The gangway's platforms and bottom steps are drawn, so their fades show.
TEST_F(BundledShipSceneryTest, TheGangwayHasRenderersToFadeOnItsPlatformsAndBottomSteps) {
  auto* ship = Make<MaroviaShipCtrl>("MaroviaCore/Prefabs/Grid/MaroviaShip.prefab");
  ASSERT_TRUE(ship && ship->stairsCtrl);
  StairsCtrl* stairs = ship->stairsCtrl.Get();
  // The two renderer lists are read only after Init. Two entries in each is what the bundled
  // gangway has to provide, and each needs a material for a fade to act on.
  stairs->Init();
  EXPECT_EQ(stairs->TerraceChilds().size(), 2u);
  EXPECT_EQ(stairs->LastStairsChilds().size(), 2u);
  for (const auto* list : {&stairs->TerraceChilds(), &stairs->LastStairsChilds()})
    for (const auto& r : *list) EXPECT_NE(r->material(), nullptr);
}

TEST_F(BundledShipSceneryTest, TheBodyRunsTwoWaveTrainsUnderTheirParents) {
  auto* waves = Make<WaveControl>("MaroviaCore/Prefabs/Grid/MaroviaBody.prefab");
  ASSERT_NE(waves, nullptr);
  ASSERT_TRUE(waves->hailangObj && waves->hailangObj_1);
  ASSERT_GE(waves->hailang_0.size(), 2u);
  ASSERT_GE(waves->hailang_1.size(), 2u);
  for (const auto& w : waves->hailang_0) {
    ASSERT_TRUE(w);
    // A wave has to hang under the parent of its own train; one listed in the wrong train would
    // fail here even though its link is set.
    EXPECT_EQ(w->parent(), waves->hailangObj->transform());
  }
  for (const auto& w : waves->hailang_1) {
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parent(), waves->hailangObj_1->transform());
  }
  // A course whose start equals its end has no length, and waves on it would never move. All four
  // courses are checked, the port-mode ones included.
  EXPECT_NE(waves->startPos_0, waves->endPos_0);
  EXPECT_NE(waves->startPos_1, waves->endPos_1);
  EXPECT_NE(waves->startPos_2, waves->endPos_2);
  EXPECT_NE(waves->startPos_3, waves->endPos_3);
}

TEST_F(BundledShipSceneryTest, EgyptHasACaravanWithEnoughWaypointsForEveryCamel) {
  auto* camels = Make<CamelCtrl>("Port/PortPrefab/Egypt.prefab");
  ASSERT_NE(camels, nullptr);
  ASSERT_TRUE(camels->camel && camels->camelParent && camels->waysCon);
  int32_t points = 0;
  // Only children that carry a CamelPoint are counted, so a plain child object does not pass for a
  // waypoint.
  for (int32_t i = 0; i < camels->waysCon->childCount(); ++i)
    points += camels->waysCon->GetChild(i)->gameObject()->GetComponent<CamelPoint>() ? 1 : 0;
  // The last two points are never used as starts, so five camels need seven waypoints; with fewer,
  // the controller starts fewer camels.
  EXPECT_GE(points, camels->CamelCount + 2) << "distinct start points need CamelCount + 2 waypoints";
  engine::Transform* camel = camels->camel.Get();
  ASSERT_GE(camel->childCount(), 1);
  EXPECT_GE(camel->GetChild(0)->childCount(), 1) << "sprite variants under the first child";
  auto* sk = camel->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true);
  ASSERT_TRUE(sk && sk->skeletonDataAsset());
  // The clip names come from the controller's own fields, so renaming a clip on one side only
  // makes this fail.
  EXPECT_TRUE(sk->skeletonDataAsset()->HasAnimation(camels->b_walk));
  EXPECT_TRUE(sk->skeletonDataAsset()->HasAnimation(camels->z_walk));
}

TEST_F(BundledShipSceneryTest, MiamiHasACarWithItsRun) {
  auto* car = Make<CarMove>("Port/PortPrefab/Miami.prefab");
  ASSERT_NE(car, nullptr);
  // Only the links are checked here; how the car drives between the two points is tested with
  // hand-made anchors in CarMoveTest.
  EXPECT_TRUE(car->startPoint && car->endPoint && car->car);
}

}  // namespace
