// The visitor-flow controller of a facility: entry, the enter queue, the periodic checks and the
// delay; payment, the pay queue, the amount, the settlement and the way out.
#include "facilities/core/BuildingFsmImpl.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/FlowWorld.h"
#include "people/staff/Cashier.h"
#include "ui/deck/MergePropView.h"

namespace {

using namespace flowtest;

class BuildingFsmImplTest : public FlowWorld {
 protected:
  // Sends a visitor in and lets it reach the check point, so it either sits down or queues.
  void Enter(Building* b, Visitor* v) {
    Kind(b).AddVisitor(v);
    ASSERT_EQ(FirstState(v), "Walk");
    Arrive(v);
  }
  static std::string State(Visitor* v) { return v->Fsm() ? v->Fsm()->CurStateName() : "<none>"; }
  static RecordingState* StateObj(Visitor* v, const std::string& name) {
    for (const auto& s : v->Fsm()->States())
      if (s->Name == name) return static_cast<RecordingState*>(s.get());
    return nullptr;
  }
};

TEST_F(BuildingFsmImplTest, TheQueueFillsItsPointsAndMovesUpWhenTheHeadIsAdmitted) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.enterQueue = 3, .chairs = 1});
  auto chair = b->FindFacilityData(FacilityType::DiningChair, "101001_chair0");
  chair->VisitorUse(999);
  EXPECT_FALSE(Kind(b).NotiVisitorLineUp());  // nobody queues yet

  std::vector<Visitor*> vs;
  for (int32_t i = 0; i < 5; ++i) {
    Visitor* v = MakeVisitor(i + 1);
    vs.push_back(v);
    Enter(b, v);
    // Visitors beyond the last point all walk to the last point.
    EXPECT_EQ(FirstCustomId(v), "101001_queue" + std::to_string(std::min(i, 2))) << i;
    Arrive(v);
  }
  ASSERT_EQ(Kind(b).LineUpVisitors.size(), 5u);
  EXPECT_TRUE(Kind(b).IsLineUp());

  chair->SetIdle();
  EXPECT_TRUE(Kind(b).NotiVisitorLineUp());
  EXPECT_EQ(Kind(b).consumed, std::vector<int32_t>{1});
  EXPECT_EQ(vs[0]->Data->PathID, 101001);  // admitted from the queue: on the building's grid
  // Everyone else moved one place forward; the last ones stay at the last point.
  for (int32_t i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(vs[i]->Data->LineUpMark, i - 1);
    EXPECT_EQ(FirstCustomId(vs[i]), "101001_queue" + std::to_string(std::min(i - 1, 2)));
    EXPECT_TRUE(First(vs[i])->UseDeckCoord);
  }
}

TEST_F(BuildingFsmImplTest, TheCheckPointOfAVisitorOnAnotherDeckIsMeasuredFromTheBuildingsDeck) {
  engine::GameObject* deck = engine::GameObject::Create("Deck2");
  deck->transform()->SetPosition({9, 0, 0});
  Building* b = MakeBuilding(B::Restaurant, 101001, 2, BuildingTag::ConsumptionPlace, {.checkPoints = 2}, deck);
  struct Case {
    int32_t floor;
    const char* point;
  };
  for (const Case& c : {Case{2, "101001_check0"}, Case{1, "101001_check1"}}) {
    SCOPED_TRACE(c.floor);
    Visitor* v = MakeVisitor(c.floor, c.floor, {1, 0, 0});
    EXPECT_EQ(Kind(b).FindNearestCheckPoint(v)->CustomId, c.point);
  }
}

TEST_F(BuildingFsmImplTest, QueuesAreCheckedEveryTwoRealSecondsWhileADelayFollowsTheGameSpeed) {
  struct Case {
    float speed;
    int32_t delayFrame;  // frame of 0.25 real seconds on which a 2 s delay ends
  };
  for (const Case& c : {Case{1, 9}, Case{2, 5}}) {
    SCOPED_TRACE(c.speed);
    Building* b = MakeBuilding(B::Restaurant, 101001 + static_cast<int32_t>(c.speed), 1, BuildingTag::ConsumptionPlace,
                               {.chairs = 1});
    auto chair = b->FindIdleFacility(FacilityType::DiningChair, false, nullptr);
    chair->VisitorUse(999);
    Visitor* v = MakeVisitor(static_cast<int32_t>(c.speed) * 10);
    Enter(b, v);
    Arrive(v);  // now standing in the queue
    chair->SetIdle();
    int32_t delayEnded = 0, admitted = 0, frame = 0;
    Kind(b).PerformDelay(2.0f, [&] { delayEnded = frame; }, nullptr);
    for (frame = 1; frame <= 10; ++frame) {
      Kind(b).OnUpdate(0.25f, 0.25f * c.speed);
      if (!admitted && !Kind(b).consumed.empty()) admitted = frame;
    }
    EXPECT_EQ(delayEnded, c.delayFrame);
    EXPECT_EQ(admitted, 9);  // just past 2 real seconds, whatever the speed
  }
}

TEST_F(BuildingFsmImplTest, ADelaysProgressNeverExceedsOneAndAPausedOrCancelledDelayWaits) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  std::vector<float> progress;
  int32_t ended = 0;
  Kind(b).PerformDelay(1.0f, [&] { ++ended; }, [&](float p) { progress.push_back(p); });
  Kind(b).PauseDealy(true);
  Kind(b).OnUpdate(5, 5);
  EXPECT_TRUE(progress.empty());
  Kind(b).PauseDealy(false);
  Kind(b).OnUpdate(0.5f, 0.5f);
  Kind(b).OnUpdate(1.0f, 1.0f);  // overshoots the target
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(ended, 1);
  Kind(b).OnUpdate(1, 1);
  EXPECT_EQ(ended, 1);
  Kind(b).PerformDelay(1.0f, [&] { ++ended; }, nullptr);
  Kind(b).CancelPerformDelay();
  Kind(b).OnUpdate(2, 2);
  EXPECT_EQ(ended, 1);
}

TEST_F(BuildingFsmImplTest, ContinueToRunAdmitsWhileAdmissionsSucceedAndHandsWaitingBubblesToStaff) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.chairs = 2});
  for (int32_t i = 0; i < 2; ++i) b->FindFacilityData(FacilityType::DiningChair, "101001_chair" + std::to_string(i))->VisitorUse(900 + i);
  std::vector<Visitor*> vs;
  for (int32_t i = 1; i <= 3; ++i) {
    vs.push_back(MakeVisitor(i));
    Enter(b, vs.back());
    Arrive(vs.back());
  }
  Visitor* waiting = MakeVisitor(9);
  Kind(b).AddVisitor(waiting);
  Kind(b).VisitorToManualState(waiting, VisitorManualType::Order);
  for (int32_t i = 0; i < 2; ++i) b->FindFacilityData(FacilityType::DiningChair, "101001_chair" + std::to_string(i))->SetIdle();

  Kind(b).ContinueToRun();
  EXPECT_EQ(Kind(b).consumed, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Kind(b).LineUpVisitors.size(), 1u);
  EXPECT_EQ(StateObj(waiting, "CommonManual")->messages, (std::vector<int32_t>{0, 16}));
}

TEST_F(BuildingFsmImplTest, AFacilityWithoutQueueOrPayPointsSendsTheVisitorOutInsteadOfIndexingNothing) {
  engine::LogCapture log;
  Building* noQueue = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.enterQueue = 0, .chairs = 0});
  Visitor* v = MakeVisitor(1);
  Enter(noQueue, v);
  EXPECT_EQ(FirstState(v), "Exit");
  EXPECT_TRUE(log.Contains("has no enter-queue point"));

  Building* noPayQueue = MakeBuilding(B::Cinema, 103001, 1, BuildingTag::ConsumptionPlace, {.payQueue = 0, .payPoints = 0});
  Visitor* payer = MakeVisitor(2);
  Kind(noPayQueue).AddVisitor(payer);
  Kind(noPayQueue).HandlePay(payer);
  EXPECT_EQ(FirstState(payer), "Exit");
  EXPECT_TRUE(log.Contains("has no pay-queue point"));
}

TEST_F(BuildingFsmImplTest, EarningsRoundHalvesToEvenIgnoreNonPositiveBenefitsAndSaturate) {
  struct Case {
    int32_t staff, buff;
    float manager, benefits;
    int32_t coins;
  };
  for (const Case& c : {Case{3, 7, 0.25f, 0, 12}, Case{3, 7, 0.25f, 1.5f, 18}, Case{5, 0, 0.5f, 0, 8},
                        Case{3, 0, 0.5f, 0, 4}, Case{3, 7, 0.25f, -2, 12}, Case{10, 0, 0, 0, 10},
                        Case{INT32_MAX, INT32_MAX, 0, 0, INT32_MAX}, Case{2000000000, 0, 0, 3, INT32_MAX},
                        Case{INT32_MIN, INT32_MIN, 0, 0, INT32_MIN}}) {
    SCOPED_TRACE(std::to_string(c.staff) + " " + std::to_string(c.benefits));
    EXPECT_EQ(BuildingFsmImpl::CalcEarning(c.staff, c.buff, c.manager, c.benefits), c.coins);
  }
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  b->EmployeeRevenue = 3;
  b->ManagerRevenuePer = 0.25f;
  b->Data->Buff().Earning = 7;
  EXPECT_EQ(Kind(b).CalcEarning(MakeVisitor(1)), 12);
}

TEST_F(BuildingFsmImplTest, ACashierAtItsCapLeavesThePayerWaitingUntilTheCoinsAreCollected) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  b->EmployeeRevenue = 5;
  Visitor* v = MakeVisitor(1);
  Kind(b).AddVisitor(v);
  Kind(b).VisitorToManualState(v, VisitorManualType::Pay);
  EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);

  Cashier* cashier = engine::GameObject::Create("Cashier")->AddComponent<Cashier>();
  cashier->Init(std::make_shared<PersonData>(1, 101001, 0));
  cashier->StoreCoinLimit = 3;
  Kind(b).AddCashier(cashier);
  EXPECT_EQ(cashier->Fsm()->CurStateName(), "Idle");
  b->Data->StoreCoinCount = 3;
  EXPECT_FALSE(Kind(b).CanAutoPay());
  Kind(b).VisitorToManualState(v, VisitorManualType::Pay);
  EXPECT_EQ(Kind(b).WaitPayVisitorId(), 1);
  EXPECT_EQ(State(v), "CommonManual");

  b->Data->StoreCoinCount = 0;  // the player collected the stored coins
  EXPECT_TRUE(Kind(b).CanAutoPay());
  Kind(b).CheckWaitPayVisitor();
  EXPECT_EQ(StateObj(v, "CommonManual")->messages.back(), 16);

  // A waiting id the controller does not hold is ignored.
  Kind(b).RemoveVisitor(v);
  Kind(b).CheckWaitPayVisitor();
  EXPECT_EQ(StateObj(v, "CommonManual")->messages.size(), 3u);

  Kind(b).CashierToSettlement(7, 12);
  ASSERT_TRUE(First(cashier));
  EXPECT_EQ(cashier->Fsm()->CurStateName(), "Settlement");
  EXPECT_EQ(cashier->FirstTask()->VisitorId, 7);
  EXPECT_EQ(cashier->FirstTask()->Coin, 12);
}

TEST_F(BuildingFsmImplTest, PayersBeyondTheLastPayPointKeepItsMarkWhenTheQueueAdvances) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.payQueue = 3, .payPoints = 1});
  auto payPoint = b->FindFacilityData(FacilityType::PayPoint, "101001_pay0");
  payPoint->VisitorUse(999);
  std::vector<Visitor*> vs;
  for (int32_t i = 0; i < 6; ++i) {
    Visitor* v = MakeVisitor(i + 1);
    vs.push_back(v);
    Kind(b).AddVisitor(v);
    Kind(b).HandlePay(v);
    EXPECT_EQ(FirstCustomId(v), "101001_payQueue" + std::to_string(std::min(i, 2)));
    Arrive(v);
    EXPECT_EQ(v->Data->PayLineUpMark, std::min(i, 2));
  }
  std::vector<std::shared_ptr<TaskInfo>> before;
  for (Visitor* v : vs) before.push_back(First(v));
  payPoint->SetIdle();
  Kind(b).NotiVisitorPayLineUp();
  EXPECT_EQ(FirstState(vs[0]), "PayTheBill");
  EXPECT_EQ(vs[1]->Data->PayLineUpMark, 0);
  EXPECT_EQ(vs[2]->Data->PayLineUpMark, 1);
  for (int32_t i = 3; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(vs[i]->Data->PayLineUpMark, 2);
    EXPECT_EQ(First(vs[i]), before[i]);  // not sent anywhere
  }
}

TEST_F(BuildingFsmImplTest, SettlingBooksTheCoinsOnThePlayerOrTheCashierAndEverywhereTheyCount) {
  struct Case {
    bool manual;
    int32_t visitorFloor;
    bool coinMission;
  };
  int32_t id = 101001;
  for (const Case& c : {Case{true, 2, false}, Case{false, 1, true}}) {
    SCOPED_TRACE(c.manual);
    Building* b = MakeBuilding(B::Restaurant, ++id, 1, BuildingTag::ConsumptionPlace);
    scope->missions->coinMission = c.coinMission;
    scope->hud->messages.clear();
    Visitor* v = MakeVisitor(id, c.visitorFloor);
    const BigNum coinsBefore = Model().GetCoin();
    const uint64_t servicesBefore = Model().StatisticalSaveData->NumberOfServices;
    const BigNum cashBefore = scope->leaderboard->earnedCash;
    const int64_t voyageBefore = Model().SailingSaveData->ConsumeEarning;
    // The voyage counts earnings only away from port.
    const int64_t voyageGain = scope->sailing->IsAtPort() ? 0 : 25;

    Kind(b).SettleAccounts(v, 25, c.manual);
    EXPECT_EQ(Model().GetCoin() == coinsBefore + BigNum(25), c.manual);
    EXPECT_EQ(b->Data->StoreCoinCount, c.manual ? 0 : 1);
    EXPECT_EQ(b->Data->StoreCoin == BigNum(25), !c.manual);
    EXPECT_EQ(Model().StatisticalSaveData->NumberOfServices, servicesBefore + 1);
    EXPECT_TRUE(scope->leaderboard->earnedCash == cashBefore + BigNum(25));
    EXPECT_EQ(Model().SailingSaveData->ConsumeEarning, voyageBefore + voyageGain);
    EXPECT_EQ(scope->hud->Count(5), c.coinMission ? 1 : 0);
    // A manual payment off the displayed deck refreshes the coin text instead of flying coins.
    EXPECT_EQ(scope->hud->Count(38), c.manual ? 1 : 0);
    EXPECT_EQ(Model().LoadBuildingData(id)->StoreCoinCount, b->Data->StoreCoinCount);
  }
}

TEST_F(BuildingFsmImplTest, ServicesWithoutAHiredManagerCountTowardsLaziness) {
  EmployeeConfig staff;
  staff.ServiceFrequency = 2;
  staff.Employees = {EmployeeInfo{1, EmployeeType::Waiter, 0, false}, EmployeeInfo{2, EmployeeType::Manager, 0, true}};
  for (bool managerHired : {false, true}) {
    SCOPED_TRACE(managerHired);
    Building* b = MakeBuilding(B::Restaurant, managerHired ? 101002 : 101001, 1, BuildingTag::ConsumptionPlace);
    b->EmployeeConfig = &staff;
    b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(b->bId);
    if (managerHired)
      b->BuildingEmployeeSaveData->EmployeeDatas.Add(2, std::make_shared<EmployeeSaveData>(EmployeeType::Manager, 2));
    Visitor* v = MakeVisitor(b->bId);
    Kind(b).SettleAccounts(v, 1, true);
    EXPECT_EQ(b->Data->LazinessServiceCount, managerHired ? 0 : 1);
    EXPECT_FALSE(b->Data->TriggerLaziness);
    Kind(b).SettleAccounts(v, 1, true);
    EXPECT_EQ(b->Data->TriggerLaziness, !managerHired);
  }
}

TEST_F(BuildingFsmImplTest, MergeEnergyIsCollectedOnlyByAFullyStaffedConsumptionPlaceInAnUnlockedMerge) {
  EmployeeConfig noPosts;
  struct Case {
    BuildingTag tag;
    mc::BuildingMergeState state;
    int32_t collected;
  };
  int32_t id = 101000;
  for (const Case& c : {Case{BuildingTag::ConsumptionPlace, mc::BuildingMergeState::Unlock, 1},
                        Case{BuildingTag::ServiceCounter, mc::BuildingMergeState::Unlock, 0},
                        Case{BuildingTag::ConsumptionPlace, mc::BuildingMergeState::None, 0}}) {
    Building* b = MakeBuilding(B::Restaurant, ++id, 1, c.tag);
    b->EmployeeConfig = &noPosts;
    b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(id);
    auto info = std::make_shared<BuildingMergeInfo>();
    info->BuildingMergeState = c.state;
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, info);
    Kind(b).CollectMergeProp();
    EXPECT_EQ(b->Data->MergePropCollect, c.collected) << id;
  }
}

TEST_F(BuildingFsmImplTest, ReachingThePropTargetStoresOnePropUntilTheBoardHoldsTen) {
  EmployeeConfig noPosts;
  const int32_t id = 101001;
  MergeEventConfig row;
  row.BuildId = id;
  ActivityPropInfo entry;
  entry.Count = 2;
  row.Infos = {entry};
  Assets()._mergeEventConfigDic.Set(id, std::make_shared<const MergeEventConfig>(row));
  Building* b = MakeBuilding(B::Restaurant, id, 1, BuildingTag::ConsumptionPlace);
  b->EmployeeConfig = &noPosts;
  b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(id);
  auto info = std::make_shared<BuildingMergeInfo>();
  info->BuildingMergeState = mc::BuildingMergeState::Unlock;
  info->mergeNum = 8;
  Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, info);
  b->Data->MergePropNum = 3;
  Kind(b).CollectMergeProp();
  EXPECT_EQ(b->Data->MergePropCollect, 1);
  EXPECT_EQ(info->mergeNum, 8);
  Kind(b).CollectMergeProp();
  EXPECT_EQ(b->Data->MergePropCollect, 0);
  EXPECT_EQ(b->Data->MergePropNum, 0);
  EXPECT_EQ(b->Data->MergeCompleteCount, 1);
  EXPECT_EQ(info->mergeNum, 9);
  Kind(b).CollectMergeProp();
  Kind(b).CollectMergeProp();
  EXPECT_EQ(info->mergeNum, 10);
  Kind(b).CollectMergeProp();
  EXPECT_EQ(b->Data->MergePropCollect, 0) << "a full board collects nothing";
  EXPECT_EQ(info->mergeNum, 10);
}

TEST_F(BuildingFsmImplTest, ASettlementMovesTheMergePropViewTowardsTheNextProp) {
  struct Case {
    const char* name;
    bool target;
    int32_t stored;
    float shown;
  };
  int32_t id = 102000;
  for (const Case& c : {Case{"a quarter collected, half settled", true, 3, 0.375f},
                        Case{"the board is full", true, 10, -1.0f},
                        Case{"no target", false, 3, -1.0f}}) {
    SCOPED_TRACE(c.name);
    ++id;
    if (c.target) {
      MergeEventConfig row;
      row.BuildId = id;
      ActivityPropInfo entry;
      entry.Count = 4;
      row.Infos = {entry};
      Assets()._mergeEventConfigDic.Set(id, std::make_shared<const MergeEventConfig>(row));
    }
    Building* b = MakeBuilding(B::Restaurant, id, 1, BuildingTag::ConsumptionPlace);
    auto* view = engine::GameObject::Create("MergePropView")->AddComponent<MergePropView>();
    view->progressMain = -1.0f;
    b->MergePropView = engine::Ref<MergePropView>(view);
    auto info = std::make_shared<BuildingMergeInfo>();
    info->BuildingMergeState = mc::BuildingMergeState::Unlock;
    info->mergeNum = c.stored;
    Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, info);
    b->Data->MergePropCollect = 1;
    b->UpdateMergePropProgress(0.5f);
    EXPECT_FLOAT_EQ(view->progressMain, c.shown);
  }
}

TEST_F(BuildingFsmImplTest, DurationsAreTheConfiguredTimeLessTheSpeedBuffAndOneSecondInTheTutorial) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  // Unconfigured behaviour ids take 4 seconds.
  b->Data->Buff().Speed = 1;
  EXPECT_EQ(Kind(b).CalcPayTime(), 3.0f);
  EXPECT_EQ(Kind(b).CalcOrderTime(), 3.0f);
  b->Data->Buff().Speed = 9;
  EXPECT_EQ(Kind(b).CalcCookTime(), 0.0f);
  Model().TutorialData->ManualOperation = false;
  EXPECT_EQ(Kind(b).CalcPayTime(), 1.0f);
  EXPECT_EQ(Kind(b).CalcOrderTime(), 1.0f);
  scope->tutorial->CurMode = mc::TutMode::BuildRestaurant;
  EXPECT_EQ(Kind(b).CalcTakeFoodTime(), 1.0f);

  struct Case {
    B type;
    int32_t pay, order, cook, takeFood, consult;
  };
  for (const Case& c : {Case{B::Restaurant, 9004, 9002, 9003, 9084, 9019}, Case{B::Pub, 9050, 9049, 9003, 9084, 9019},
                        Case{B::JewelryStore, 9064, 1006, 9003, 9084, 9062}, Case{B::Toilet, 1007, 1006, 9003, 9084, 9019}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(BuildingFsmImpl::PayTimeId(c.type), c.pay);
    EXPECT_EQ(BuildingFsmImpl::OrderTimeId(c.type), c.order);
    EXPECT_EQ(BuildingFsmImpl::CookTimeId(c.type), c.cook);
    EXPECT_EQ(BuildingFsmImpl::TakeFoodTimeId(c.type), c.takeFood);
    EXPECT_EQ(BuildingFsmImpl::ConsultTimeId(c.type), c.consult);
  }
}

TEST_F(BuildingFsmImplTest, APaidVisitorWalksOutAndReturnsToTheDecksOrToThePoolWhenItWasOnlyForShow) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  Visitor* v = MakeVisitor(1);
  Enter(b, v);
  auto pay = b->FindFacilityData(FacilityType::PayPoint, "101001_pay0");
  Kind(b).TryToPay(v);
  EXPECT_EQ(pay->Status, FacilityStatus::Busy);
  Kind(b).PayAndExit(v, 10, v->FirstTask(), true);
  EXPECT_EQ(pay->Status, FacilityStatus::Idle);
  EXPECT_EQ(FirstState(v), "Exit");
  EXPECT_EQ(Kind(b).WaitPayVisitorId(), -1);

  Kind(b).VisitorExit(v);
  EXPECT_FALSE(Kind(b).HoldsVisitor(1));
  EXPECT_EQ(v->FsmImpl(), &DeckFsmImpl::I());
  EXPECT_EQ(v->Data->ConsumeCount, 1);
  EXPECT_TRUE(v->Data->HadConsume);

  Visitor* fake = MakeVisitor(2);
  fake->Data->IsActivityFake = true;
  Kind(b).AddVisitor(fake);
  Kind(b).VisitorExit(fake);
  EXPECT_FALSE(VisitorManager::I().AllVisitors.ContainsKey(2));
}

}  // namespace
