// Guest-room visits: the level-2 room's sofa, toilet and bed once each (a busy toilet tried again
// after the bed), the sleeper laid at its decoration's place, rotated in a mirrored room and set
// upright before it stands up, and the level-1 room's bed then out.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "engine/core/Transform.h"
#include "facilities/kinds/GuestRoomLv1.h"
#include "facilities/kinds/GuestRoomLv2.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using F = FacilityType;
using S = VisitorFSMState;

// Builds a complete guest room in code, sends one visitor in and records which furniture it uses
// until the room lets it go. MakeRoom assembles and registers the building, MakeGuest supplies a
// visitor with a rotatable animation node, and Visit runs the frames and hands each one to the
// test's callback. The callbacks change furniture status or inspect the visitor in the middle of a
// visit, which the returned step list alone could not show. Furniture is blocked by marking it as
// used by an id that belongs to no guest of the test.
class GuestRoomVisitTest : public RestaurantWorld {
 protected:
  // A furniture slot "<name>P" with one decoration item (places (0.1, 0.2) and (0.3, 0.4)) and the
  // facility `name` under it.
  BITrigger* Furnished(Building* b, const std::string& name, F type, int32_t mark) {
    // The slot and its decoration item are both children of the "P" trigger. The slot's FMark
    // selects the entry of the item's place list: 0 gives (0.1, 0.2) and 1 gives (0.3, 0.4).
    auto* p = engine::GameObject::Create(name + "P", b->transform())->AddComponent<BITrigger>();
    p->CustomId = name + "P";
    auto* item = engine::GameObject::Create("item", p->transform())->AddComponent<BITrigger>();
    item->BIType = BuildingItemType::DIYItem;
    item->DIYVisitorPosList = {{0.1f, 0.2f, 0}, {0.3f, 0.4f, 0}};
    auto* slot = engine::GameObject::Create(name, p->transform())->AddComponent<BITrigger>();
    slot->BIType = BuildingItemType::Facility;
    slot->FacilityType = type;
    slot->CustomId = name;
    slot->FMark = mark;
    return slot;
  }
  // The config row enters the table before the room with that id exists. Points, furniture and
  // exit are attached before Init, then come the save data and finally the registration; new
  // furniture belongs before Init too.
  template <class Room>
  Room* MakeRoom(B type, int32_t id, bool flip) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = type;
    row.Flip = flip;
    row.Tag = BuildingTag::GuestRoom;
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* b = engine::GameObject::Create("Room" + std::to_string(id))->AddComponent<Room>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    if (type == B::GuestRoomLv2) {
      Furnished(b, "Sofa", F::Sofa, 0);
      Furnished(b, "Toilet", F::Toilet, 0);
      Furnished(b, "Bed", F::Bed, 1);
    } else {
      // The level-1 bed carries a second decoration item directly under its own slot. Its place
      // (0.5, 0.6) differs from those under "Bed1P", so a position check tells which item was
      // used.
      BITrigger* bed = Furnished(b, "Bed1", F::Bed, 0);
      auto* item = engine::GameObject::Create("item", bed->transform())->AddComponent<BITrigger>();
      item->BIType = BuildingItemType::DIYItem;
      item->DIYVisitorPosList = {{0.5f, 0.6f, 0}};
    }
    auto* exit = engine::GameObject::Create("exit", static_cast<Building*>(b)->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, type);
    data->CompleteBuild = true;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, type, id);
    return b;
  }
  Visitor* MakeGuest(int32_t id) {
    Visitor* v = MakeDiner(id);
    v->animCon = engine::Ref<engine::Transform>(engine::GameObject::Create("anim", v->transform())->transform());
    return v;
  }
  static float AnimZ(Visitor* v) {
    // Folds angles above 180 into negative ones, so a reading of 270 becomes -90 and can be
    // compared with the expected tilt.
    float z = v->animCon->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  // The room steps the visitor goes through until it leaves, each once; `during` runs every frame.
  template <class Fn>
  std::vector<std::string> Visit(Building* b, Visitor* v, Fn during) {
    std::vector<std::string> steps;
    Send(b, v);
    // At most 400 frames of 0.1 s, or 40 s, so a visitor that never leaves ends the loop instead
    // of hanging it; the tests check HoldsVisitor or the steps afterwards.
    for (int32_t i = 0; i < 400 && b->FsmImpl->HoldsVisitor(v->Data->Id); ++i) {
      const std::string s = State(v);
      // Walking and other states are left out. A step that returns after a different one is listed
      // again, so a second visit to the sofa after the bed would show.
      if ((s == "SitOnSofa" || s == "Toilet_Lv2" || s == "Sleep") && (steps.empty() || steps.back() != s))
        steps.push_back(s);
      // Runs before the frame advances, so the callback sees the same state that was just
      // recorded.
      during();
      Run(0.1f);
    }
    return steps;
  }
};

TEST_F(GuestRoomVisitTest, LevelTwoUsesSofaToiletAndBedOnceEachABusyToiletAgainAfterTheBed) {
  struct Case {
    const char* what;
    bool toiletBusy;
    bool freeDuringSleep;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"toilet free", false, false, {"SitOnSofa", "Toilet_Lv2", "Sleep"}},
      {"toilet busy, free again while asleep", true, true, {"SitOnSofa", "Sleep", "Toilet_Lv2"}},
      {"toilet busy throughout", true, false, {"SitOnSofa", "Sleep"}},
  };
  int32_t id = 102100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* b = MakeRoom<GuestRoomLv2>(B::GuestRoomLv2, ++id, false);
    EXPECT_TRUE(b->FsmImpl->CanEnter());
    auto toilet = b->FindFacilityData(F::Toilet, "Toilet");
    if (c.toiletBusy) toilet->VisitorUse(999);
    Visitor* v = MakeGuest(id);
    const auto steps = Visit(b, v, [&] {
      // Limited to the sleep: freeing the toilet in later frames as well would release it while
      // the guest itself is using it.
      if (c.freeDuringSleep && State(v) == "Sleep") toilet->SetIdle();
    });
    EXPECT_EQ(steps, c.steps);
    EXPECT_FALSE(b->FsmImpl->HoldsVisitor(id));
    // The toilet is left out because in the last case the blocking id still holds it.
    EXPECT_EQ(b->FindFacilityData(F::Sofa, "Sofa")->Status, FacilityStatus::Idle);
    EXPECT_EQ(b->FindFacilityData(F::Bed, "Bed")->Status, FacilityStatus::Idle);
  }
}

TEST_F(GuestRoomVisitTest, SleeperLiesAtItsDecorationsPlaceRotatedWhenMirroredAndUprightToStand) {
  struct Case {
    bool flip;
    float lyingZ;
  };
  int32_t id = 102200;
  for (const Case& c : {Case{false, 0.0f}, Case{true, -90.0f}}) {
    SCOPED_TRACE(c.flip);
    auto* b = MakeRoom<GuestRoomLv2>(B::GuestRoomLv2, ++id, c.flip);
    // Sofa and toilet taken: straight to the bed (FMark 1: the second place).
    b->FindFacilityData(F::Sofa, "Sofa")->VisitorUse(999);
    b->FindFacilityData(F::Toilet, "Toilet")->VisitorUse(999);
    Visitor* v = MakeGuest(id);
    bool checked = false;
    // Overwritten in every sleeping frame, so the comparison after the visit uses the final lying
    // angle and does not depend on the tilt being there in the first frame.
    float lastLyingZ = 0.0f;
    std::string before;
    const auto steps = Visit(b, v, [&] {
      const std::string now = State(v);
      if (now == "Sleep") {
        lastLyingZ = AnimZ(v);
        if (!checked) {
          checked = true;
          EXPECT_EQ(v->transform()->parent(), b->FindTrigger("BedP")->transform());
          EXPECT_FLOAT_EQ(v->transform()->localPosition().x, 0.3f);
          EXPECT_FLOAT_EQ(v->transform()->localPosition().y, 0.4f);
        }
      } else if (before == "Sleep") {
        // Reached in the first frame after the sleep, when the body must already be back at 0; in
        // the mirrored room it was at -90 one frame earlier.
        EXPECT_NEAR(AnimZ(v), 0.0f, 1e-3f);
      }
      before = now;
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"Sleep"}));
    // The placement checks sit inside the callback and would pass unnoticed if the guest never
    // slept.
    EXPECT_TRUE(checked);
    EXPECT_NEAR(lastLyingZ, c.lyingZ, 1e-3f);
    EXPECT_NEAR(AnimZ(v), 0.0f, 1e-3f);
  }
}

TEST_F(GuestRoomVisitTest, LevelOneSleepsOnItsBedAndLeaves) {
  auto* b = MakeRoom<GuestRoomLv1>(B::GuestRoomLv1, 101100, false);
  EXPECT_EQ(b->FsmImpl->ActualCapacity(), 1);
  Visitor* v = MakeGuest(1);
  bool placed = false;
  const auto steps = Visit(b, v, [&] {
    if (State(v) == "Sleep" && !placed) {
      placed = true;
      // Here the parent is the bed slot itself, not its "P" trigger as in the level-2 room,
      // because the item used hangs under the slot.
      EXPECT_EQ(v->transform()->parent(), b->FindTrigger("Bed1")->transform());
      EXPECT_FLOAT_EQ(v->transform()->localPosition().x, 0.5f);
    }
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"Sleep"}));
  EXPECT_TRUE(placed);
  EXPECT_FALSE(b->FsmImpl->HoldsVisitor(1));
}

}  // namespace
}  // namespace restauranttest
