// The buffet and its cleaner: admission bounds, two takes from counters free at that moment, chairs
// dirty until cleaned (by a clean view or the cleaner, seats in turn with one walk home, from the
// second stand point when there is one), a seat's cleaning never both cached and in a view, the
// hall cleaning's start delay, the machines' food markers and the bundled template.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/Template.h"
#include "facilities/kinds/Buffet.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/CleanerCinemaCleanState.h"
#include "people/staff/states/CleanerIdleState.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "support/WorldTest.h"

namespace restauranttest {
namespace {

using F = FacilityType;
using M = VisitorFSMMsg;

struct Layout {
  int32_t chairs = 1;
  int32_t queuePoints = 1;
  std::vector<F> counters{F::BuffetFood, F::BuffetDrinks};
  int32_t secondStandChairs = 0;
};

class BuffetTest : public RestaurantWorld {
 protected:
  // Chairs "chair<i>" (a seat and a plate each; the first `secondStandChairs` with a second stand
  // point), counters "counter<i>", queue points and a pay point.
  Buffet* MakeBuffet(int32_t id, const Layout& layout = {}) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = B::Buffet;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    Buffet* b = engine::GameObject::Create("Buffet" + std::to_string(id))->AddComponent<Buffet>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    AddPoint(b, "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < layout.queuePoints; ++i)
      AddPoint(b, "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    AddSlot(b, "PayPoint", F::PayPoint);
    for (int32_t i = 0; i < layout.chairs; ++i) {
      BITrigger* chair = AddSlot(b, "chair" + std::to_string(i), F::BuffetChair);
      chair->FMark = i;
      chair->transform()->SetLocalPosition({float(i), 4, 0});
      chair->StandDirA = PersonDir::RigthDown;
      chair->StandOffsetA = {0.2f, -0.2f};
      if (i < layout.secondStandChairs) {
        chair->SecondStand = true;
        chair->StandOffsetB = {-0.3f, 0.3f};
        chair->StandDirB = PersonDir::LeftUp;
      }
      auto* seat = engine::GameObject::Create("seat", chair->transform())->AddComponent<BITrigger>();
      seat->StandDirA = PersonDir::RigthUp;
      chair->Relates.emplace_back(seat);
      chair->ExtraObjs.emplace_back(engine::GameObject::Create("plate", chair->transform()));
      chair->ExtraObjs.back()->SetActive(false);
    }
    for (size_t i = 0; i < layout.counters.size(); ++i) {
      BITrigger* counter = AddSlot(b, "counter" + std::to_string(i), layout.counters[i]);
      counter->FMark = static_cast<int32_t>(i);
      counter->StandDirA = PersonDir::LeftDown;
    }
    for (const char* named : {"IceCreamMachine", "BeverageMachine", "F_IceCream1", "F_IceCream2", "F_Drinks1", "F_Drinks2",
                              "Seat4"}) {
      auto* t = engine::GameObject::Create(named, b->transform())->AddComponent<BITrigger>();
      t->CustomId = named;
    }
    auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
    exit->CustomId = "exit";
    b->ExitTrigger = exit;
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, B::Buffet);
    data->CompleteBuild = true;
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, B::Buffet, id);
    auto& list = Model().BuildingListSaveData->AllBuildingDic;
    if (!list.ContainsKey(B::Buffet)) list.Add(B::Buffet, {});
    list[B::Buffet].push_back(id);
    return b;
  }
  static BuffetFsmImpl& BuffetImpl(Building* b) { return static_cast<BuffetFsmImpl&>(*b->FsmImpl); }

  static inline const engine::Vector3 Home{5, 5, 0};
  Walker<Cleaner>* HireCleaner(Building* b, float workingSpeed = 1.0f) {
    std::vector<EmployeeSkillInfo> skills;
    if (workingSpeed != 1.0f) skills.push_back({EmployeeSkill::WorkingSpeed, workingSpeed});
    auto* c = static_cast<Walker<Cleaner>*>(Hire<Cleaner>(b, EmployeeType::Cleaner, 301102, 1, std::move(skills)));
    c->Trigger()->EmployeeOriLocPos = Home;
    c->animCon = engine::Ref<engine::Transform>(engine::GameObject::Create("anim", c->transform())->transform());
    return c;
  }
  // A diner has eaten at the chair: it stays taken and asks for cleaning.
  static void Dirty(Building* b, const std::string& chair) {
    b->FindFacilityData(F::BuffetChair, chair)->VisitorUse(900);
    BuffetImpl(b).SetCleanerTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::BuffetEat), 0, b->bId,
                                                            F::BuffetChair, chair));
  }
  static bool Idle(Building* b, const std::string& id) {
    return b->FindFacilityData(F::BuffetChair, id)->Status == FacilityStatus::Idle;
  }
  static int32_t WalksTo(const Walker<Cleaner>* c, engine::Vector3 at) {
    return static_cast<int32_t>(std::count(c->targets.begin(), c->targets.end(), at));
  }
};

TEST_F(BuffetTest, SixChairsAndThreeQueuePointsAdmitWhileFewerThanNineAreHeld) {
  struct Case {
    int32_t held;
    bool canEnter;
  };
  int32_t id = 103100;
  for (const Case& c : {Case{0, true}, Case{8, true}, Case{9, false}}) {
    SCOPED_TRACE(c.held);
    Buffet* b = MakeBuffet(++id, {6, 3});
    EXPECT_EQ(BuffetImpl(b).Capacity(), 6);
    for (int32_t i = 0; i < c.held; ++i) BuffetImpl(b).BuildingFsmImpl::AddVisitor(MakeDiner(id * 100 + i));
    EXPECT_EQ(BuffetImpl(b).CanEnter(), c.canEnter);
  }
}

// Both takes come from the counter types free at that moment; none free at admission keeps the
// diner in the queue, none for the second take sends it straight to its chair.
TEST_F(BuffetTest, TakesComeFromTheCounterTypesFreeAtThatMoment) {
  struct Case {
    const char* what;
    std::vector<F> counters;
    std::vector<size_t> busy;  // counters another diner uses
    std::vector<F> takes;
  };
  const std::vector<Case> cases = {
      {"only ice cream free: both takes ice cream", {F::BuffetFood, F::BuffetIceCream, F::BuffetIceCream, F::BuffetCake},
       {0, 3}, {F::BuffetIceCream, F::BuffetIceCream}},
      {"one counter free: one take, then the chair", {F::BuffetFood, F::BuffetIceCream}, {0}, {F::BuffetIceCream}},
      {"nothing free: not admitted", {F::BuffetFood, F::BuffetDrinks}, {0, 1}, {}},
  };
  int32_t id = 103200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buffet* b = MakeBuffet(++id, {1, 1, c.counters});
    for (size_t i : c.busy) b->FindFacilityData(c.counters[i], "counter" + std::to_string(i))->VisitorUse(999);
    Visitor* v = MakeDiner(id);
    Send(b, v);
    std::vector<F> takes;
    std::string last;
    for (int32_t step = 0; step < 150 && State(v) != "BuffetEat"; ++step) {
      if (State(v) == "BuffetTake" && v->FirstTask()->CustomId != last) {
        last = v->FirstTask()->CustomId;
        takes.push_back(v->FirstTask()->FacilityType);
      }
      Run(0.1f);
    }
    EXPECT_EQ(takes, c.takes);
    const bool admitted = !c.takes.empty();
    EXPECT_EQ(State(v) == "BuffetEat", admitted);
    EXPECT_EQ(BuffetImpl(b).IsLineUp(), !admitted);
    if (admitted) {
      // Every counter the diner used is free again.
      for (size_t i = 0; i < c.counters.size(); ++i) {
        if (std::find(c.busy.begin(), c.busy.end(), i) == c.busy.end()) {
          EXPECT_EQ(b->FindFacilityData(c.counters[i], "counter" + std::to_string(i))->Status, FacilityStatus::Idle) << i;
        }
      }
    }
  }
}

// Without a cleaner the eaten-at chair stays taken after payment, the next diner waits in the
// queue, and the clean view frees the chair and admits it.
TEST_F(BuffetTest, WithoutACleanerADirtyChairWaitsForItsCleanView) {
  Buffet* b = MakeBuffet(103301);
  Visitor* first = MakeDiner(1);
  Send(b, first);
  BITrigger* chair = b->FindTrigger("chair0");
  bool plateShown = false;
  for (int32_t step = 0; step < 200 && State(first) != "CommonManual"; ++step) {
    Run(0.1f);
    plateShown = plateShown || chair->ExtraObjs[0]->activeSelf();
  }
  EXPECT_TRUE(plateShown);
  EXPECT_FALSE(chair->ExtraObjs[0]->activeSelf());
  ASSERT_EQ(first->ManualType(), VisitorManualType::Pay);
  const int32_t before = Model().GetCoin().ToInt32();
  first->SendToMachine(static_cast<int32_t>(M::PayProgress), {});
  Run(4.2f);
  EXPECT_EQ(Model().GetCoin().ToInt32() - before, 10);
  EXPECT_FALSE(BuffetImpl(b).HoldsVisitor(1));
  EXPECT_FALSE(Idle(b, "chair0"));
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 1u);
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 1);

  Visitor* second = MakeDiner(2);
  Send(b, second);
  Run(1.0f);
  EXPECT_TRUE(BuffetImpl(b).IsLineUp());
  ASSERT_TRUE(TapView(b, OperationType::Clean));
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 0);
  Run(4.2f);
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_FALSE(BuffetImpl(b).IsLineUp());
  EXPECT_EQ(b->FindFacilityData(F::BuffetChair, "chair0")->VisitorID, 2);
}

// One seat after the other, home only after the last; a working speed of 2 halves each clean.
TEST_F(BuffetTest, ACleanerCleansDirtySeatsInTurnAndWalksHomeOnce) {
  struct Case {
    float speed, seconds;
  };
  int32_t id = 103400;
  for (const Case& c : {Case{1.0f, 12.0f}, Case{2.0f, 6.0f}}) {
    SCOPED_TRACE(c.speed);
    Buffet* b = MakeBuffet(++id, {3, 1});
    auto* cleaner = HireCleaner(b, c.speed);
    for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
    EXPECT_EQ(cleaner->Data->Status, 1);
    EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 2);
    std::vector<std::string> freed;
    float t = 0.0f, done = -1.0f;
    for (int32_t step = 0; step < 200 && done < 0; ++step) {
      Run(0.1f);
      t += 0.1f;
      for (const char* chair : {"chair0", "chair1", "chair2"})
        if (Idle(b, chair) && std::find(freed.begin(), freed.end(), chair) == freed.end()) {
          freed.push_back(chair);
          EXPECT_EQ(WalksTo(cleaner, Home), freed.size() == 3 ? 1 : 0) << "walks home by " << chair;
        }
      if (freed.size() == 3) done = t;
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"chair0", "chair1", "chair2"}));
    EXPECT_NEAR(done, c.seconds, 0.35f);
    Run(0.2f);
    EXPECT_EQ(WalksTo(cleaner, Home), 1);
    EXPECT_EQ(State(cleaner), "Idle");
    EXPECT_EQ(cleaner->Data->Status, 0);
  }
}

TEST_F(BuffetTest, ASeatWithASecondStandPointIsCleanedFromItWithItsFacing) {
  Buffet* b = MakeBuffet(103501, {2, 1, {F::BuffetFood}, 1});
  auto* cleaner = HireCleaner(b);
  struct Case {
    const char* chair;
    bool standB;
    CleanerAnimState pose;
    bool mirrored;
  };
  for (const Case& c : {Case{"chair0", true, CleanerAnimState::Side_floor, true},
                        Case{"chair1", false, CleanerAnimState::Front_floor, false}}) {
    SCOPED_TRACE(c.chair);
    BITrigger* chair = b->FindTrigger(c.chair);
    Dirty(b, c.chair);
    EXPECT_EQ(cleaner->target, c.standB ? b->StandBLocPos(chair) : b->StandALocPos(chair));
    Settle();
    EXPECT_EQ(cleaner->CurPlayerState(), c.pose);
    EXPECT_EQ(cleaner->animCon->localScale().x < 0, c.mirrored);
    Run(4.2f);
    EXPECT_TRUE(Idle(b, c.chair));
  }
}

// A cleaner hired while clean views are open: ContinueToRun frees those seats at once.
TEST_F(BuffetTest, ContinueToRunWithANewCleanerCompletesTheOpenCleanViews) {
  Buffet* b = MakeBuffet(103601, {3, 1});
  for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 3u);
  auto* cleaner = HireCleaner(b);
  BuffetImpl(b).ContinueToRun();
  for (const char* chair : {"chair0", "chair1", "chair2"}) EXPECT_TRUE(Idle(b, chair)) << chair;
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 0);
  EXPECT_EQ(cleaner->Data->Status, 0);
}

// Seats waiting for a busy cleaner have no view: ContinueToRun leaves them to the cleaner.
TEST_F(BuffetTest, ContinueToRunKeepsTheSeatsWaitingForABusyCleaner) {
  Buffet* b = MakeBuffet(103701, {3, 1});
  HireCleaner(b);
  for (const char* chair : {"chair0", "chair1", "chair2"}) Dirty(b, chair);
  BuffetImpl(b).ContinueToRun();
  EXPECT_EQ(BuffetImpl(b).CleanerCacheTaskCount(), 2);
  Run(13.0f);
  for (const char* chair : {"chair0", "chair1", "chair2"}) EXPECT_TRUE(Idle(b, chair)) << chair;
}

// A seat's cleaning is the cleaner's or a view's: a cleaner hired without ContinueToRun that takes
// a seat with an open view closes that view, so the seat is never freed twice.
TEST_F(BuffetTest, ACleanerTakingASeatWithAnOpenViewClosesTheView) {
  Buffet* b = MakeBuffet(103801, {2, 1});
  Dirty(b, "chair0");
  ASSERT_EQ(Views(b, OperationType::Clean).size(), 1u);
  HireCleaner(b);
  Dirty(b, "chair1");
  EXPECT_TRUE(Views(b, OperationType::Clean).empty());
  Run(4.2f);
  ASSERT_TRUE(Idle(b, "chair0"));
  // The next diner's reservation holds.
  b->FindFacilityData(F::BuffetChair, "chair0")->VisitorUse(77);
  Run(5.0f);
  EXPECT_TRUE(Idle(b, "chair1"));
  EXPECT_EQ(b->FindFacilityData(F::BuffetChair, "chair0")->VisitorID, 77);
}

// The hall cleaning: busy at once, the walk 0.5 s of game time later at any working speed, the
// scrubbing over the working speed, free only once home.
TEST_F(BuffetTest, TheHallCleaningStartsHalfASecondAfterItsTask) {
  struct Case {
    float speed, cleanEnd;
  };
  int32_t id = 103900;
  for (const Case& c : {Case{1.0f, 4.5f}, Case{2.0f, 2.5f}}) {
    SCOPED_TRACE(c.speed);
    Buffet* b = MakeBuffet(++id);
    BITrigger* point = b->FindTrigger("Seat4");
    point->transform()->SetLocalPosition({2, 2, 0});
    point->StandDirA = PersonDir::RigthDown;
    auto* cleaner = HireCleaner(b, c.speed);
    auto fsm = std::make_shared<FSMSystem>();
    fsm->Add(std::make_shared<CleanerIdleState>(cleaner));
    fsm->Add(std::make_shared<CleanerCinemaCleanState>(cleaner));
    fsm->Run(sys::EnumToString(CleanFSMstate::Idle));
    cleaner->SetFSM(b->FsmImpl.get(), std::move(fsm));
    cleaner->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CleanFSMstate::CinemaClean),
                                                   static_cast<int32_t>(CleanFSMMsg::Enter), b->bId, F::CinemaSeat,
                                                   "Seat4"));
    cleaner->PerformTask();
    EXPECT_EQ(cleaner->Data->Status, 1);
    float t = 0.0f, walked = -1.0f, home = -1.0f;
    for (int32_t step = 0; step < 100 && home < 0; ++step) {
      const size_t walks = cleaner->targets.size();
      Run(0.1f);
      t += 0.1f;
      if (walked < 0 && cleaner->targets.size() > walks) walked = t;
      if (walked >= 0 && home < 0 && WalksTo(cleaner, Home) == 1) home = t;
    }
    EXPECT_NEAR(walked, 0.5f, 0.15f);
    EXPECT_NEAR(home, c.cleanEnd, 0.25f);
    EXPECT_EQ(cleaner->Data->Status, 0);
    EXPECT_EQ(State(cleaner), "Idle");
  }
}

TEST_F(BuffetTest, TheMachinesMoveTheirFoodMarkersByTheUnlockedStyle) {
  Buffet* b = MakeBuffet(104001);
  struct Case {
    const char* slot;
    std::vector<std::string> unlocked;
    const char* marker;
    engine::Vector3 at;
  };
  const engine::Vector3 untouched{9, 9, 9};
  const std::vector<Case> cases = {
      {"IceCreamMachine", {}, "F_IceCream2", {-0.5f, 0.73f, 0}},
      {"IceCreamMachine", {"IceCreamMachine-Style2"}, "F_IceCream1", untouched},
      {"BeverageMachine", {"BeverageMachine-Style2_a", "BeverageMachine-Style2_b"}, "F_Drinks2", {1.744f, 0.947f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style2_a"}, "F_Drinks2", {1.241f, 1.134f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style1_a"}, "F_Drinks1", {-0.315f, 0.124f, 0}},
      {"BeverageMachine", {"BeverageMachine-Style3", "BeverageMachine-Style1_a"}, "F_Drinks1", untouched},
      {"BeverageMachine", {}, "F_Drinks1", untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.unlocked.size()));
    b->UnlockCustomIds = {c.unlocked.begin(), c.unlocked.end()};
    b->FindTrigger(c.marker)->transform()->SetLocalPosition(untouched);
    b->DisplayDIYItem(b->FindTrigger(c.slot), 0);
    EXPECT_EQ(b->FindTrigger(c.marker)->transform()->localPosition(), c.at);
  }
}

class BuffetTemplateTest : public testsupport::WorldTest {};

TEST_F(BuffetTemplateTest, TheTemplateHoldsWhatTheBuffetReads) {
  engine::Debug::ClearCaptured();
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/Buffet.prefab");
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  ASSERT_TRUE(t);
  engine::GameObject* obj = t->Instantiate();
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->GetComponent<Buffet>(), nullptr);
  size_t chairs = 0;
  std::vector<F> counterTypes;
  std::vector<std::string> ids;
  for (BITrigger* tr : obj->GetComponentsInChildren<BITrigger>(true)) {
    ids.push_back(tr->CustomId);
    if (tr->FacilityType == F::BuffetChair) {
      ++chairs;
      ASSERT_EQ(tr->Relates.size(), 1u) << tr->CustomId;
      EXPECT_TRUE(tr->Relates[0]);
      ASSERT_EQ(tr->ExtraObjs.size(), 1u) << tr->CustomId;
      EXPECT_FALSE(tr->ExtraObjs[0]->activeSelf());
    }
    if (tr->FacilityType >= F::BuffetFood && tr->FacilityType <= F::BuffetCake) counterTypes.push_back(tr->FacilityType);
  }
  EXPECT_EQ(chairs, 6u);
  for (F type : {F::BuffetFood, F::BuffetIceCream, F::BuffetDrinks, F::BuffetCake})
    EXPECT_NE(std::find(counterTypes.begin(), counterTypes.end(), type), counterTypes.end());
  for (const char* named : {"IceCreamMachine", "IceCreamMachine-Style2", "F_IceCream1", "F_IceCream2", "BeverageMachine",
                            "BeverageMachine-Style1_a", "BeverageMachine-Style2_a", "BeverageMachine-Style2_b",
                            "BeverageMachine-Style3", "F_Drinks1", "F_Drinks2", "PayPoint"})
    EXPECT_NE(std::find(ids.begin(), ids.end(), named), ids.end()) << named;
  EXPECT_EQ(obj->GetComponentsInChildren<Cashier>(true).size(), 1u);
  const auto cleaners = obj->GetComponentsInChildren<Cleaner>(true);
  ASSERT_EQ(cleaners.size(), 1u);
  EXPECT_TRUE(cleaners[0]->PersonSk);
  EXPECT_FALSE(engine::Debug::CapturedContains("has no"));
  engine::DestroyImmediate(obj);
}

}  // namespace
}  // namespace restauranttest
