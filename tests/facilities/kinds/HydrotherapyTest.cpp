// The hydrotherapy room: admission bounds, no service while every bathtub is busy (massage places
// free or not), both services drawn, the bath followed by its own rest chair ("ChairP" + the tub's
// FMark) or, when that chair is taken, by payment; a massage ends at the pay point too.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/Addressables.h"
#include "engine/templates/Template.h"

#include "data/assets/BuiltInTables.h"
#include "facilities/kinds/Hydrotherapy.h"
#include "facilities/kinds/HydrotherapyFsmImpl.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using F = FacilityType;
using S = VisitorFSMState;

// Builds hydrotherapy rooms with chosen numbers of massage places and tubs, then follows single
// visitors from the door to the pay point. MakeHydro numbers each tub and its chair alike, which
// is what ties a bath to its rest chair. RunToPay collects the states passed on the way, and Went
// and Idle check that route and the furniture left behind. Places are blocked by marking them as
// used by ids that no visitor here has. The last test uses no built room and checks the bundled
// template for the same tub, chair and seat links.
class HydrotherapyTest : public RestaurantWorld {
 protected:
  // Massage places "massage<i>", tubs "tub<i>" with FMark i and their chairs "ChairP<i>", each with
  // a seat point.
  Hydrotherapy* MakeHydro(int32_t id, int32_t massages, int32_t tubs, int32_t queuePoints = 2) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::Hydrotherapy;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* b = engine::GameObject::Create("Hydro" + std::to_string(id))->AddComponent<Hydrotherapy>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < queuePoints; ++i)
      AddPoint(b, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    AddSlot(b, "PayPoint", F::PayPoint);
    // One number serves as both FMark and x position, so places of one type stand apart. The seat
    // is a child trigger listed in Relates, and its StandDirA holds the facing.
    auto place = [&](const std::string& name, F type, int32_t mark, PersonDir seatDir) {
      BITrigger* t = AddSlot(b, name, type);
      t->FMark = mark;
      t->transform()->SetLocalPosition({float(mark), 4, 0});
      auto* seat = engine::GameObject::Create("seat", t->transform())->AddComponent<BITrigger>();
      seat->StandDirA = seatDir;
      t->Relates.emplace_back(seat);
    };
    for (int32_t i = 0; i < massages; ++i) place("massage" + std::to_string(i), F::HydrotherapyMassage, i, PersonDir::RigthDown);
    for (int32_t i = 0; i < tubs; ++i) {
      place("tub" + std::to_string(i), F::HydrotherapyBathtub, i, PersonDir::LeftDown);
      place("ChairP" + std::to_string(i), F::HydrotherapyChair, i, PersonDir::RigthUp);
    }
    auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    // All places and the exit exist before Init; the save data and the registration follow it.
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::Hydrotherapy);
    data->CompleteBuild = true;
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::Hydrotherapy, id);
    return b;
  }
  static bool Idle(Building* b, F type, const std::string& id) {
    return b->FindFacilityData(type, id)->Status == FacilityStatus::Idle;
  }
  // The state alone is not enough, since a manual has a type of its own; only the Pay type counts
  // as having reached the bill.
  static bool Paying(Visitor* v) { return State(v) == "CommonManual" && v->ManualType() == VisitorManualType::Pay; }
  // Runs until the visitor pays (its bubble opens); the states it went through, each once.
  static std::vector<std::string> RunToPay(Visitor* v) {
    std::vector<std::string> seen;
    // Gives up after 300 frames of 0.1 s, or 30 s, so callers still have to check Paying. The
    // paying state itself is not in the list, because the loop stops on reaching it.
    for (int32_t step = 0; step < 300 && !Paying(v); ++step) {
      if (seen.empty() || seen.back() != State(v)) seen.push_back(State(v));
      Run(0.1f);
    }
    return seen;
  }
  static bool Went(const std::vector<std::string>& seen, S state) {
    return std::find(seen.begin(), seen.end(), VisitorStateName(state)) != seen.end();
  }
};

TEST_F(HydrotherapyTest, AdmitsWhileFewerThanPlacesPlusQueuePointsAndAddsThePlacesToCapacity) {
  Hydrotherapy* b = MakeHydro(501, 2, 1, 2);
  // Two massage places and one tub make 3; the tub's chair and the pay point do not count.
  EXPECT_EQ(b->FsmImpl->Capacity(), 3);
  // The qualified call runs the base class's AddVisitor, which fills the room without depending on
  // a derived version. Five visitors reach the limit of 3 places plus 2 queue points.
  for (int32_t i = 0; i < 5; ++i) b->FsmImpl->BuildingFsmImpl::AddVisitor(MakeDiner(10 + i));
  EXPECT_FALSE(b->FsmImpl->CanEnter());
  // Back to four visitors, one below the limit, so the next one may enter.
  b->FsmImpl->RemoveVisitor(VisitorManager::I().AllVisitors[10].Get());
  EXPECT_TRUE(b->FsmImpl->CanEnter());
}

TEST_F(HydrotherapyTest, EveryBathtubBusyKeepsVisitorsQueuedEvenWithAFreeMassagePlace) {
  Hydrotherapy* b = MakeHydro(501, 2, 1);
  // The only tub is taken while both massage places stay free, which singles out the tub as the
  // reason for the queue.
  b->FindFacilityData(F::HydrotherapyBathtub, "tub0")->VisitorUse(999);
  Visitor* v = MakeDiner(1);
  Send(b, v);
  Run(3.0f);
  EXPECT_TRUE(b->FsmImpl->IsLineUp());
  EXPECT_NE(State(v), VisitorStateName(S::Massage_Hydrotherapy));
  EXPECT_TRUE(Idle(b, F::HydrotherapyMassage, "massage0"));
  // The tub comes free: the queue's head is served on the next queue check.
  b->FindFacilityData(F::HydrotherapyBathtub, "tub0")->SetIdle();
  Run(2.5f);
  EXPECT_FALSE(b->FsmImpl->IsLineUp());
  // Which service the visitor gets is drawn, so the check accepts either place being taken and
  // fails only if both are still idle.
  EXPECT_FALSE(Idle(b, F::HydrotherapyBathtub, "tub0") && Idle(b, F::HydrotherapyMassage, "massage0"));
}

TEST_F(HydrotherapyTest, BathThenTheTubsOwnChairUnlessTakenThenPay) {
  struct Case {
    const char* what;
    bool chairTaken;
  };
  int32_t id = 510;
  for (const Case& c : {Case{"chair free", false}, Case{"chair taken", true}}) {
    SCOPED_TRACE(c.what);
    // Two tubs, the first busy: the visitor takes tub1 and so "ChairP1".
    Hydrotherapy* b = MakeHydro(++id, 0, 2);
    b->FindFacilityData(F::HydrotherapyBathtub, "tub0")->VisitorUse(999);
    // A different blocking id from the tub's, so the two holds stay distinct.
    if (c.chairTaken) b->FindFacilityData(F::HydrotherapyChair, "ChairP1")->VisitorUse(998);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    // With no massage places in this room the bath is the only service, so the route does not
    // depend on the draw.
    const auto seen = RunToPay(v);
    EXPECT_TRUE(Paying(v));
    EXPECT_TRUE(Went(seen, S::Bathtub_Hydrotherapy));
    EXPECT_EQ(Went(seen, S::Chiar_Hydrotherapy), !c.chairTaken);
    EXPECT_TRUE(Idle(b, F::HydrotherapyBathtub, "tub1"));
    // The other tub's chair is free in both cases and must stay unused: a visitor whose own chair
    // is taken goes on to pay instead of looking for another.
    EXPECT_TRUE(Idle(b, F::HydrotherapyChair, "ChairP0"));
    // When the chair was blocked it must still be held at the end, so the visitor has not released
    // someone else's seat.
    EXPECT_EQ(Idle(b, F::HydrotherapyChair, "ChairP1"), !c.chairTaken);
  }
}

TEST_F(HydrotherapyTest, BothServicesAreDrawnAndAMassageEndsAtThePayPoint) {
  bool massage = false, bath = false;
  // Tries up to 20 fresh rooms, each with one place of either service, and stops once both
  // services have been seen.
  for (int32_t id = 520; id < 540 && !(massage && bath); ++id) {
    Hydrotherapy* b = MakeHydro(id, 1, 1);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    // One frame after sending, the visitor is already in its service, so the state names the one
    // drawn.
    Run(0.1f);
    if (State(v) == VisitorStateName(S::Massage_Hydrotherapy)) {
      massage = true;
      EXPECT_FALSE(Idle(b, F::HydrotherapyMassage, "massage0"));
      EXPECT_TRUE(Idle(b, F::HydrotherapyBathtub, "tub0"));
      const auto seen = RunToPay(v);
      EXPECT_TRUE(Paying(v));
      // Rest chairs belong to the bath; a massage goes to payment without one.
      EXPECT_FALSE(Went(seen, S::Chiar_Hydrotherapy));
      EXPECT_TRUE(Idle(b, F::HydrotherapyMassage, "massage0"));
    } else if (State(v) == VisitorStateName(S::Bathtub_Hydrotherapy)) {
      bath = true;
    }
  }
  EXPECT_TRUE(massage);
  EXPECT_TRUE(bath);
}

TEST_F(HydrotherapyTest, BundledTemplateGivesEveryTubItsChairAndEveryPlaceASeat) {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/Hydrotherapy.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->GetComponent<Hydrotherapy>(), nullptr);
  std::set<std::string> chairs;
  std::vector<int32_t> tubMarks;
  size_t massages = 0;
  // The argument true includes inactive objects, so places that are switched off in the template
  // are checked as well.
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    if (tr->BIType != BuildingItemType::Facility) continue;
    // The pay point is a facility too, but the seat rule does not cover it.
    if (tr->FacilityType == F::PayPoint) continue;
    SCOPED_TRACE(tr->CustomId);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(tr->Relates.size(), 1u);
    EXPECT_TRUE(tr->Relates.front());
    if (tr->FacilityType == F::HydrotherapyChair) chairs.insert(tr->CustomId);
    if (tr->FacilityType == F::HydrotherapyBathtub) tubMarks.push_back(tr->FMark);
    if (tr->FacilityType == F::HydrotherapyMassage) ++massages;
  }
  EXPECT_GT(massages, 0u);
  // Without a tub the loop below would have nothing to check and would pass.
  ASSERT_FALSE(tubMarks.empty());
  // Chairs are matched only after the whole walk, since a tub may come before its chair among the
  // children. A tub with FMark 2 needs a chair named "ChairP2".
  for (int32_t mark : tubMarks) EXPECT_TRUE(chairs.count("ChairP" + std::to_string(mark))) << mark;
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
