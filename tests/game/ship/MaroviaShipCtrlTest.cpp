// The ship controller: where the ship sits, how the camera frames the port and the scenery
// events, the extra-visitor event objects, the boarding check that sets sail once, and the queue of passengers leaving at arrival.
#include "game/ship/MaroviaShipCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/templates/Template.h"
#include "events/scene/Event_Container.h"
#include "events/scene/Event_Helicopter.h"
#include "game/ship/ShipWorld.h"
#include "people/visitors/Visitor.h"
#include "store/offers/GiftManager.h"
#include "voyage/ShipAndWharfManager.h"

namespace {

using Marovia::FloorManager;
using Marovia::MaroviaShipCtrl;
using Marovia::PortType;
using Marovia::SailingEventType;
using engine::Vector3;

// The fixture adds nothing to ShipWorld; it gives these tests their own suite name, and the save
// model, camera, spies and MakeShip used below are all inherited.
class MaroviaShipCtrlTest : public shiptest::ShipWorld {};

// The table returns to the outside view after another floor, so the ship has to move both ways and
// not just keep its first position. Floors 1 and -1 both push it 10000 units along x. The position
// is read right after ChangeFloor with no frame stepped, so the move has to happen within that
// call.
TEST_F(MaroviaShipCtrlTest, ShipSitsAtTheOriginOnlyInTheOutsideView) {
  save->SailingSaveData->IsAtWharf = false;
  MaroviaShipCtrl* ship = MakeShip();
  struct Case {
    int32_t floor;
    Vector3 at;
  };
  for (const Case& c : {Case{FloorManager::OutsideFloorId, Vector3::zero}, Case{1, Vector3(10000, 0, 0)},
                        Case{FloorManager::OutsideFloorId, Vector3::zero}, Case{-1, Vector3(10000, 0, 0)}}) {
    FloorManager::ChangeFloor(c.floor, true);
    EXPECT_EQ(ship->transform()->position(), c.at) << "floor " << c.floor;
  }
}

// The size is height / width x fDefaultRatio x base size, and the camera centre drops by as much
// as the half-height shrinks. Melbourne at 2400 x 1080: size 0.8 x 7.1 = 5.68, lower edge 0.46 -
// 7.1 = -6.64, so the camera ends at y = -6.64 + 5.68 = -0.96 instead of 0.46.
TEST_F(MaroviaShipCtrlTest, PortFramingShrinksOnWiderScreensAndKeepsTheLowerEdge) {
  struct Case {
    PortType port;
    int32_t width;
    float x, y, baseSize;
  };
  // 16:9 keeps the base size; 2400 x 1080 shrinks it by 0.45 x 16/9 = 0.8.
  for (const Case& c : {Case{PortType::Melbourne, 1920, 0.04f, 0.46f, 7.1f},
                        Case{PortType::Melbourne, 2400, 0.04f, 0.46f, 7.1f},
                        Case{PortType::Miami, 2400, 0.93f, -0.11f, 6.44f},
                        Case{PortType::Venice, 1920, 0.93f, -0.11f, 6.3f}}) {
    engine::Screen::SetDevice(c.width, 1080, 320.0f);
    save->SailingSaveData->IsAtWharf = true;
    // SetPortCamera gets only a floor id below, so the port has to come from the save. That is why
    // StartPort and IsAtWharf are written before the ship is made.
    save->SailingSaveData->StartPort = c.port;
    MaroviaShipCtrl* ship = MakeShip();
    ship->SetPortCamera(FloorManager::OutsideFloorId);
    const float expected = 1080.0f / static_cast<float>(c.width) * MaroviaShipCtrl::fDefaultRatio * c.baseSize;
    EXPECT_NEAR(camera->orthographicSize, expected, 1e-4f) << c.width;
    const Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    EXPECT_NEAR(p.y - camera->orthographicSize, c.y - c.baseSize, 1e-4f) << "lower edge, width " << c.width;
    EXPECT_FLOAT_EQ(p.z, -100.0f);
    // Each case builds its own ship; destroying the old one keeps earlier controllers from acting
    // on the floor and camera of the next case.
    engine::Destroy(ship->gameObject());
  }
}

TEST_F(MaroviaShipCtrlTest, InvestFramingStandsFurtherBackAndKeepsTheLowerEdge) {
  engine::Screen::SetDevice(2400, 1080, 320.0f);
  MaroviaShipCtrl* ship = MakeShip();
  // This call passes the port itself, so StartPort plays no part. The size is 0.8 x 6.54 = 5.232
  // and the lower edge -2 - 6.54 = -8.54, which puts the camera centre at y = -3.308. The depth is
  // -200 here, against -100 for the port view.
  ship->SetPortCamera(PortType::Barcelona);
  const Vector3 p = camera->transform()->position();
  EXPECT_NEAR(camera->orthographicSize, 0.8f * 6.54f, 1e-4f);
  EXPECT_NEAR(p.x, 4.0f, 1e-4f);
  EXPECT_NEAR(p.y - camera->orthographicSize, -2.0f - 6.54f, 1e-4f);
  EXPECT_FLOAT_EQ(p.z, -200.0f);
}

// Whale has a frame of its own, while Treasure and None expect the same one, so None still moves
// the camera to a defined place. The cases start on floor 1, which makes the switch to the outside
// view part of what is tested.
TEST_F(MaroviaShipCtrlTest, SceneryEventsMoveTheCameraToTheirFrameInTheOutsideView) {
  struct Case {
    SailingEventType type;
    float x, y, size;
  };
  for (const Case& c : {Case{SailingEventType::Whale, -8.47f, -7.75f, 9.0f},
                        Case{SailingEventType::Treasure, -8.47f, 0.3f, 14.6f},
                        Case{SailingEventType::None, -8.47f, 0.3f, 14.6f}}) {
    save->SailingSaveData->IsAtWharf = false;
    FloorManager::ChangeFloor(1, true);
    MaroviaShipCtrl* ship = MakeShip();
    ship->SetCameraAnima(c.type);
    // Checked before any frame is stepped, so SetCameraAnima has to change the floor within the
    // call. The camera frame is only read after 1.6 s of frames, and the strict size comparison
    // fails if a move is still running by then.
    EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
    StepSeconds(1.6f);
    const Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, c.x, 1e-4f) << static_cast<int>(c.type);
    EXPECT_NEAR(p.y, c.y, 1e-4f) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << static_cast<int>(c.type);
    EXPECT_EQ(ship->transform()->position(), Vector3::zero);
    engine::Destroy(ship->gameObject());
  }
}

// No card is confirmed here, so there is nobody to wait for: SailsBegun must already be 1 when
// PrepareSail returns, without a single update in between.
TEST_F(MaroviaShipCtrlTest, DepartureWithoutRecruitsSailsAtOnceOnDeckOne) {
  save->SailingSaveData->IsAtWharf = true;
  MaroviaShipCtrl* ship = MakeShip();
  ship->PrepareSail();
  EXPECT_EQ(ship->SailsBegun(), 1);
  EXPECT_EQ(FloorManager::CurFloorId(), 1);
}

TEST_F(MaroviaShipCtrlTest, TheProgressPackIsOfferedOnceFromTheSecondVoyageOutsideTutorials) {
  struct Case {
    const char* name;
    int32_t sailCount;
    bool inTutorial, recorded, recharge;
    int32_t progressShows, firstShows;
  };
  // The first three rows each fail one condition: a sail count below 2, a running tutorial, or a
  // gift id already on record. The last two meet all three and differ only in the recharge flag,
  // which sends the offer to firstPack instead of progressPack.
  const Case cases[] = {
      {"first voyage", 1, false, false, false, 0, 0},
      {"during a tutorial", 2, true, false, false, 0, 0},
      {"already offered", 3, false, true, false, 0, 0},
      {"second voyage", 2, false, false, false, 1, 0},
      {"top-ups unlocked", 2, false, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gifts = std::make_shared<Marovia::GiftManager>();
    if (c.recharge) gifts->GetUnderWayGiftList().Set(Marovia::GiftType::Gift_Recharge, true);
    // The manager is a singleton that remembers offered gift ids, so each case installs a new one.
    // With a shared manager, the id recorded for "already offered" would suppress the offers
    // expected in the two rows after it.
    sys::Singleton<Marovia::GiftManager>::Replace(gifts);
    if (c.recorded) gifts->AddProgressGiftId(Marovia::GiftManager::gift_sailing_b, 0);
    tutorial->overlay->mode = c.inTutorial ? MaroviaCommon::TutMode::ManualOperation : MaroviaCommon::TutMode::None;
    save->SailingSaveData->SailCount = c.sailCount;
    // The recorders live for the whole test and their counts carry over from case to case, so the
    // checks compare with the values taken just before the departure.
    const int32_t progressBefore = progressPack->ShowCount(), firstBefore = firstPack->ShowCount();
    const int32_t eventsBefore = events->newEventStarts;
    MaroviaShipCtrl* ship = MakeShip();
    ship->BeginSail();
    EXPECT_EQ(events->newEventStarts, eventsBefore + 1);
    EXPECT_EQ(progressPack->ShowCount() - progressBefore, c.progressShows);
    EXPECT_EQ(firstPack->ShowCount() - firstBefore, c.firstShows);
    // The id is on record afterwards if it was there before or if either pack was shown. That
    // makes it false for the first two rows and true for the last three.
    EXPECT_EQ(gifts->GetProgressGiftId(Marovia::GiftManager::gift_sailing_b), c.recorded || c.progressShows + c.firstShows > 0);
    EXPECT_EQ(gifts->IsFirstLockProgressGift, c.firstShows > 0);
    if (c.progressShows) {
      EXPECT_EQ(sys::ArgAt<std::string>(progressPack->LastArgs(), 0), Marovia::GiftManager::gift_sailing_b);
    }
    // A second departure offers nothing more.
    ship->PrepareSail();
    EXPECT_EQ(progressPack->ShowCount() - progressBefore, c.progressShows);
    engine::Destroy(ship->gameObject());
  }
}

// Sailing has two triggers. When arrivals reach the announced number it happens inside
// VisitorBoarded, so the first case needs no update at all. Otherwise the time passed to OnUpdate
// has to exceed one second: with one of two aboard, 0.9 s leaves the count at 0 and 1.1 s brings
// it to 1.
TEST_F(MaroviaShipCtrlTest, BoardingFoldsWhenAllAreAboardOrAfterOneSecondWithoutArrival) {
  struct Case {
    const char* name;
    int32_t passengers, arrivals;
    float wait;
    int32_t sails;
  };
  for (const Case& c : {Case{"all aboard", 2, 2, 0.0f, 1}, Case{"one missing, 0.9 s", 2, 1, 0.9f, 0},
                        Case{"one missing, 1.1 s", 2, 1, 1.1f, 1}}) {
    MaroviaShipCtrl* ship = MakeShip();
    ship->BoardingStarted(c.passengers);
    // A null visitor is enough because these cases look only at how many arrivals were reported,
    // not at who came aboard.
    for (int32_t i = 0; i < c.arrivals; ++i) ship->VisitorBoarded(nullptr, i);
    for (float t = 0.0f; t < c.wait; t += 0.1f) ship->OnUpdate(0.1f);
    EXPECT_EQ(ship->SailsBegun(), c.sails) << c.name;
    engine::Destroy(ship->gameObject());
  }
}

// One of three arrives and 1.2 s of updates run out the wait, so the ship sails with two missing.
// The late pair then completes the count of three, and another 1.2 s pass; either trigger could
// start a second sailing, so SailsBegun has to stay at 1 through both.
TEST_F(MaroviaShipCtrlTest, ALateArrivalAfterAnEarlyFoldOnlyComesAboard) {
  MaroviaShipCtrl* ship = MakeShip();
  ship->BoardingStarted(3);
  ship->VisitorBoarded(nullptr, 0);
  for (int i = 0; i < 12; ++i) ship->OnUpdate(0.1f);
  ASSERT_EQ(ship->SailsBegun(), 1);
  ship->VisitorBoarded(nullptr, 1);
  ship->VisitorBoarded(nullptr, 2);
  for (int i = 0; i < 12; ++i) ship->OnUpdate(0.1f);
  EXPECT_EQ(ship->SailsBegun(), 1);
}

}  // namespace

namespace {

TEST_F(MaroviaShipCtrlTest, LeavingPassengersQueueUpToElevenAndWalkOffAtRisingDepths) {
  MaroviaShipCtrl* ship = MakeShip();
  std::vector<Marovia::Visitor*> visitors;
  for (int i = 0; i < 12; ++i) {
    auto* obj = engine::GameObject::Create("Visitor" + std::to_string(i));
    visitors.push_back(obj->AddComponent<Marovia::Visitor>());
  }
  // The queue holds eleven. Neither the twelfth visitor nor the repeated first one may make it
  // longer, and the twelfth has its object switched off instead of being left standing on the
  // ship.
  for (auto* v : visitors) ship->VisitorAddToWaitingExitShip(v);
  ship->VisitorAddToWaitingExitShip(visitors[0]);  // already queued
  ASSERT_EQ(ship->WaitingExitShipVisitors().size(), 11u);
  EXPECT_FALSE(visitors[11]->gameObject()->activeSelf()) << "the 12th goes back to the pool";

  // ReachTheWharf empties the queue at once, before any frame runs. The visitors keep their queue
  // order in depth: z is -1.01, -1.0099 and -1.0098 for the first three. The tolerance of 1e-6 is
  // far below the 0.0001 step, so two visitors at the same depth would fail.
  ship->ReachTheWharf();
  EXPECT_TRUE(ship->WaitingExitShipVisitors().empty());
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(visitors[i]->transform()->localPosition().z, -1.01f + 0.0001f * static_cast<float>(i), 1e-6f) << i;
}

// The ship with the assets manager: event rows naming their scene objects.
class ShipEventTest : public shiptest::ShipWorld {
 protected:
  // ShipWorld calls this while it builds the scope in SetUp. The assets manager is already there
  // because its member initializer runs when the fixture is constructed.
  void Extra(vosktest::RootScope& s) override { s.Register(assets).As<Vosk::ISystem>(); }
  // `type` shows the object `name`, a template carrying `component` (none when empty).
  void AddEvent(SailingEventType type, const std::string& name, const std::string& component) {
    // The table below receives a raw pointer, so rows has to keep the record alive. Holding it
    // through unique_ptr also keeps its address stable when the vector grows.
    rows.push_back(std::make_unique<Marovia::EventControlDetail>());
    rows.back()->EventType = type;
    rows.back()->EventTexture = name;
    assets->Collections()._eventControlDetailDic.Set(type, rows.back().get());
    // Several events may name the same object. The first call creates the template, and later ones
    // add only their row, so their component argument is ignored.
    if (assets->allSprcialSceneryPair.ContainsKey(name)) return;
    // For "Box" with "Event_Container" this appends a components list with that one type to the
    // JSON; with an empty component the key is left out altogether. The local position 3, 4, 5 in
    // the template is deliberately not zero, so a test can tell whether the ship resets it.
    const std::string comps = component.empty() ? "" : R"(, "components": [{"type": ")" + component + R"("}])";
    std::string error;
    templates.push_back(engine::Template::Parse(
        R"({"name": ")" + name + R"(", "transform": {"type": "Transform", "localPosition": [3, 4, 5]})" + comps + "}",
        error));
    ASSERT_TRUE(templates.back()) << error;
    // The reference is made from a raw pointer while templates keeps the ownership, so that vector
    // must not be cleared while a ship can still show the event.
    assets->allSprcialSceneryPair.Set(name, engine::Ref<engine::Template>(templates.back().get()));
  }
  // Event objects are created as children of NewOutboardEvent, so the holder has to be assigned
  // before the first ShowNewEvent. Tests count its children to see what was created.
  MaroviaShipCtrl* MakeShipWithHolder() {
    MaroviaShipCtrl* ship = MakeShip();
    auto* holder = engine::GameObject::Create("NewOutboardEvent");
    holder->transform()->SetParent(ship->transform(), false);
    ship->NewOutboardEvent = engine::Ref<engine::Transform>(holder->transform());
    return ship;
  }

  std::shared_ptr<Marovia::AssetsManager> assets = std::make_shared<Marovia::AssetsManager>();
  std::vector<std::unique_ptr<Marovia::EventControlDetail>> rows;
  std::vector<std::unique_ptr<engine::Template>> templates;
};

// One ship goes through all six events in a row, so leftovers of the previous event show up as
// failures. The step from WoodenBox to SmallContainer reuses one object, whose EventType must
// still change; the helicopter must clear the container reference; and Whale, with no component,
// must clear both yet still show its object.
TEST_F(ShipEventTest, ExtraVisitorEventsShowTheirObjectAndStartItsContainerOrHelicopter) {
  using T = SailingEventType;
  AddEvent(T::WoodenBox, "Box", "Event_Container");
  AddEvent(T::SmallContainer, "Box", "Event_Container");
  AddEvent(T::LargeContainer, "BigBox", "Event_Container");
  AddEvent(T::Helicopter, "Copter", "Event_Helicopter");
  AddEvent(T::New_Hot_Air_Balloon, "Balloon", "Event_Helicopter");
  AddEvent(T::Whale, "Whale", "");
  struct Case {
    T type;
    bool container, helicopter;
  };
  MaroviaShipCtrl* ship = MakeShipWithHolder();
  for (const Case& c : {Case{T::WoodenBox, true, false}, Case{T::SmallContainer, true, false},
                        Case{T::LargeContainer, true, false}, Case{T::Helicopter, false, true},
                        Case{T::New_Hot_Air_Balloon, false, true}, Case{T::Whale, false, false}}) {
    ship->HideNewEventPrefab(c.type);
    ship->ShowNewEvent(c.type);
    EXPECT_EQ(static_cast<bool>(ship->EventContainer), c.container) << static_cast<int>(c.type);
    EXPECT_EQ(static_cast<bool>(ship->EventHelicopter), c.helicopter) << static_cast<int>(c.type);
    if (c.container) {
      EXPECT_EQ(ship->EventContainer->EventType, c.type);
    }
    if (c.helicopter) {
      EXPECT_EQ(ship->EventHelicopter->EventType, c.type);
    }
    // Objects of earlier events stay under the holder, so only active children count. Exactly one
    // may be visible, at local position zero and not at the template's 3, 4, 5.
    int32_t shown = 0;
    for (int32_t i = 0; i < ship->NewOutboardEvent->childCount(); ++i) {
      engine::Transform* child = ship->NewOutboardEvent->GetChild(i);
      if (!child->gameObject()->activeSelf()) continue;
      ++shown;
      EXPECT_EQ(child->localPosition(), Vector3::zero);
    }
    EXPECT_EQ(shown, 1) << static_cast<int>(c.type);
  }
  // One object per name: the wooden box and the small container share "Box".
  EXPECT_EQ(ship->NewOutboardEvent->childCount(), 5);
  ship->HideNewEventPrefab(T::None);
  for (int32_t i = 0; i < ship->NewOutboardEvent->childCount(); ++i)
    EXPECT_FALSE(ship->NewOutboardEvent->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(ShipEventTest, TheShipAndWharfManagerStartsTheExtraVisitorEventOnTheShip) {
  AddEvent(SailingEventType::Helicopter, "Copter", "Event_Helicopter");
  MaroviaShipCtrl* ship = MakeShipWithHolder();
  auto& wharf = Marovia::ShipAndWharfManager::I();
  wharf.ShipCtrl = engine::Ref<MaroviaShipCtrl>(ship);
  wharf.Event_ExtraVisitor(SailingEventType::Helicopter);
  ASSERT_TRUE(ship->EventHelicopter);
  EXPECT_EQ(ship->EventHelicopter->EventType, SailingEventType::Helicopter);
  // The manager is reached through a shared accessor and outlives this test, so its reference to
  // the ship is emptied before the ship's world goes away.
  wharf.ShipCtrl = engine::Ref<MaroviaShipCtrl>();
}

TEST_F(ShipEventTest, AnEventWithoutRowShowsNothingAndForgetsTheLastContainer) {
  AddEvent(SailingEventType::WoodenBox, "Box", "Event_Container");
  MaroviaShipCtrl* ship = MakeShipWithHolder();
  ship->ShowNewEvent(SailingEventType::WoodenBox);
  ASSERT_TRUE(ship->EventContainer);
  // No row was added for Helicopter. The call must create no object, so the child count stays at 1
  // for the earlier box, and it must still drop the container reference, or later code would treat
  // the old event as current.
  ship->ShowNewEvent(SailingEventType::Helicopter);
  EXPECT_FALSE(ship->EventContainer);
  EXPECT_FALSE(ship->EventHelicopter);
  EXPECT_EQ(ship->NewOutboardEvent->childCount(), 1);
}

}  // namespace
