// The visitor-flow controller of a facility: payment, the pay queue, the amount, the settlement,
// the merge energy and props, the durations and the way out.
#include "facilities/core/BuildingFsmImpl.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/records/MergeRecords.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/GameObject.h"
#include "facilities/core/BuildingFsmImplFixture.h"
#include "people/staff/Cashier.h"
#include "ui/deck/MergePropView.h"

namespace {

using namespace flowtest;

// The first case traced: (3 + 7) * 1.25 = 12.5, a half that goes to the even 12, while 7.5 goes to
// 8 and 4.5 to 4. A benefit of 1.5 then gives 12 * 1.5 = 18; multiplying the unrounded 12.5 would
// give 18.75 and round to 19, so the order of the steps matters. Benefits of 0 or -2 leave the 12
// as it is. Sums and products outside the int32 range, such as 2000000000 * 3, stop at its limits
// instead of wrapping.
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
  // The member form gathers its inputs from the building: the same 3, 7 and 0.25 as in the first
  // case, and so the same 12.
  EXPECT_EQ(Kind(b).CalcEarning(MakeVisitor(1)), 12);
}

TEST_F(BuildingFsmImplTest, ACashierAtItsCapLeavesThePayerWaitingUntilTheCoinsAreCollected) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  b->EmployeeRevenue = 5;
  Visitor* v = MakeVisitor(1);
  Kind(b).AddVisitor(v);
  // No cashier has been added yet, so the visitor simply stays in the manual pay state.
  Kind(b).VisitorToManualState(v, VisitorManualType::Pay);
  EXPECT_EQ(v->ManualType(), VisitorManualType::Pay);

  Cashier* cashier = engine::GameObject::Create("Cashier")->AddComponent<Cashier>();
  cashier->Init(std::make_shared<PersonData>(1, 101001, 0));
  cashier->StoreCoinLimit = 3;
  Kind(b).AddCashier(cashier);
  EXPECT_EQ(cashier->Fsm()->CurStateName(), "Idle");
  // Count equal to the limit already means full: 3 stored against a limit of 3 rules out automatic
  // payment.
  b->Data->StoreCoinCount = 3;
  EXPECT_FALSE(Kind(b).CanAutoPay());
  Kind(b).VisitorToManualState(v, VisitorManualType::Pay);
  // The controller remembers the payer by id, and the visitor stays in its manual state until a
  // later check finds room at the cashier.
  EXPECT_EQ(Kind(b).WaitPayVisitorId(), 1);
  EXPECT_EQ(State(v), "CommonManual");

  b->Data->StoreCoinCount = 0;  // the player collected the stored coins
  EXPECT_TRUE(Kind(b).CanAutoPay());
  // Emptying the store notifies nobody by itself; this check finds the remembered id and sends
  // message 16 to the visitor's current state.
  Kind(b).CheckWaitPayVisitor();
  EXPECT_EQ(StateObj(v, "CommonManual")->messages.back(), 16);

  // A waiting id the controller does not hold is ignored.
  Kind(b).RemoveVisitor(v);
  Kind(b).CheckWaitPayVisitor();
  // A fourth message here would mean that a visitor the controller has let go is still being
  // reached.
  EXPECT_EQ(StateObj(v, "CommonManual")->messages.size(), 3u);

  // The cashier's task carries a bare visitor id and an amount. No visitor 7 exists in this test,
  // and the cashier goes to its settlement state all the same.
  Kind(b).CashierToSettlement(7, 12);
  ASSERT_TRUE(First(cashier));
  EXPECT_EQ(cashier->Fsm()->CurStateName(), "Settlement");
  EXPECT_EQ(cashier->FirstTask()->VisitorId, 7);
  EXPECT_EQ(cashier->FirstTask()->Coin, 12);
}

TEST_F(BuildingFsmImplTest, PayersBeyondTheLastPayPointKeepItsMarkWhenTheQueueAdvances) {
  Building* b = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace, {.payQueue = 3, .payPoints = 1});
  auto payPoint = b->FindFacilityData(FacilityType::PayPoint, "101001_pay0");
  // Id 999 belongs to no visitor; it just keeps the single pay point busy so that the payers have
  // to queue.
  payPoint->VisitorUse(999);
  std::vector<Visitor*> vs;
  for (int32_t i = 0; i < 6; ++i) {
    Visitor* v = MakeVisitor(i + 1);
    vs.push_back(v);
    Kind(b).AddVisitor(v);
    Kind(b).HandlePay(v);
    // Three points for six payers: indexes 0 and 1 get their own point, and 2 to 5 share point 2.
    EXPECT_EQ(FirstCustomId(v), "101001_payQueue" + std::to_string(std::min(i, 2)));
    Arrive(v);
    EXPECT_EQ(v->Data->PayLineUpMark, std::min(i, 2));
  }
  // Holding the shared pointers keeps the old tasks alive, so a new task cannot turn up at the
  // same address and pass for the old one in the comparison below.
  std::vector<std::shared_ptr<TaskInfo>> before;
  for (Visitor* v : vs) before.push_back(First(v));
  // The point has to be idle before the queue is notified, since the head can pay only at a free
  // point.
  payPoint->SetIdle();
  Kind(b).NotiVisitorPayLineUp();
  EXPECT_EQ(FirstState(vs[0]), "PayTheBill");
  EXPECT_EQ(vs[1]->Data->PayLineUpMark, 0);
  EXPECT_EQ(vs[2]->Data->PayLineUpMark, 1);
  for (int32_t i = 3; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Moving up one place would give indexes 3, 4 and 5 the places 2, 3 and 4, which the last
    // point caps at 2. That is the mark they already had, so they receive no new task. The queue
    // for entering differs: there LineUpMark goes on counting past the last point.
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
    // These totals live in the model and the leaderboard and carry over from one case to the next,
    // so the checks compare against the values just before the settlement.
    const BigNum coinsBefore = Model().GetCoin();
    const uint64_t servicesBefore = Model().StatisticalSaveData->NumberOfServices;
    const BigNum cashBefore = scope->leaderboard->earnedCash;
    const int64_t voyageBefore = Model().SailingSaveData->ConsumeEarning;
    // The voyage counts earnings only away from port.
    const int64_t voyageGain = scope->sailing->IsAtPort() ? 0 : 25;

    Kind(b).SettleAccounts(v, 25, c.manual);
    // Comparing the equality with c.manual covers both cases in one line: a manual payment must
    // add 25 to the player's coins, and a cashier's must not.
    EXPECT_EQ(Model().GetCoin() == coinsBefore + BigNum(25), c.manual);
    // StoreCoinCount goes up by one per settlement, whatever the amount: 25 coins make a count of
    // 1, while StoreCoin holds the 25. The cashier's limit is compared with this count.
    EXPECT_EQ(b->Data->StoreCoinCount, c.manual ? 0 : 1);
    EXPECT_EQ(b->Data->StoreCoin == BigNum(25), !c.manual);
    EXPECT_EQ(Model().StatisticalSaveData->NumberOfServices, servicesBefore + 1);
    EXPECT_TRUE(scope->leaderboard->earnedCash == cashBefore + BigNum(25));
    EXPECT_EQ(Model().SailingSaveData->ConsumeEarning, voyageBefore + voyageGain);
    EXPECT_EQ(scope->hud->Count(5), c.coinMission ? 1 : 0);
    // A manual payment off the displayed deck refreshes the coin text instead of flying coins.
    EXPECT_EQ(scope->hud->Count(38), c.manual ? 1 : 0);
    // The saved record has to agree with the live building after either kind of payment.
    EXPECT_EQ(Model().LoadBuildingData(id)->StoreCoinCount, b->Data->StoreCoinCount);
  }
}

TEST_F(BuildingFsmImplTest, ServicesWithoutAHiredManagerCountTowardsLaziness) {
  EmployeeConfig staff;
  staff.ServiceFrequency = 2;
  // The configuration lists a manager in both cases. What differs is whether employee 2 also has
  // an entry in the building's save data, which is what makes the manager hired.
  staff.Employees = {EmployeeInfo{1, EmployeeType::Waiter, 0, false}, EmployeeInfo{2, EmployeeType::Manager, 0, true}};
  for (bool managerHired : {false, true}) {
    SCOPED_TRACE(managerHired);
    Building* b = MakeBuilding(B::Restaurant, managerHired ? 101002 : 101001, 1, BuildingTag::ConsumptionPlace);
    // The building gets the address of a local, so staff must stay in scope for as long as the
    // settlements below run.
    b->EmployeeConfig = &staff;
    b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(b->bId);
    if (managerHired)
      b->BuildingEmployeeSaveData->EmployeeDatas.Add(2, std::make_shared<EmployeeSaveData>(EmployeeType::Manager, 2));
    Visitor* v = MakeVisitor(b->bId);
    Kind(b).SettleAccounts(v, 1, true);
    // With a frequency of 2 the first service counts 1 and triggers nothing; the second reaches 2
    // and does. With the manager hired the count stays at 0.
    EXPECT_EQ(b->Data->LazinessServiceCount, managerHired ? 0 : 1);
    EXPECT_FALSE(b->Data->TriggerLaziness);
    Kind(b).SettleAccounts(v, 1, true);
    EXPECT_EQ(b->Data->TriggerLaziness, !managerHired);
  }
}

TEST_F(BuildingFsmImplTest, MergeEnergyIsCollectedOnlyByAFullyStaffedConsumptionPlaceInAnUnlockedMerge) {
  // A configuration without employees has no post left to fill, so an empty set of save data is
  // enough for the building to be fully staffed.
  EmployeeConfig noPosts;
  struct Case {
    BuildingTag tag;
    mc::BuildingMergeState state;
    int32_t collected;
  };
  int32_t id = 101000;
  // The first case meets the conditions; the second changes only the tag and the third only the
  // merge state, so either one is enough to stop the collection.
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
  // Two collections make one prop, as the steps below show: the first leaves the counter at 1, the
  // second brings it back to 0 and adds a prop to the board.
  entry.Count = 2;
  row.Infos = {entry};
  // The table receives its own copy of row, so the row has to be complete at this point; later
  // changes to the local would not reach it.
  Assets().Merge()._mergeEventConfigDic.Set(id, std::make_shared<const MergeEventConfig>(row));
  Building* b = MakeBuilding(B::Restaurant, id, 1, BuildingTag::ConsumptionPlace);
  b->EmployeeConfig = &noPosts;
  b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(id);
  auto info = std::make_shared<BuildingMergeInfo>();
  info->BuildingMergeState = mc::BuildingMergeState::Unlock;
  info->mergeNum = 8;
  Model().BuildingMergeData->BuildingMergeInfoDic.Set(id, info);
  // Starts away from 0 so that the reset on completing a prop can be seen.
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
  // Two more collections take the board from 9 to 10, its limit. The next one then leaves both the
  // collect counter and the board as they are.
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
  // One prop collected plus half a settlement out of a target of 4 gives (1 + 0.5) / 4 = 0.375.
  // The other two cases expect the view to be left alone.
  for (const Case& c : {Case{"a quarter collected, half settled", true, 3, 0.375f},
                        Case{"the board is full", true, 10, -1.0f},
                        Case{"no target", false, 3, -1.0f}}) {
    SCOPED_TRACE(c.name);
    ++id;
    // For the last case no row is set under its id. The ids differ from case to case, so it cannot
    // pick up a target from an earlier one.
    if (c.target) {
      MergeEventConfig row;
      row.BuildId = id;
      ActivityPropInfo entry;
      entry.Count = 4;
      row.Infos = {entry};
      Assets().Merge()._mergeEventConfigDic.Set(id, std::make_shared<const MergeEventConfig>(row));
    }
    Building* b = MakeBuilding(B::Restaurant, id, 1, BuildingTag::ConsumptionPlace);
    auto* view = engine::GameObject::Create("MergePropView")->AddComponent<MergePropView>();
    // A value outside the 0 to 1 range of a progress, so an untouched view can be told from one
    // that was set to 0.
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
  // 4 seconds less a speed buff of 1.
  EXPECT_EQ(Kind(b).CalcPayTime(), 3.0f);
  EXPECT_EQ(Kind(b).CalcOrderTime(), 3.0f);
  b->Data->Buff().Speed = 9;
  // 4 - 9 would be negative; the result stops at 0.
  EXPECT_EQ(Kind(b).CalcCookTime(), 0.0f);
  Model().TutorialData->ManualOperation = false;
  // The buff of 9 is still in place, yet the result is 1 and not 0: the fixed tutorial second
  // replaces the calculation instead of being reduced by it.
  EXPECT_EQ(Kind(b).CalcPayTime(), 1.0f);
  EXPECT_EQ(Kind(b).CalcOrderTime(), 1.0f);
  scope->tutorial->overlay->mode = mc::TutMode::BuildRestaurant;
  EXPECT_EQ(Kind(b).CalcTakeFoodTime(), 1.0f);

  struct Case {
    B type;
    int32_t pay, order, cook, takeFood, consult;
  };
  // The lookups are static and need only the type. Pub and JewelryStore have ids of their own in
  // some columns, while cook and take-food are the same for these four types.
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
  // TryToPay reserves the point and PayAndExit has to release it; otherwise the next payer would
  // find it busy.
  EXPECT_EQ(pay->Status, FacilityStatus::Busy);
  Kind(b).PayAndExit(v, 10, v->FirstTask(), true);
  EXPECT_EQ(pay->Status, FacilityStatus::Idle);
  EXPECT_EQ(FirstState(v), "Exit");
  // -1 means that no payer is being waited for.
  EXPECT_EQ(Kind(b).WaitPayVisitorId(), -1);

  // Leaving has two stages: PayAndExit gives the visitor its way out, and this call, made once it
  // is there, takes it off the controller's list, hands it to the deck's controller and counts the
  // consumption.
  Kind(b).VisitorExit(v);
  EXPECT_FALSE(Kind(b).HoldsVisitor(1));
  EXPECT_EQ(v->FsmImpl(), &DeckFsmImpl::I());
  EXPECT_EQ(v->Data->ConsumeCount, 1);
  EXPECT_TRUE(v->Data->HadConsume);

  Visitor* fake = MakeVisitor(2);
  fake->Data->IsActivityFake = true;
  Kind(b).AddVisitor(fake);
  Kind(b).VisitorExit(fake);
  // Looked up by id and not through the pointer, because the visitor has been given back at this
  // point.
  EXPECT_FALSE(VisitorManager::I().AllVisitors.ContainsKey(2));
}

}  // namespace
