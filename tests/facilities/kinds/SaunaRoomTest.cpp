// The sauna room and its chiropractors: no capacity, admission by beds and queue points, change,
// seat, then a free bed or payment; a lying visitor waits for its massage, by the bed's
// chiropractor or by the player's view at the bed's point; two massages at once; newly staffed
// beds completing their open views when the room resumes; the unlock buttons by bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"

#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "facilities/kinds/SaunaRoom.h"
#include "facilities/kinds/SaunaRoomFsmImpl.h"
#include "people/staff/Chiropractor.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using F = FacilityType;
using S = VisitorFSMState;

// Builds sauna rooms of chosen size and follows visitors from the door through changing place,
// seat and bed to the pay bubble. Time advances through the restaurant world's Run, while RunToBed
// and RunToPay stop as soon as the visitor reaches the wanted stage. Beds, staff and view points
// are tied together by number: bed i has mark i, the employee id of this constant plus i, and view
// point i. The last test checks the same ties in the bundled template.
constexpr int32_t kFirstChiropractor = 309100;

// Tests fill this by position: {0, 0, 2, 2} means no changing place, no seat, two beds and two
// queue points.
struct Rooms {
  int32_t changes = 1;
  int32_t seats = 1;
  int32_t beds = 1;
  int32_t queuePoints = 1;
};

// Uses the diners, staff and clock of the restaurant world but has its own builder, as the
// facilities differ. Its Impl hides the inherited one and casts to the sauna's controller.
class SaunaRoomTest : public RestaurantWorld {
 protected:
  // Places "change<i>", "seat<i>", "bed<i>" (FMark i, its chiropractor kFirstChiropractor + i
  // named by its extra trigger, its view point at x = 10 + i), each with a related point.
  SaunaRoom* MakeSauna(int32_t id, const Rooms& rooms = {}) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::SaunaRoom;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* b = engine::GameObject::Create("Sauna" + std::to_string(id))->AddComponent<SaunaRoom>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < rooms.queuePoints; ++i)
      AddPoint(b, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    AddSlot(b, "PayPoint", F::PayPoint);
    // Creates a facility slot with its mark and one related trigger that gives the standing
    // direction. The bundled template is held to the same rule of one related point per facility.
    auto place = [&](const std::string& name, F type, int32_t mark) {
      BITrigger* t = AddSlot(b, name, type);
      t->FMark = mark;
      t->transform()->SetLocalPosition({float(mark), 4, 0});
      auto* seat = engine::GameObject::Create("point", t->transform())->AddComponent<BITrigger>();
      seat->StandDirA = PersonDir::RigthDown;
      t->Relates.emplace_back(seat);
      return t;
    };
    for (int32_t i = 0; i < rooms.changes; ++i) place("change" + std::to_string(i), F::SaunaRoomChangeFacilityPoint, i);
    for (int32_t i = 0; i < rooms.seats; ++i) place("seat" + std::to_string(i), F::SaunaRoomSeatFacilityPoint, i);
    for (int32_t i = 0; i < rooms.beds; ++i) {
      BITrigger* bed = place("bed" + std::to_string(i), F::SaunaRoomBedFacilityPoint, i);
      auto* staff = engine::GameObject::Create("staff", bed->transform());
      // HireFor adds the bed number to the same base, so bed 1 names employee 309101 and its
      // chiropractor is hired under that id.
      staff->AddComponent<BITrigger>()->EmployeeID = kFirstChiropractor + i;
      bed->ExtraObjs.emplace_back(staff);
      auto* viewPoint = engine::GameObject::Create("view" + std::to_string(i), b->transform());
      // A different x for each bed lets a test tell from a view's position which bed it belongs
      // to: bed 0 gives 10, bed 1 gives 11.
      viewPoint->transform()->SetPosition({10.0f + float(i), 0, 0});
      b->ChiropracticPointList.emplace_back(viewPoint->transform());
    }
    auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    // Runs after all triggers are attached and before the save data is set, the same order as in
    // MakeRestaurantOf.
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::SaunaRoom);
    data->CompleteBuild = true;
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::SaunaRoom, id);
    return b;
  }
  static SaunaRoomFsmImpl& Impl(Building* b) { return static_cast<SaunaRoomFsmImpl&>(*b->FsmImpl); }
  Chiropractor* HireFor(Building* b, int32_t bed) {
    // The bed number is passed as the staff mark too, so it equals the mark of the bed.
    return Hire<Chiropractor>(b, EmployeeType::Chiropractor, kFirstChiropractor + bed, bed);
  }
  // The state name alone is not enough, because an order bubble is shown in CommonManual as well.
  static bool Paying(Visitor* v) { return State(v) == "CommonManual" && v->ManualType() == VisitorManualType::Pay; }
  static bool Idle(Building* b, F type, const std::string& id) {
    return b->FindFacilityData(type, id)->Status == FacilityStatus::Idle;
  }
  // Runs until the visitor lies on a bed waiting for its massage; false when it never does.
  static bool RunToBed(Visitor* v) {
    // Looks for at most 300 frames, or 30 s. The empty check must come before FirstTask is read,
    // and a visitor who is already paying has passed the beds, so the search ends early.
    for (int32_t step = 0; step < 300; ++step) {
      if (State(v) == VisitorStateName(S::SaunaRoomState) && !v->Data->TaskInfos.empty() &&
          v->FirstTask()->FsmStateMsg == static_cast<int32_t>(VisitorFSMMsg::SaunaRoomWaitChiropracticMsg))
        return true;
      if (Paying(v)) return false;
      Run(0.1f);
    }
    return false;
  }
  static void RunToPay(Visitor* v, float limit = 30.0f) {
    // Stops without a report when the limit is reached, so callers check Paying themselves
    // afterwards.
    for (float t = 0; t < limit && !Paying(v); t += 0.1f) Run(0.1f);
  }
};

TEST_F(SaunaRoomTest, AddsNothingToCapacityAndAdmitsWhileFewerThanBedsPlusQueuePoints) {
  SaunaRoom* b = MakeSauna(1801, {1, 1, 2, 1});
  EXPECT_EQ(b->FsmImpl->Capacity(), 0);
  // Two beds and one queue point make a limit of 3, so with three visitors held the next one is
  // refused. The base class's AddVisitor is called so that they count without starting their
  // visit.
  for (int32_t i = 0; i < 3; ++i) Impl(b).BuildingFsmImpl::AddVisitor(MakeDiner(10 + i));
  EXPECT_FALSE(b->FsmImpl->CanEnter());
}

TEST_F(SaunaRoomTest, LyingVisitorWaitsForTheMassageByTheBedsChiropractorOrTheTappedView) {
  struct Case {
    const char* what;
    bool chiropractor;
  };
  int32_t id = 1810;
  for (const Case& c : {Case{"no chiropractor: the view", false}, Case{"the bed's chiropractor", true}}) {
    SCOPED_TRACE(c.what);
    SaunaRoom* b = MakeSauna(++id);
    Chiropractor* chiro = c.chiropractor ? HireFor(b, 0) : nullptr;
    EXPECT_EQ(b->FsmImpl->HadEmployee(EmployeeType::Chiropractor), c.chiropractor);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    ASSERT_TRUE(RunToBed(v));
    // One more frame passes before the slots are read, so the checks do not depend on the very
    // frame in which the visitor reached the bed.
    Run(0.1f);
    // Changing place and seat are left behind, the bed is held.
    EXPECT_TRUE(Idle(b, F::SaunaRoomSeatFacilityPoint, "seat0"));
    EXPECT_TRUE(Idle(b, F::SaunaRoomChangeFacilityPoint, "change0"));
    EXPECT_FALSE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
    EXPECT_EQ(Impl(b).LyingVisitorCount(), 1);
    const auto views = Views(b, OperationType::Chiropractic);
    if (c.chiropractor) {
      EXPECT_TRUE(views.empty());
      // Status is 1 while the chiropractor is busy with the massage and is expected back at 0
      // after it, when the visitor pays.
      EXPECT_EQ(chiro->Data->Status, 1);
    } else {
      ASSERT_EQ(views.size(), 1u);
      EXPECT_EQ(views.front()->transform()->position().x, 10.0f);
      // Untapped, the massage never ends.
      Run(20.0f);
      EXPECT_EQ(State(v), VisitorStateName(S::SaunaRoomState));
      EXPECT_FALSE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
      ASSERT_TRUE(TapView(b, OperationType::Chiropractic));
    }
    RunToPay(v);
    EXPECT_TRUE(Paying(v));
    EXPECT_TRUE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
    EXPECT_EQ(Impl(b).LyingVisitorCount(), 0);
    if (chiro) {
      EXPECT_EQ(chiro->Data->Status, 0);
    }
  }
}

// The first visitor leaves its bed another way (it leaves the room, or is called away to another
// task); the next one on that bed must still be the one the massage ends for.
TEST_F(SaunaRoomTest, ABedLeftByAnyPathIsMassagedForItsNextVisitor) {
  struct Case {
    const char* what;
    bool exits;
  };
  int32_t id = 1830;
  for (const Case& c : {Case{"leaves the room", true}, Case{"called away", false}}) {
    SCOPED_TRACE(c.what);
    // With a single bed the second visitor must take the one the first has left, and without seats
    // both go there directly from the changing place.
    SaunaRoom* b = MakeSauna(++id, Rooms{1, 0, 1, 2});
    Visitor* first = MakeDiner(id * 10);
    Send(b, first);
    ASSERT_TRUE(RunToBed(first));
    ASSERT_EQ(Impl(b).LyingVisitorCount(), 1);
    // Drops the first visitor's tasks while its massage is still pending. In the first case it
    // then leaves through VisitorExit, which must lower the lying count to 0; in the second it
    // stays in the room.
    first->CompleteAllTask();
    if (c.exits) {
      b->FsmImpl->VisitorExit(first);
      EXPECT_EQ(Impl(b).LyingVisitorCount(), 0);
    }
    // The bed is freed by hand, since the massage that would have released it was never finished;
    // the next visitor could not take it otherwise.
    b->FindFacilityData(F::SaunaRoomBedFacilityPoint, "bed0")->SetIdle();
    Visitor* next = MakeDiner(id * 10 + 1);
    Send(b, next);
    ASSERT_TRUE(RunToBed(next));
    ASSERT_TRUE(TapView(b, OperationType::Chiropractic));
    RunToPay(next);
    EXPECT_TRUE(Paying(next));
    EXPECT_TRUE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
  }
}

TEST_F(SaunaRoomTest, NoFreeBedAfterTheSeatSendsTheVisitorToPay) {
  SaunaRoom* b = MakeSauna(1821);
  // The id 999 belongs to no diner, so nothing in the test releases the bed again and the visitor
  // finds it taken for the whole run.
  b->FindFacilityData(F::SaunaRoomBedFacilityPoint, "bed0")->VisitorUse(999);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  // False by itself could also mean that the time ran out; the next check confirms that the
  // visitor went to pay.
  EXPECT_FALSE(RunToBed(v));
  EXPECT_TRUE(Paying(v));
  EXPECT_TRUE(Views(b, OperationType::Chiropractic).empty());
  EXPECT_TRUE(Idle(b, F::SaunaRoomSeatFacilityPoint, "seat0"));
}

TEST_F(SaunaRoomTest, NoFreeSeatGoesStraightToABed) {
  SaunaRoom* b = MakeSauna(1822, {0, 1, 1, 1});
  // The one seat is held by an id without a diner and there is no changing place, so after a
  // single frame the first task must already be the wait for the massage.
  b->FindFacilityData(F::SaunaRoomSeatFacilityPoint, "seat0")->VisitorUse(999);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  Run(0.1f);
  ASSERT_FALSE(v->Data->TaskInfos.empty());
  EXPECT_EQ(v->FirstTask()->FsmStateMsg, static_cast<int32_t>(VisitorFSMMsg::SaunaRoomWaitChiropracticMsg));
}

TEST_F(SaunaRoomTest, TwoChiropractorsMassageTwoBedsAtOnce) {
  // Without changing places and seats both visitors reach their beds at about the same time, so
  // the two massages overlap.
  SaunaRoom* b = MakeSauna(1831, {0, 0, 2, 2});
  Chiropractor* first = HireFor(b, 0);
  Chiropractor* second = HireFor(b, 1);
  Visitor* a = MakeDiner(1);
  Visitor* c = MakeDiner(2);
  Send(b, a);
  Send(b, c);
  Run(0.5f);
  // Both are busy after half a second, so one massage does not hold up the other.
  EXPECT_EQ(first->Data->Status, 1);
  EXPECT_EQ(second->Data->Status, 1);
  EXPECT_EQ(Impl(b).LyingVisitorCount(), 2);
  // Both massages end together, each on its own timer.
  Run(4.0f);
  EXPECT_EQ(Impl(b).LyingVisitorCount(), 0);
  EXPECT_TRUE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
  EXPECT_TRUE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed1"));
  EXPECT_EQ(first->Data->Status, 0);
  EXPECT_EQ(second->Data->Status, 0);
}

TEST_F(SaunaRoomTest, ResumingCompletesTheOpenViewsOfNewlyStaffedBedsOnly) {
  SaunaRoom* b = MakeSauna(1841, {0, 0, 2, 2});
  Visitor* a = MakeDiner(1);
  Visitor* c = MakeDiner(2);
  Send(b, a);
  Send(b, c);
  Run(0.5f);
  // No staff has been hired yet, so both beds wait for the player and have a view open.
  ASSERT_EQ(Views(b, OperationType::Chiropractic).size(), 2u);
  // Bed 1 gets its chiropractor while its view is already open, and bed 0 stays without one.
  // ContinueToRun must then complete the view of bed 1 and leave the other alone.
  HireFor(b, 1);
  b->FsmImpl->ContinueToRun();
  const auto left = Views(b, OperationType::Chiropractic);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front()->Task->CustomId, "bed0");
  // The newly staffed bed's visitor is up and on its way to pay; the other still lies.
  EXPECT_TRUE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed1"));
  EXPECT_FALSE(Idle(b, F::SaunaRoomBedFacilityPoint, "bed0"));
  EXPECT_EQ(Impl(b).LyingVisitorCount(), 1);
}

TEST_F(SaunaRoomTest, UnlockButtonsAreTheBedsChiropractorsThenTheDefaultOnesEachOnce) {
  SaunaRoom* b = MakeSauna(1851, {0, 0, 2, 1});
  std::vector<BITrigger*> unlocks;
  // Four buttons exist: two for the beds' chiropractors, and 309200 and 309300, which belong to no
  // bed.
  for (int32_t eId : {kFirstChiropractor, kFirstChiropractor + 1, 309200, 309300}) {
    auto* t = engine::GameObject::Create("unlock", b->transform())->AddComponent<BITrigger>();
    b->EmployeeUnlockTriggerDic.Set(eId, t);
  }
  // Of the defaults, 309300 is added, 309100 is already there through bed 0 and is not repeated,
  // and 309999 is left out for want of a button. The button 309200 is neither a bed's nor a
  // default, so it is dropped too. The result is 309100, 309101, 309300.
  b->defaultUnLockCustomIds = {309300, kFirstChiropractor, 309999};
  const auto& dic = b->GetEmployUnlockTriggerDic();
  std::vector<int32_t> ids;
  for (const auto& [eId, t] : dic) ids.push_back(eId);
  EXPECT_EQ(ids, (std::vector<int32_t>{kFirstChiropractor, kFirstChiropractor + 1, 309300}));
}

TEST_F(SaunaRoomTest, BundledTemplateGivesEveryBedItsChiropractorAndViewPoint) {
  engine::Debug::ClearCaptured();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/SaunaRoom.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  auto* sauna = obj->GetComponent<SaunaRoom>();
  ASSERT_NE(sauna, nullptr);
  // Filled from the chiropractors first, so that the loop over the beds can look up the person
  // each bed names.
  std::map<int32_t, int32_t> markOfEmployee;  // employee id -> its bed number
  for (Chiropractor* c : obj->GetComponentsInChildren<Chiropractor>(true)) {
    BITrigger* home = c->gameObject()->GetComponent<BITrigger>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(c->PersonSk);
    markOfEmployee[home->EmployeeID] = home->EmployeeMark;
  }
  size_t beds = 0;
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    // Pay points are skipped together with everything that is not a facility, because the rule of
    // one related point applies to the places a visitor uses.
    if (tr->BIType != BuildingItemType::Facility || tr->FacilityType == F::PayPoint) continue;
    SCOPED_TRACE(tr->CustomId);
    ASSERT_EQ(tr->Relates.size(), 1u);
    if (tr->FacilityType != F::SaunaRoomBedFacilityPoint) continue;
    ++beds;
    const BITrigger* staff = SaunaRoomFsmImpl::StaffTriggerOf(tr);
    ASSERT_NE(staff, nullptr);
    // Asserted before the lookup, because operator[] would insert a missing id with the value 0,
    // which would then match a bed with mark 0.
    ASSERT_TRUE(markOfEmployee.count(staff->EmployeeID));
    EXPECT_EQ(markOfEmployee[staff->EmployeeID], tr->FMark);
  }
  // Without this check a template with no beds and no view points would pass the size comparison
  // as 0 against 0.
  EXPECT_GT(beds, 0u);
  EXPECT_EQ(sauna->ChiropracticPointList.size(), beds);
  for (const auto& p : sauna->ChiropracticPointList) EXPECT_TRUE(p);
  EXPECT_FALSE(sauna->defaultUnLockCustomIds.empty());
  EXPECT_FALSE(engine::Debug::CapturedContains("has no"));
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
