// The common visitor states: walking, strolling with the find-goods countdown, lifts, paying,
// the manual step and its staff takeover.
#include <gtest/gtest.h>

#include "data/assets/CollectionTables.h"
#include "data/records/BuildingRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cashier.h"
#include "people/staff/ClothingShopSale.h"
#include "people/staff/Employee.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/visitors/VisitorWorld.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLiftState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorStrollState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "ui/deck/FindGoodsCDView.h"

namespace Marovia {
namespace {

using A = VisitorAnimState;
using M = VisitorFSMMsg;
using S = VisitorFSMState;
using B = MaroviaCommon::BuildingType;

// A visitor whose walks the test ends.
class WalkingVisitor : public Visitor {
 public:
  // Moves nobody. It records the request and holds the completion until Arrive, so a test can
  // change the world between the start of a walk and its end.
  void Walk(engine::Vector3 tarPos, Callback completeCb, PersonDir stopDir, bool playStopAnim) override {
    target = tarPos;
    stop = stopDir;
    standing = playStopAnim;
    arrive = std::move(completeCb);
  }
  void Arrive() {
    // The callback is moved out and the field cleared before the call, because the completion may
    // start the next walk and store a new callback here. Clearing afterwards would wipe that new
    // one. A second Arrive with no walk in between does nothing.
    auto cb = std::move(arrive);
    arrive = nullptr;
    if (cb) cb();
  }
  engine::Vector3 target;
  PersonDir stop = PersonDir::None;
  bool standing = false;
  Callback arrive;
};

// Records the steps handed to it; stands for a facility's own state.
class StepState : public TouristFSMState {
 public:
  StepState(Visitor* v, std::string name, std::vector<std::string>* log) : TouristFSMState(v), log_(log) {
    Name = std::move(name);
  }
  // The base handles the message first, then the step is logged as name and command, so a task
  // started with message 0 shows up as "Eat 0".
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override {
    TouristFSMState::OnHandleMessage(cmd, datas);
    log_->push_back(Name + " " + std::to_string(cmd));
  }

 private:
  std::vector<std::string>* log_;
};

// One facility that can serve the order, pay and consult bubbles, so the takeover test can run its
// whole table on a single type. A completed consult is just counted.
class Consulting : public RestaurantFsmImpl {
 public:
  using RestaurantFsmImpl::RestaurantFsmImpl;
  void ConsultComplete(Visitor*) override { ++consulted; }
  // A consulting kind answers for its salesman; the restaurant for its own staff.
  bool HadEmployee(EmployeeType type) const override {
    return type == EmployeeType::Salesman ? BuildingFsmImpl::HadEmployee(type) : RestaurantFsmImpl::HadEmployee(type);
  }
  int consulted = 0;
};

// Builds a world with one restaurant, its pay point and exit, and one visitor. A test calls Enter
// to give the visitor a state machine, queues tasks, and then drives it by hand: Arrive ends a
// walk, messages stand for taps and staff, and Tick or Run lets time pass.
class CommonVisitorStatesTest : public visitortest::VisitorWorld {
 protected:
  // The base SetUp has to come first, since the scope and the assets used below belong to the base
  // world.
  void SetUp() override {
    VisitorWorld::SetUp();
    BuildingManager::I().Init(nullptr, nullptr, nullptr);
    assets->GlobalSettings = std::make_shared<GlobalSettings>();
    // The stroll tests depend on this second: they tick 1.2 s to get past the stay.
    assets->GlobalSettings->StrollStay = 1.0f;
    building = engine::GameObject::Create("restaurant")->AddComponent<Building>();
    building->SetLifeScope(scope.get());  // the controller settles into the world's save model
    building->Data = std::make_shared<BuildingSaveData>(101001, B::Restaurant);
    building->Data->CompleteBuild = true;
    // The base amount for the pay tests. They change it to 20 or 30 between two steps, and the sum
    // that is finally paid shows at which step it was read.
    building->Data->Buff().Earning = 10;
    building->transform()->SetPosition({10, 0, 0});
    BuildingManager::I().RegisterBuilding(building, B::Restaurant, 101001);
    auto* point = engine::GameObject::Create("pay", building->transform())->AddComponent<BITrigger>();
    point->CustomId = "pay1";
    point->FacilityType = FacilityType::PayPoint;
    point->StandDirA = PersonDir::LeftUp;
    point->StandOffsetA = {0.5f, 0.0f};
    point->transform()->SetLocalPosition({2, 3, 0});
    // Tasks name their stand point by custom id, so the trigger must be in this table under the
    // same "pay1" that it carries itself.
    building->CustomIdTriggerDic.Set("pay1", point);
    auto* exit = engine::GameObject::Create("exit", building->transform())->AddComponent<BITrigger>();
    exit->transform()->SetLocalPosition({-2, 0, 0});
    building->ExitTrigger = engine::Ref<BITrigger>(exit);

    auto* obj = engine::GameObject::Create("visitor");
    auto* animCon = engine::GameObject::Create("animCon", obj->transform());
    // The skeleton hangs under animCon, so a negative x scale there mirrors the figure and leaves
    // the visitor's own transform alone. The lift test reads that scale.
    auto* sk = engine::GameObject::Create("Spine", animCon->transform())->AddComponent<engine::skeleton::SkeletonAnimation>();
    auto* cd = engine::GameObject::Create("findGoods", obj->transform())->AddComponent<FindGoodsCDView>();
    visitor = obj->AddComponent<WalkingVisitor>();
    visitor->PersonSk = sk;
    visitor->animCon = animCon->transform();
    visitor->findGoodsCdView = cd;
    visitor->SetLifeScope(scope.get());
    // The id 7 is what the tests look for as VisitorId in the tasks handed to cashier, waiter and
    // chef.
    visitor->Init(std::make_shared<PersonData>(7, 1),
                  std::make_shared<VisitorInfo>(7, visitortest::Role::Explorer, B::None, -1, "Visitor_400003", false, 600));
  }
  // Puts the visitor in the building with a machine of `states`, started in the first.
  template <class Impl = RestaurantFsmImpl>
  Impl* Enter(std::vector<std::shared_ptr<FSMState>> extra = {}) {
    auto impl = std::make_shared<Impl>(building);
    // The building holds the facility logic from here on, which is why a raw pointer can be
    // returned below. Treat that pointer as good until the next Enter puts another one in its
    // place.
    building->FsmImpl = impl;
    visitor->Data->EnterBuilding(B::Restaurant, 101001);
    fsm = std::make_shared<FSMSystem>();
    // Each element is converted to the base pointer, because a braced list in a range-for needs a
    // single element type.
    for (auto& s : {std::shared_ptr<FSMState>(std::make_shared<VisitorWalkState>(visitor)),
                    std::shared_ptr<FSMState>(std::make_shared<VisitorPayState>(visitor)),
                    std::shared_ptr<FSMState>(std::make_shared<VisitorCommonManualState>(visitor)),
                    std::shared_ptr<FSMState>(std::make_shared<VisitorExitState>(visitor)),
                    std::shared_ptr<FSMState>(std::make_shared<VisitorLiftState>(visitor)),
                    std::shared_ptr<FSMState>(std::make_shared<VisitorStrollState>(visitor))})
      fsm->Add(s);
    for (auto& s : extra) fsm->Add(s);
    visitor->SetFSM(impl.get(), fsm);
    // The machine begins in Walk whatever the test is about. The test then moves it on with
    // PerformTask, Perform or SwitchFsmState, so extra states have to be added before this point.
    fsm->Run(VisitorStateName(S::Walk));
    return impl.get();
  }
  // A task for the restaurant of this fixture. The id "pay1" leads to the pay point; the default
  // empty id suits states whose test needs no stand point.
  std::shared_ptr<TaskInfo> Task(S state, std::string customId = {}) {
    return std::make_shared<TaskInfo>(VisitorStateName(state), 0, 101001, FacilityType::PayPoint, std::move(customId));
  }
  // Creates a staff member whose data carries the restaurant's type and id. The caller still has
  // to add it to the facility, otherwise the facility has no such employee.
  template <class T = Marovia::Cashier>
  T* Staff(const char* name = "cashier") {
    auto* e = engine::GameObject::Create(name)->AddComponent<T>();
    e->Data = std::make_shared<PersonData>(static_cast<int32_t>(B::Restaurant), 101001, 0);
    return e;
  }
  // Steps the engine without calling the visitor's OnUpdate. The small slack in the bound absorbs
  // rounding: repeated sums of 0.1f can end just under the target, and a plain comparison would
  // then run one frame too many.
  static void Run(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
  }
  // Like Run, but also calls the visitor's OnUpdate after each engine step, with the same dt, for
  // states that count their time there.
  void Tick(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      engine::Engine::Step(dt);
      visitor->OnUpdate(dt);
    }
  }

  Building* building = nullptr;
  WalkingVisitor* visitor = nullptr;
  std::shared_ptr<FSMSystem> fsm;
  std::vector<std::string> log;
};

TEST_F(CommonVisitorStatesTest, WalkToAStandPointStartsTheNextTaskBeforeTheCompletion) {
  Enter({std::make_shared<StepState>(visitor, "Eat", &log)});
  auto walk = Task(S::Walk, "pay1");
  walk->EnterBuilding = true;
  std::string firstWhenDone;
  // Looks at the queue at the very moment the walk reports its end. Finding "Eat" in front shows
  // that the walk task had already been removed and the next one started.
  walk->CompleteCb = [&] { firstWhenDone = visitor->FirstTask()->FsmStateName; };
  visitor->AddTask(walk);
  visitor->AddTask(std::make_shared<TaskInfo>("Eat", 0));
  visitor->PerformTask();
  // The target is expected in the building's local coordinates, because the task asks to enter the
  // building.
  EXPECT_EQ(visitor->target, building->StandALocPos(building->FindTrigger("pay1")));
  EXPECT_EQ(visitor->stop, PersonDir::LeftUp);
  visitor->Arrive();
  EXPECT_EQ(log, std::vector<std::string>{"Eat 0"});
  EXPECT_EQ(firstWhenDone, "Eat");
  EXPECT_EQ(visitor->Data->PathID, 101001) << "joined the building's grid";
  // Without a custom id the target is the task's own position.
  auto plain = std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, engine::Vector3{4, 5, 0});
  // This flag must reach Walk as playStopAnim, which the visitor records in `standing`.
  plain->WalkStopAnim = false;
  visitor->AddNewTask(plain);
  visitor->PerformTask();
  EXPECT_EQ(visitor->target, (engine::Vector3{4, 5, 0}));
  EXPECT_EQ(visitor->stop, PersonDir::None);
  EXPECT_FALSE(visitor->standing);
}

TEST_F(CommonVisitorStatesTest, AFindGoodsCountdownThatRunsOutEndsTheEventIncomplete) {
  Enter();
  EventControlDetail row;
  // Ties the DropMoney event to id 123, the number expected in the tracking report when the
  // countdown runs out.
  row.Id = 123;
  assets->Collections()._eventControlDetailDic.Set(SailingEventType::DropMoney, &row);
  visitor->AddNewTask(Task(S::Stroll));
  fsm->Perform(VisitorStateName(S::Stroll));
  // The counter sits in a shared instance, so the test compares against its value now and not
  // against zero.
  const int assigned = DeckFsmImpl::I().assignedTasks;
  fsm->HandleMessage(static_cast<int32_t>(M::FindGoodsCD), sys::Args{std::any(2.0f), std::any(SailingEventType::DropMoney)});
  // Half of the 2 s countdown: progress about 0.5 and about 1 s remaining. The tolerances allow
  // for one 0.1 s frame, which is 0.05 of the progress.
  Tick(1.0f);
  EXPECT_NEAR(visitor->findGoodsCdView->Progress(), 0.5f, 0.06f);
  EXPECT_NEAR(visitor->findGoodsCdView->Remaining(), 1.0f, 0.11f);
  // Now 2.2 s have passed, so the countdown is over and the event closed and reported. The stay of
  // 1 s has begun only after that, so no new task has been asked for yet.
  Tick(1.2f);
  EXPECT_EQ(events->closedTreasureEvents, 1);
  EXPECT_EQ(track->incompleteEvents, std::vector<int32_t>{123});
  EXPECT_FALSE(visitor->findGoodsCdView->gameObject()->activeSelf());
  EXPECT_EQ(DeckFsmImpl::I().assignedTasks, assigned) << "the visitor stays its stroll time first";
  // Another 1.2 s outlasts the stay. Exactly one new assignment is expected, and the stroll task
  // must be gone from the queue.
  Tick(1.2f);
  EXPECT_EQ(DeckFsmImpl::I().assignedTasks, assigned + 1);
  EXPECT_TRUE(visitor->Data->TaskInfos.empty());
}

TEST_F(CommonVisitorStatesTest, ACancelledCountdownRunsTheOpenerThenResumes) {
  Enter();
  visitor->AddNewTask(Task(S::Stroll));
  fsm->Perform(VisitorStateName(S::Stroll));
  fsm->HandleMessage(static_cast<int32_t>(M::FindGoodsCD), sys::Args{std::any(5.0f), std::any(SailingEventType::DropMoney)});
  std::function<void()> opened;
  // The variable has the full std::function type on purpose: std::any keeps the exact type put in,
  // so a bare lambda could not be read back as a std::function. The opener stores the continuation
  // and does not run it, which keeps the chest opening for as long as the test wants.
  std::function<void(std::function<void()>)> opener = [&](std::function<void()> cb) { opened = std::move(cb); };
  fsm->HandleMessage(static_cast<int32_t>(M::CancelFindGoodsCD), sys::Args{std::any(opener)});
  ASSERT_TRUE(opened);
  // Longer than the 5 s countdown, so a countdown that was still running would have closed the
  // event by now.
  Tick(6.0f);
  EXPECT_EQ(events->closedTreasureEvents, 0) << "the countdown is off and the chest still opening";
  const int assigned = DeckFsmImpl::I().assignedTasks;
  // Finishing the opening closes the event, this time without an incomplete report. The stay
  // starts after this call, which is why 1.2 s more bring the next assignment.
  opened();
  EXPECT_EQ(events->closedTreasureEvents, 1);
  EXPECT_TRUE(track->incompleteEvents.empty());
  Tick(1.2f);
  EXPECT_EQ(DeckFsmImpl::I().assignedTasks, assigned + 1);
}

TEST_F(CommonVisitorStatesTest, LiftPosesFollowTheBuildingLevel) {
  struct Case {
    int32_t level;
    M msg;
    A anim;
    float flip;
  };
  // The message sets the direction: up shows the back, down shows the front mirrored to -1. The
  // level sets the movement: at 3 the visitor walks up, at 4 it stands going up and walks going
  // down, at 5 it stands both ways.
  for (const Case& c : std::vector<Case>{{4, M::LiftUp, A::Back_idle, 1.0f},
                                         {4, M::LiftDown, A::Front_walk, -1.0f},
                                         {5, M::LiftUp, A::Back_idle, 1.0f},
                                         {5, M::LiftDown, A::Front_idle, -1.0f},
                                         {3, M::LiftUp, A::Back_walk, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(static_cast<int>(c.msg)));
    building->Data->Level = c.level;
    Enter({std::make_shared<StepState>(visitor, "Next", &log)});
    // A sitting pose that no row expects, so the pose checked below can only come from the lift
    // state.
    visitor->PlayAnimation(A::Back_sit, false, true);
    auto task = Task(S::Lift);
    task->TarPos = {1, 6, 0};
    visitor->AddNewTask(task);
    visitor->AddTask(std::make_shared<TaskInfo>("Next", 0));
    // The task goes along as the message argument as well as lying first in the queue.
    visitor->SwitchFsmState(VisitorStateName(S::Lift), static_cast<int32_t>(c.msg), sys::Args{std::any(task)});
    EXPECT_EQ(visitor->CurPlayerState(), c.anim);
    EXPECT_EQ(visitor->animCon->localScale().x, c.flip);
    // The log is shared by all rows, so entries from before this ride are dropped.
    log.clear();
    // Engine steps alone must finish the ride, since Run leaves OnUpdate out. By then the visitor
    // is at height 6 and the next task has started once.
    Run(5.7f);
    EXPECT_EQ(log, std::vector<std::string>{"Next 0"});
    EXPECT_NEAR(visitor->transform()->localPosition().y, 6.0f, 1e-4f);
    // Back to the origin, so that the next row rides the same way and does not begin at the target
    // height.
    visitor->transform()->SetLocalPosition({0, 0, 0});
  }
}

TEST_F(CommonVisitorStatesTest, PayingWithACashierKeepsTheCoinsOfTheWalkStart) {
  auto* impl = Enter();
  Marovia::Cashier* cashier = Staff();
  cashier->StoreCoinLimit = -1;  // no cap: the payer goes to the cashier
  impl->AddCashier(cashier);
  visitor->AddNewTask(Task(S::PayTheBill, "pay1"));
  visitor->PerformTask();
  // The earning changes while the visitor is still walking. The settlement task must carry 10 and
  // not 20, so the amount is fixed when the walk starts.
  building->Data->Buff().Earning = 20;
  visitor->Arrive();
  ASSERT_FALSE(cashier->Data->TaskInfos.empty());
  EXPECT_EQ(cashier->FirstTask()->FsmStateName, "Settlement");
  EXPECT_EQ(cashier->FirstTask()->Coin, 10);
  EXPECT_EQ(cashier->FirstTask()->VisitorId, 7);
  // Stands for the cashier finishing the settlement; no staff machine runs here. The payment then
  // shows as one stored coin in the building.
  visitor->SendToMachine(static_cast<int32_t>(M::CompletePay), {});
  EXPECT_EQ(building->Data->StoreCoinCount, 1);
  EXPECT_EQ(visitor->FirstTask()->FsmStateName, VisitorStateName(S::Exit)) << "sent out";
}

TEST_F(CommonVisitorStatesTest, PayingByTheBubbleComputesTheCoinsAgainAtTheEnd) {
  Enter();
  visitor->AddNewTask(Task(S::PayTheBill, "pay1"));
  visitor->PerformTask();
  visitor->Arrive();
  // With no cashier added, arriving at the pay point leads to the manual step with the pay bubble.
  EXPECT_EQ(fsm->CurStateName(), VisitorStateName(S::CommonManual));
  EXPECT_EQ(visitor->ManualType(), VisitorManualType::Pay);
  EXPECT_EQ(tutorial->manualSteps[1], 1);
  // The gain is measured against the balance before, so the test does not rely on an empty purse.
  const BigNum before = save->GetCoin();
  // Changed after the arrival, yet the purse must grow by 30 and not by 10: on this path the
  // amount is worked out when the wait ends. It goes straight to the balance, so the building
  // stores no coin.
  building->Data->Buff().Earning = 30;
  visitor->SendToMachine(static_cast<int32_t>(M::PayProgress), {});
  Tick(4.2f);  // the pay time has no row: 4 s
  EXPECT_EQ(save->GetCoin().ToInt32() - before.ToInt32(), 30);
  EXPECT_EQ(building->Data->StoreCoinCount, 0);
  EXPECT_EQ(tutorial->manualSteps[2], 1);
}

TEST_F(CommonVisitorStatesTest, TheManualStepIgnoresASecondTapAndLastsOneSecondInTheTutorial) {
  auto* impl = Enter();
  visitor->AddNewTask(Task(S::OrderFood));
  // In this tutorial mode the progress wait lasts 1 s, and the two ticks below are chosen around
  // that.
  tutorial->overlay->mode = MaroviaCommon::TutMode::ManualOperation;
  visitor->SwitchFsmState(VisitorStateName(S::CommonManual), 0, sys::Args{std::any(VisitorManualType::Order)});
  EXPECT_EQ(tutorial->manualSteps[0], 1);
  visitor->SendToMachine(static_cast<int32_t>(M::OrderProgress), {});
  Tick(0.5f);
  visitor->SendToMachine(static_cast<int32_t>(M::OrderProgress), {});  // ignored: the wait runs on
  // 0.5 s and 0.6 s make 1.1 s since the first tap, enough for the 1 s wait. Had the second tap
  // restarted it, only 0.6 s would have run and the chef would have no task yet.
  Tick(0.6f);
  ASSERT_EQ(impl->ChefCacheTasks().size(), 1u);
  EXPECT_EQ(impl->ChefCacheTasks()[0]->VisitorId, 7);
  EXPECT_TRUE(impl->TimeOutDatas().empty());
}

TEST_F(CommonVisitorStatesTest, ManualToAutoNeedsTheStaffOfTheBubble) {
  struct Case {
    const char* name;
    VisitorManualType type;
    bool staff;
    bool hidden;
  };
  // `hidden` tells whether the bubble is gone after the message. With a bubble type the matching
  // staff decides; with None it goes away even without staff.
  for (const Case& c : std::vector<Case>{{"order with a waiter", VisitorManualType::Order, true, true},
                                         {"order without", VisitorManualType::Order, false, false},
                                         {"pay with a cashier", VisitorManualType::Pay, true, true},
                                         {"pay without", VisitorManualType::Pay, false, false},
                                         {"consult with a salesman", VisitorManualType::Consult, true, true},
                                         {"consult without", VisitorManualType::Consult, false, false},
                                         {"none", VisitorManualType::None, false, true}}) {
    SCOPED_TRACE(c.name);
    auto* impl = Enter<Consulting>();
    RestaurantWaiter* waiter = nullptr;
    // A staffed row gets waiter, cashier and salesman together, so the bubble type alone must pick
    // who takes over.
    if (c.staff) {
      waiter = Staff<RestaurantWaiter>("waiter");
      waiter->EData = std::make_shared<EmployeeSaveData>(EmployeeType::Waiter, 1);
      impl->AddWaiter(waiter);
      impl->AddCashier(Staff());
      impl->AddSale(Staff<ClothingShopSale>("salesman"));
    }
    visitor->AddNewTask(Task(S::OrderFood, "pay1"));
    // Stands for the bubble's container; its active flag is the visible result of the message.
    auto* con = engine::GameObject::Create("manualCon", visitor->transform());
    visitor->manualCon = con;
    visitor->SwitchFsmState(VisitorStateName(S::CommonManual), 0, sys::Args{std::any(c.type)});
    visitor->SendToMachine(static_cast<int32_t>(M::ManualToAuto), {});
    EXPECT_EQ(!con->activeSelf(), c.hidden);
    const bool took = c.staff;
    // The waiter took the order at once.
    const bool ordered = waiter && !waiter->Data->TaskInfos.empty() &&
                         waiter->Data->TaskInfos.front()->FsmStateName == "OrderFood" &&
                         waiter->Data->TaskInfos.front()->VisitorId == 7;
    // The waiter is present in the pay and consult rows as well and must not get an order there.
    EXPECT_EQ(ordered, took && c.type == VisitorManualType::Order);
    EXPECT_EQ(impl->consulted, took && c.type == VisitorManualType::Consult ? 1 : 0);
    // With a cashier the visitor returns to the pay state, where the cashier can serve it; without
    // one it stays in the manual step.
    if (c.type == VisitorManualType::Pay) {
      EXPECT_EQ(fsm->CurStateName(), VisitorStateName(took ? S::PayTheBill : S::CommonManual));
    }
    // Removed at once, because the visitor lives on through all rows and would otherwise collect
    // one container per row.
    engine::Component::DestroyImmediate(con);
  }
}

}  // namespace
}  // namespace Marovia
