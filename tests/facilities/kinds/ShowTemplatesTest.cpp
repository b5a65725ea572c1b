// The bundled cinema, opera house and gym templates hold what their controllers read: ticket points,
// seats (the opera's with a sit and an aisle point), the cinema's walk and lift points and its
// four animated objects, the opera's machines, piano, cleaning point and pianist, the gym's
// places with their spots, the weightlifting corner and the coach.
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/Template.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/BuildingTemplatesWorld.h"
#include "facilities/kinds/Cinema.h"
#include "facilities/kinds/Gym.h"
#include "facilities/kinds/YLZX.h"
#include "people/staff/Dealer.h"
#include "people/staff/GymnasiumCoach.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "facilities/kinds/OperaHouse.h"
#include "people/staff/Performer.h"

namespace Marovia {
namespace {

// Loads each bundled template by name and checks that its controller finds the objects it depends
// on. Every test first takes the controller from the root object and counts the facility slots by
// type. Lookups by custom id come only after InitTriggers has succeeded. The loaded object belongs
// to the test, which destroys it at the end. A failure here usually means that the template and
// the ids or counts in the code have drifted apart.
class ShowTemplatesTest : public BuildingTemplatesWorld {};

TEST_F(ShowTemplatesTest, TheCinemaTemplate) {
  engine::GameObject* obj = Load("Cinema");
  ASSERT_NE(obj, nullptr);
  auto* cinema = obj->GetComponent<Cinema>();
  ASSERT_NE(cinema, nullptr);
  EXPECT_TRUE(cinema->operationP);
  EXPECT_EQ(cinema->LineUpAExitTriggers.size(), 2u);
  // The two directions are separate lists of different length, three points up and two down, so
  // one cannot serve as the reverse of the other.
  EXPECT_EQ(cinema->LiftUpTriggers.size(), 3u);
  EXPECT_EQ(cinema->LiftDownTriggers.size(), 2u);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::BuyTicketPoint], 2);
  EXPECT_EQ(slots[FacilityType::CinemaSeat], 10);
  ASSERT_TRUE(cinema->InitTriggers());
  // This seat is looked up by a constant of the state machine, so its id in the template must
  // match that constant.
  EXPECT_NE(cinema->FindTrigger(CinemaFsmImpl::CustomId_Seat4), nullptr);
  for (const char* id : {Cinema::CustomId_MovieSk, Cinema::CustomId_LiftLeftSk, Cinema::CustomId_LiftRightSk,
                         Cinema::CustomId_LightSk}) {
    SCOPED_TRACE(id);
    BITrigger* t = cinema->FindTrigger(id);
    ASSERT_NE(t, nullptr);
    // The animation may sit on a child of the trigger, so the search covers the whole subtree and
    // not just the object found.
    EXPECT_NE(t->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true), nullptr);
  }
  engine::DestroyImmediate(obj);
}

TEST_F(ShowTemplatesTest, TheOperaHouseTemplate) {
  engine::GameObject* obj = Load("OperaHouse");
  ASSERT_NE(obj, nullptr);
  auto* house = obj->GetComponent<OperaHouse>();
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(house->operationP);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::BuyTicketPoint], 2);
  EXPECT_EQ(slots[FacilityType::OperaHouseTicketMachineFacilityPoint], 2);
  EXPECT_EQ(slots[FacilityType::OperaHouseSeatFacilityPoint], 12);
  EXPECT_EQ(slots[FacilityType::OperaHousePianoFacilityPoint], 1);
  for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true)) {
    if (t->FacilityType == FacilityType::OperaHouseSeatFacilityPoint) {
      // An assertion that stops the test, because the next line indexes the list. Every seat needs
      // both of its points, and the first must have a standing direction.
      ASSERT_EQ(t->Relates.size(), 2u);
      EXPECT_NE(t->Relates[0]->StandDirA, PersonDir::None);
    } else if (t->FacilityType == FacilityType::OperaHousePianoFacilityPoint) {
      // The piano has a single related point, unlike the seats with two.
      EXPECT_EQ(t->Relates.size(), 1u);
    }
  }
  ASSERT_TRUE(house->InitTriggers());
  // The cleaning point is found by this literal id, so renaming it in the template breaks the
  // lookup.
  EXPECT_NE(house->FindTrigger("CleanP"), nullptr);
  auto pianists = obj->GetComponentsInChildren<Performer>(true);
  ASSERT_EQ(pianists.size(), 1u);
  EXPECT_TRUE(pianists[0]->PersonSk);
  // The pianist needs a trigger of its own as well as the skeleton checked above.
  EXPECT_NE(pianists[0]->Trigger(), nullptr);
  engine::DestroyImmediate(obj);
}

TEST_F(ShowTemplatesTest, TheGymTemplate) {
  engine::GameObject* obj = Load("Gym");
  ASSERT_NE(obj, nullptr);
  auto* gym = obj->GetComponent<Gym>();
  ASSERT_NE(gym, nullptr);
  EXPECT_TRUE(gym->operationP);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::GymYoga], 4);
  EXPECT_EQ(slots[FacilityType::GymRestChair], 2);
  for (FacilityType t : {FacilityType::GymRunningMachine, FacilityType::GymWeightlifting, FacilityType::GymSpinning})
    EXPECT_EQ(slots[t], 1);
  for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true)) {
    // Pay points are left out, as the rule of exactly one related spot applies to the other
    // facilities only. On a failure the message gives the id of the facility concerned.
    if (t->BIType == BuildingItemType::Facility && t->FacilityType != FacilityType::PayPoint) {
      EXPECT_EQ(t->Relates.size(), 1u) << t->CustomId;
    }
  }
  ASSERT_TRUE(gym->InitTriggers());
  // The weightlifting corner needs all three ids: the area and its two blocks.
  for (const char* id : {Gym::CustomId_WeightliftingArea, Gym::CustomId_WeightliftingBlock1, Gym::CustomId_WeightliftingBlock2})
    EXPECT_NE(gym->FindTrigger(id), nullptr) << id;
  auto coaches = obj->GetComponentsInChildren<GymnasiumCoach>(true);
  ASSERT_EQ(coaches.size(), 1u);
  // The coach's employee id is stored on its trigger in the template, so a change of id has to be
  // made there too.
  EXPECT_EQ(coaches[0]->Trigger()->EmployeeID, 300501);
  engine::DestroyImmediate(obj);
}

TEST_F(ShowTemplatesTest, TheEntertainmentCentreTemplate) {
  engine::GameObject* obj = Load("YLZX");
  ASSERT_NE(obj, nullptr);
  auto* centre = obj->GetComponent<YLZX>();
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(centre->operationP);
  auto slots = Slots(obj);
  EXPECT_EQ(slots[FacilityType::YLZX_Texas_Chair], 4);
  // Only the sum of the three machine kinds is fixed at 5; how they are split may change without
  // failing the test.
  EXPECT_EQ(slots[FacilityType::YLZX_Slot] + slots[FacilityType::YLZX_GameMachine] + slots[FacilityType::YLZX_FootBall], 5);
  for (BITrigger* t : obj->GetComponentsInChildren<BITrigger>(true)) {
    if (t->FacilityType == FacilityType::YLZX_Texas_Chair) {
      // The chair's related point needs an id of its own, since a point without one could not be
      // found as a walking target.
      ASSERT_EQ(t->Relates.size(), 1u);
      EXPECT_FALSE(t->Relates[0]->CustomId.empty());  // walked to by its id
      ASSERT_EQ(t->ExtraObjs.size(), 1u);
      // The chair's one extra object must itself carry a trigger; a plain object in that place
      // would not do.
      EXPECT_NE(t->ExtraObjs[0]->GetComponent<BITrigger>(), nullptr);
    }
  }
  // Four chairs share one dealer, so a second or a missing one fails the test.
  ASSERT_EQ(obj->GetComponentsInChildren<Dealer>(true).size(), 1u);
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace Marovia
