/*
 * Runs ship arrivals and the ship's lean against passengers made by the recruit fixture, then
 * checks the save data, the floors, the transforms and the logged HUD messages. The manager is a
 * local subclass bound by hand to the test scope; wharf() creates it at its first call and returns
 * the same object for the rest of the test. SetUp leaves it without a ship, so a test that needs
 * one builds a game object and assigns it before acting. The arrival tests that count messages
 * clear the call log after arranging their passengers.
 */
#include "voyage/ShipAndWharfManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/services/MainPanelMsg.h"
#include "game/floor/FloorManager.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

class ShipAndWharfManagerTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    StartRecruiting(0);
    // This is the first wharf() call, so the manager is bound here, after StartRecruiting has run.
    // An empty reference stands for no ship.
    wharf().ShipCtrl = engine::Ref<MaroviaShipCtrl>();
  }
  // The manager bound to the scope without a ship (the scene is not built here).
  class Bound : public ShipAndWharfManager {
   public:
    void Bind(Vosk::ILifeScope* scope) {
      // The callback captures `this`, so the binding must not fire once the manager is gone.
      scope_.Bind(scope, [this] { DropScope(); });
      saveModel_ = scope->Get<MaroviaSaveModel>(false);
      mainUI_ = MainPanelIn(scope);
      soliciting_ = scope->Get<SolicitingManager>(false);
    }
  };
  Bound& wharf() {
    if (!bound_) {
      bound_ = std::make_unique<Bound>();
      bound_->Bind(scope.get());
    }
    return *bound_;
  }
  std::unique_ptr<Bound> bound_;
};

TEST_F(ShipAndWharfManagerTest, AnOfflineArrivalSendsOffExactlyThePassengersWhoseStayIsOver) {
  Aboard(1, Plain1);                   // ordinary: leaves
  Aboard(2, Four1);                    // never leaves
  Visitor* show = Aboard(3, Three1, 10, 20);
  show->Info->ActivityShowMark = true;  // shown by an activity: stays
  // The last two numbers are the length of the stay and the time already spent: 10 of 3600 goes
  // on, while 600 of 600 is over, so reaching the limit exactly is enough.
  Staying(4, Three1, 3600, 10);        // stay not over
  Staying(5, One1, 600, 600);          // stay over
  GuestRoom* room = Room(101001, B::GuestRoomLv1);
  Staying(6, One1, 600, 0);
  SolicitingVisitorInfo card(6, One1);
  card.RoomId = -1;
  card.Level = 1;
  // Visitor 6 moves into room 101001 with none of its 600 spent; the time is raised to 5000
  // afterwards, so the arrival meets a resident that is overdue.
  Soliciting().SetResidentVisitor(room->Data, card);
  VisitorManager::I().AllVisitors[6]->Info->Duration = 5000;  // the resident's stay is over
  calls.clear();

  wharf().RemoveTimeoutVisitor(false);
  for (int32_t id : {1, 5, 6}) EXPECT_FALSE(Model().VisitorIdSaveData->Contains(id)) << id;
  for (int32_t id : {2, 3, 4}) EXPECT_TRUE(Model().VisitorIdSaveData->Contains(id)) << id;
  // Visitors 2 and 3 are still aboard but have no stay, so they do not count here.
  EXPECT_EQ(Soliciting().GetStayVisitorCount(-1), 1) << "only visitor 4 stays";
  EXPECT_FALSE(Record().ResidentVisitorDic.ContainsKey(101001)) << "the resident left its room first";
  EXPECT_EQ(Only("HUD 1").size(), 1u);
  EXPECT_EQ(FloorManager::CurFloorId() == FloorManager::OutsideFloorId, false) << "no arrival scene offline";
}

TEST_F(ShipAndWharfManagerTest, AnOnlineArrivalWalksTheLeavingPassengersOffAtTheDoor) {
  auto* obj = engine::GameObject::Create("Ship");
  auto* ship = obj->AddComponent<MaroviaShipCtrl>();
  auto* door = engine::GameObject::Create("ExitShipDoorPoint");
  door->transform()->SetParent(obj->transform());
  // The door is a direct child of the ship, so a passenger parented to the ship and placed at the
  // door must show the same local position, 2 and 3.
  door->transform()->SetLocalPosition(engine::Vector3(2.0f, 3.0f, 0.0f));
  ship->ExitShipDoorPoint = engine::Ref<engine::Transform>(door->transform());
  wharf().ShipCtrl = engine::Ref<MaroviaShipCtrl>(ship);
  Visitor* leaving = Aboard(1, Plain1);
  Staying(4, Three1, 3600, 10);
  calls.clear();

  wharf().RemoveTimeoutVisitor(true);
  EXPECT_FALSE(Model().VisitorIdSaveData->Contains(1));
  EXPECT_TRUE(Model().VisitorIdSaveData->Contains(4));
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId) << "the arrival is watched from outside";
  EXPECT_EQ(leaving->transform()->parent(), obj->transform()) << "no wharf here: it stays on the ship";
  EXPECT_NEAR(leaving->transform()->localScale().x, 0.35f, 1e-6f);
  EXPECT_NEAR(leaving->transform()->localPosition().x, 2.0f, 1e-6f);
  EXPECT_NEAR(leaving->transform()->localPosition().y, 3.0f, 1e-6f);
  // The whole text is compared, so a capacity message with arguments would not count.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "HUD 1"), 1) << "the capacity, once";
}

TEST_F(ShipAndWharfManagerTest, AStayingPassengerOutsideGoesBackToTheFirstDeck) {
  Visitor* v = Staying(4, Three1, 3600, 10);
  // The passenger has 3590 of its 3600 left, so the arrival keeps it and has to bring it back from
  // the outside floor.
  v->Data = std::make_shared<PersonData>(4, FloorManager::OutsideFloorId);
  wharf().RemoveTimeoutVisitor(false);
  EXPECT_EQ(v->Data->Floor, 1);
}

TEST_F(ShipAndWharfManagerTest, OneStayingPassengerLeavesAtTheWharf) {
  Visitor* v = Staying(4, Three1, 3600, 3600);
  wharf().StayVisitorExitShip(v);
  EXPECT_FALSE(Model().VisitorIdSaveData->Contains(4));
  EXPECT_EQ(Soliciting().GetStayVisitorCount(-1), 0);
  EXPECT_EQ(Only("HUD 66").size(), 1u) << "the star level of the leaving passenger";
}

TEST_F(ShipAndWharfManagerTest, AtSeaTheShipLeansWithTheCameraUpToALimit) {
  auto* obj = engine::GameObject::Create("Ship");
  wharf().ShipCtrl = engine::Ref<MaroviaShipCtrl>(obj->AddComponent<MaroviaShipCtrl>());
  Voyage().IsAtWharf = false;
  FloorManager::ChangeOutside(true);
  struct Case {
    float tilt;
    float expectedZ;
  };
  // 1.5 degrees is past the limit: the ship keeps its last lean.
  for (const Case& c : {Case{1.0f, -1.0f}, Case{1.5f, -1.0f}, Case{-0.5f, 0.5f}}) {
    // The expected lean is minus seven times the rate: a rate of 1/7 gives -1 degree, and -0.5/7
    // gives +0.5.
    wharf().SetShipRate(c.tilt / 7.0f);
    float z = obj->transform()->localEulerAngles().z;
    // Euler angles read back from 0 to 360, so a lean of -1 arrives as 359 and is brought back by
    // subtracting 360.
    if (z > 180.0f) z -= 360.0f;
    EXPECT_NEAR(z, c.expectedZ, 1e-3f) << c.tilt;
  }
  Voyage().IsAtWharf = true;
  // At sea a rate of 0 would level the ship; the 0.5 left by the last case shows that the call
  // changed nothing.
  wharf().SetShipRate(0.0f);
  float z = obj->transform()->localEulerAngles().z;
  EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, 0.5f, 1e-3f) << "no lean at the wharf";
}

}  // namespace
}  // namespace recruittest
