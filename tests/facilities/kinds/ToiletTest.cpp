// The toilet: door and exit by mirroring, the visitor hidden in its cubicle behind the occupied
// door, then the first free basin and the exit; unwashed out when every basin is busy; free doors
// after a reset; the decoration pieces by mirroring and the bundled template.
#include <gtest/gtest.h>

#include <set>

#include "data/assets/BuiltInTables.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "facilities/kinds/Toilet.h"
#include "facilities/kinds/ToiletFsmImpl.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using F = FacilityType;

// Builds a toilet by hand and follows guests through it. MakeToilet lays out the points, sets the
// building up and registers it; Send then brings a guest in and Run moves time on. The static
// helpers read the outcome from three places: the active flags of the door pieces, the facility
// data of the slots and the targets a guest walked to.
class ToiletTest : public RestaurantWorld {
 protected:
  // Cubicles "cub<i>" (free and occupied door pieces), basins "basin<i>", both doors and exits and
  // the six decoration pieces.
  Toilet* MakeToilet(int32_t id, bool flip, int32_t cubicles = 2, int32_t basins = 1) {
    // Flip travels in the config row, which is stored under the building's id before the toilet
    // object exists.
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::Toilet;
    row.Flip = flip;
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    Toilet* b = engine::GameObject::Create("Toilet" + std::to_string(id))->AddComponent<Toilet>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    int32_t x = 0;
    // Each marker gets its own x: Door1 at 0, Door2 at 1, Exit1 at 2 and Exit2 at 3. A walk target
    // therefore tells which door or exit was picked.
    for (const char* door : {"Door1", "Door2", "Exit1", "Exit2"}) Marker(b, door, {float(x++), -1, 0});
    // These may share one spot, because the tests look only at whether a piece is active, not at
    // where it is.
    for (const char* piece : {"RoadBlock2", "RoadBlock3", "RoadBlock4", "RoadBlock5", "Carpet1", "Carpet2"})
      Marker(b, piece, {0, -2, 0});
    for (int32_t i = 0; i < cubicles; ++i) {
      BITrigger* c = AddSlot(b, "cub" + std::to_string(i), F::Toilet);
      c->FMark = i;
      c->transform()->SetLocalPosition({float(i), 3, 0});
      c->StandOffsetA = {0.1f, -0.2f};
      // The order of the two children matters: Occupied reads the free door as child 0 and the
      // occupied door as child 1.
      engine::GameObject::Create("free", c->transform());
      // Switched off at the start, so a new cubicle shows its free door.
      engine::GameObject::Create("occupied", c->transform())->SetActive(false);
    }
    for (int32_t i = 0; i < basins; ++i) {
      BITrigger* w = AddSlot(b, "basin" + std::to_string(i), F::Wash);
      w->FMark = i;
      w->transform()->SetLocalPosition({float(i), 5, 0});
    }
    // Comes after the loops above, so that the set-up finds every slot and marker. The save data
    // and the registration follow it.
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::Toilet);
    data->CompleteBuild = true;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::Toilet, id);
    return b;
  }
  // Sets a world position, the same kind of value the mirroring test reads back for the door.
  static void Marker(Building* b, const std::string& id, engine::Vector3 pos) {
    auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
    t->BIType = BuildingItemType::Virtual;
    t->CustomId = id;
    t->transform()->SetPosition(pos);
  }
  static bool Idle(Building* b, F type, const std::string& id) {
    return b->FindFacilityData(type, id)->Status == FacilityStatus::Idle;
  }
  // A visitor with a shadow, so that hiding it shows.
  Visitor* MakeGuest(int32_t id) {
    // The guest gets a shadow child of its own, whose active flag is all that Visible looks at.
    Visitor* v = MakeDiner(id);
    v->shadow = engine::GameObject::Create("shadow", v->transform());
    return v;
  }
  static bool Visible(Visitor* v) { return v->shadow->activeSelf(); }
  static bool Shown(Building* b, const std::string& id) { return b->FindTrigger(id)->gameObject()->activeSelf(); }
  // Both flags must agree: the free door off and the occupied door on. With both doors on, or both
  // off, the answer is false.
  static bool Occupied(Building* b, const std::string& id) {
    engine::Transform* t = b->FindTrigger(id)->transform();
    return !t->GetChild(0)->gameObject()->activeSelf() && t->GetChild(1)->gameObject()->activeSelf();
  }
  // The static_cast is not checked at run time, so this holds only for visitors whose real class
  // is Walker<Visitor>.
  static const std::vector<engine::Vector3>& Targets(Visitor* v) { return static_cast<Walker<Visitor>*>(v)->targets; }
  // The cubicle the visitor holds; empty when none.
  static std::string CubicleOf(Building* b, Visitor* v) {
    // Compares the visitor id stored with each toilet slot and returns the first match, so it
    // finds the cubicle by the booking and not by where the visitor stands.
    for (BITrigger* t : b->FindTriggers(F::Toilet))
      if (b->FindFacilityData(t)->VisitorID == v->Data->Id) return t->CustomId;
    return {};
  }
};

TEST_F(ToiletTest, MirroringPicksTheDoorTheExitAndTheDecorationPieces) {
  struct Case {
    bool flip;
    const char *door, *exit;
  };
  // The bool is added to the ids, so the two passes use buildings 201 and 202 and visitors 10 and
  // 11 and do not mix.
  for (const Case& c : {Case{false, "Door1", "Exit1"}, Case{true, "Door2", "Exit2"}}) {
    SCOPED_TRACE(c.flip);
    Toilet* b = MakeToilet(201 + c.flip, c.flip, 1, 1);
    EXPECT_EQ(Shown(b, "RoadBlock2"), !c.flip);
    EXPECT_EQ(Shown(b, "RoadBlock3"), !c.flip);
    EXPECT_EQ(Shown(b, "Carpet1"), !c.flip);
    EXPECT_EQ(Shown(b, "RoadBlock4"), c.flip);
    EXPECT_EQ(Shown(b, "RoadBlock5"), c.flip);
    EXPECT_EQ(Shown(b, "Carpet2"), c.flip);
    Visitor* v = MakeGuest(10 + c.flip);
    Send(b, v);
    // Stops the test before front(), which is undefined on an empty vector.
    ASSERT_FALSE(Targets(v).empty());
    EXPECT_EQ(Targets(v).front(), b->FindTrigger(c.door)->transform()->position());
    // Longer than a whole visit, which the next test sees finished after about 9.4 seconds, so the
    // last target is the exit.
    Run(12.0f);
    EXPECT_EQ(Targets(v).back(), b->StandALocPos(b->FindTrigger(c.exit)));
    EXPECT_FALSE(b->FsmImpl->HoldsVisitor(v->Data->Id));
  }
}

TEST_F(ToiletTest, VisitorIsHiddenBehindTheOccupiedDoorThenWashesAndLeaves) {
  Toilet* b = MakeToilet(201, false, 2, 1);
  Visitor* v = MakeGuest(1);
  Send(b, v);
  const std::string cub = CubicleOf(b, v);
  // The cubicle is already booked when Send returns, before any Run.
  ASSERT_FALSE(cub.empty());
  EXPECT_EQ(State(v), VisitorStateName(VisitorFSMState::Toilet));
  // Entering: the cubicle trigger is hidden with its occupied door chosen.
  EXPECT_FALSE(Shown(b, cub));
  EXPECT_TRUE(Occupied(b, cub));
  Run(1.0f);
  // Eight passes, t from 0 to 3.5. With the second run before them, they check the hidden visitor
  // from 1.0 to 4.5 seconds after the arrival and end at 5.0.
  for (float t = 0; t < 3.9f; t += 0.5f) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(Shown(b, cub));
    EXPECT_TRUE(Occupied(b, cub));
    EXPECT_FALSE(Visible(v));
    EXPECT_EQ(v->transform()->localPosition().x, b->TriggerLocPos(b->FindTrigger(cub)).x);
    Run(0.5f);
  }
  // Now 5.2 seconds in: the stay is over, the cubicle is free with its free door showing, and the
  // visitor has moved straight on to hold the basin.
  Run(0.2f);
  EXPECT_TRUE(Visible(v));
  EXPECT_FALSE(Occupied(b, cub));
  EXPECT_TRUE(Idle(b, F::Toilet, cub));
  EXPECT_EQ(State(v), VisitorStateName(VisitorFSMState::Wash));
  EXPECT_FALSE(Idle(b, F::Wash, "basin0"));
  // Covers the washing and the way out, after which neither the basin nor the building holds the
  // visitor.
  Run(4.2f);
  EXPECT_TRUE(Idle(b, F::Wash, "basin0"));
  EXPECT_FALSE(b->FsmImpl->HoldsVisitor(1));
}

TEST_F(ToiletTest, AdmissionStopsAtTheCubiclesAndABusyBasinSendsTheVisitorOutUnwashed) {
  Toilet* b = MakeToilet(201, false, 2, 1);
  // Two cubicles give two; the basin adds nothing.
  EXPECT_EQ(b->FsmImpl->Capacity(), 2);
  Visitor* first = MakeGuest(1);
  Visitor* second = MakeGuest(2);
  Send(b, first);
  Send(b, second);
  EXPECT_FALSE(b->FsmImpl->CanEnter());
  // Each guest has a cubicle of its own. Two empty strings would be equal and fail here too.
  EXPECT_NE(CubicleOf(b, first), CubicleOf(b, second));
  // Both come out together: one basin for two.
  Run(5.2f);
  EXPECT_EQ(State(first), VisitorStateName(VisitorFSMState::Wash));
  // The second guest does not wait for the basin: its last target is already the exit of an
  // unmirrored toilet.
  EXPECT_NE(State(second), VisitorStateName(VisitorFSMState::Wash));
  EXPECT_EQ(Targets(second).back(), b->StandALocPos(b->FindTrigger("Exit1")));
  // Admission opens again while the first guest is still in the Wash state.
  EXPECT_TRUE(b->FsmImpl->CanEnter());
}

TEST_F(ToiletTest, ResetShowsEveryCubicleWithItsFreeDoor) {
  Toilet* b = MakeToilet(201, false, 2, 1);
  Visitor* v = MakeGuest(1);
  Send(b, v);
  const std::string cub = CubicleOf(b, v);
  // The trigger is hidden while the guest goes in, so the reset below really has something to
  // bring back.
  ASSERT_FALSE(Shown(b, cub));
  b->FsmResetStatus();
  for (const char* id : {"cub0", "cub1"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Shown(b, id));
    EXPECT_FALSE(Occupied(b, id));
  }
  // The reset also drops the guest who was still inside.
  EXPECT_EQ(b->FsmImpl->VisitorCount(), 0);
}

TEST_F(ToiletTest, BundledTemplateHoldsCubiclesWithBothDoorsBasinsDoorsAndExits) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/Toilet.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->GetComponent<Toilet>(), nullptr);
  size_t cubicles = 0, basins = 0;
  std::set<std::string> ids;
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    // A set, so an id used by several triggers counts once; the check below asks only whether an
    // id is present.
    ids.insert(tr->CustomId);
    if (tr->FacilityType == F::Toilet) {
      ++cubicles;
      // One child for the free door and one for the occupied door.
      EXPECT_EQ(tr->transform()->childCount(), 2);
    } else if (tr->FacilityType == F::Wash) {
      ++basins;
    }
  }
  // Without these two counts a template with no cubicle would pass, since the check in the loop
  // would never run.
  EXPECT_GT(cubicles, 0u);
  EXPECT_GT(basins, 0u);
  for (const char* id : {"Door1", "Door2", "Exit1", "Exit2", "RoadBlock2", "RoadBlock5", "Carpet1", "Carpet2"})
    EXPECT_TRUE(ids.count(id)) << id;
  // This instance was made straight from the template, not through MakeToilet, so the test removes
  // it itself.
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
