// The floor in view: switching with and without the same-floor filter, the camera remembered per
// deck, unlocks by table row and level, conversion points and the listeners.
#include "game/floor/FloorManager.h"

#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "game/body/ShipSceneWorld.h"
#include "game/floor/StrollPoint.h"

namespace {

using Marovia::FloorManager;
using shiptest::CallLog;

// A listener that is no component and lives on the test's stack. It writes its name and the floor
// to the log it is given, as in "a 1", so the order between listeners can be read off.
struct Listener : Marovia::IListenFloorChange, engine::Liveness {
  Listener(CallLog& l, std::string n) : log(&l), name(std::move(n)) {}
  void FloorChange(int32_t cur) override { log->push_back(name + " " + std::to_string(cur)); }
  CallLog* log;
  std::string name;
};

// The component form of a listener. It is created by AddComponent without arguments, so the test
// must set its log before a floor change reaches it.
struct ListenerComponent : engine::MonoBehaviour, Marovia::IListenFloorChange {
  void FloorChange(int32_t cur) override { log->push_back("component " + std::to_string(cur)); }
  CallLog* log = nullptr;
};

// The base class has already initialised the floor manager. The camera still needs its range and
// bounds, since floor changes place it and several tests compare the result.
class FloorManagerTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    ShipSceneWorld::SetUp();
    view->Ready(4, 9, 0.0675f, {{-50, -27, 0}, {-50, 38, 0}, {50, -27, 0}, {50, 38, 0}});
  }
  engine::Vector3 CameraAt() const { return camera->transform()->position(); }
};

TEST_F(FloorManagerTest, TheSameFloorIsFilteredOnlyWhenAskedAndListenersRunInRegistrationOrder) {
  Listener a(log, "a"), b(log, "b");
  FloorManager::ListenFloorChange(&a);
  FloorManager::ListenFloorChange(&b);
  // Floor 1 is already current here, so with the filter on nobody is told. The same request with
  // the filter off does reach both listeners.
  FloorManager::ChangeFloor(1, true);
  EXPECT_TRUE(log.empty());
  FloorManager::ChangeFloor(1, false);
  FloorManager::ChangeFloor2(true);
  EXPECT_EQ(log, (CallLog{"a 1", "b 1", "a 2", "b 2"}));
  FloorManager::RemoveListenFloorChange(&a);
  log.clear();
  // The outside view is reported to listeners as floor -10.
  FloorManager::ChangeOutside(true);
  EXPECT_EQ(log, (CallLog{"b -10"}));
  EXPECT_TRUE(FloorManager::IsOutsideNow());
}

TEST_F(FloorManagerTest, DestroyedListenersAreSkippedAndANewScopeDropsTheOldOnes) {
  auto* comp = engine::GameObject::Create("listener")->AddComponent<ListenerComponent>();
  comp->log = &log;
  Listener plain(log, "plain");
  FloorManager::ListenFloorChange(comp);
  FloorManager::ListenFloorChange(&plain);
  engine::Destroy(comp->gameObject());
  // Destruction takes effect as the frame runs, so a step is needed before the listener counts as
  // gone.
  engine::Engine::Step(0.02f);
  FloorManager::ChangeFloor(2, false);
  EXPECT_EQ(log, (CallLog{"plain 2"}));
  log.clear();
  // A second Init clears the list even with the same scope: plain is still alive but hears nothing
  // more.
  FloorManager::Init(scope.get());
  FloorManager::ChangeFloor(1, false);
  EXPECT_TRUE(log.empty());
}

TEST_F(FloorManagerTest, OnceTheGameScopeIsGoneFloorsStillChangeWithoutItsServices) {
  save->PropertySaveData->Lv = 12;
  EXPECT_TRUE(FloorManager::IsFloorUnlock(3));
  scope->Dispose();
  scope.reset();
  // The fixture's own pointers would keep these services alive after the scope is gone, so they
  // are dropped as well.
  save.reset();
  assets.reset();
  view.reset();
  jps.reset();
  FloorManager::ChangeFloor(2, false);
  EXPECT_EQ(FloorManager::CurFloorId(), 2);
  // The level was high enough a moment ago, but without the services floor 3 reads as locked,
  // while floor 1 stays open.
  EXPECT_FALSE(FloorManager::IsFloorUnlock(3));
  EXPECT_TRUE(FloorManager::IsFloorUnlock(1));
}

TEST_F(FloorManagerTest, EachDeckKeepsItsCameraAndTheOutsideViewKeepsNone) {
  view->SetMainCamera({5, 6, 0}, 9);
  FloorManager::ChangeFloor(1, false);
  EXPECT_EQ(CameraAt(), engine::Vector3(5, 6, -10)) << "the same deck again: where it is";
  FloorManager::ChangeFloor(2, false);
  EXPECT_EQ(CameraAt(), engine::Vector3(-1.2f, 7, -10)) << "first visit: the default";
  FloorManager::ChangeFloor(-10, false);
  EXPECT_EQ(CameraAt(), engine::Vector3(-1.2f, 7, -10)) << "outside: not moved here";
  // Moves the camera while outside. Returning to deck 1 must bring back (5, 6) and not this
  // position, which is not remembered.
  view->SetMainCamera({30, 30, 0}, 9);
  EXPECT_EQ(FloorManager::FloorCameraPos(-10), nullptr);
  FloorManager::ChangeFloor(1, false);
  EXPECT_EQ(CameraAt(), engine::Vector3(5, 6, -10)) << "back where deck 1 was left";
  FloorManager::ChangeFloor(2, false);
  view->SetMainCamera({3, 3, 0}, 9);
  FloorManager::ChangeFloor(1, false);
  // Deck 2 was left at (3, 3). Without this reset the next switch would return there instead of to
  // the default.
  FloorManager::ResetFloorCameraPos();
  FloorManager::ChangeFloor(2, false);
  EXPECT_EQ(CameraAt(), engine::Vector3(-1.2f, 7, -10)) << "after a reset: the default again";
}

TEST_F(FloorManagerTest, LeavingTheOutsideViewLiftsTheZoomLockAndEnteringItDoesNot) {
  view->LimitZoom(true, "Port", false);
  FloorManager::ChangeFloor(-10, false);
  EXPECT_TRUE(view->IsZoomLimited());
  // The lock held by Port is lifted by the switch itself; the test does not release it.
  FloorManager::ChangeFloor(1, false);
  EXPECT_FALSE(view->IsZoomLimited());
}

TEST_F(FloorManagerTest, AFloorIsUnlockedByItsRowAndLevelAndNeverWithoutARow) {
  // With its row removed, floor 3 stays locked even at level 100.
  assets->General()._floorUnlockings.Remove(3);
  save->PropertySaveData->Lv = 100;
  struct Case {
    int32_t floor;
    int32_t lv;
    bool unlocked;
  };
  // Levels 4 and 5 on floor 2 mark the boundary: reaching the level of the row is enough. Floor 7
  // has no row in the table to begin with.
  for (const Case& c : {Case{1, 1, true}, Case{2, 4, false}, Case{2, 5, true}, Case{-1, 3, true},
                        Case{3, 100, false}, Case{7, 100, false}}) {
    save->PropertySaveData->Lv = c.lv;
    EXPECT_EQ(FloorManager::IsFloorUnlock(c.floor), c.unlocked) << c.floor << " at level " << c.lv;
  }
}

TEST_F(FloorManagerTest, TheConversionPointOfAnUnknownDeckIsDeckOnes) {
  save->PropertySaveData->Lv = 5;
  Marovia::MaroviaBodyCtrl* body = InitBody();
  Marovia::StrollPoint* one = body->GetFloorDic().Find(1)->Get()->ConvertPoint.Get();
  ASSERT_NE(one, nullptr);
  // The outside view, -10, has no deck of its own, so the point of deck 1 is returned.
  EXPECT_EQ(FloorManager::GetConvertPoint(-10), one);
  EXPECT_EQ(FloorManager::GetConvertPoint(2), body->GetFloorDic().Find(2)->Get()->ConvertPoint.Get());
  // Shows that the two decks have different points; otherwise the checks above could not tell the
  // fallback from a real match.
  EXPECT_NE(FloorManager::GetConvertPoint(2), one);
}

}  // namespace
