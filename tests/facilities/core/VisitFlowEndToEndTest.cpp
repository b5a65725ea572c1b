// Two game minutes of the visitor flow on two facilities of the test kind: ten visitors recovered
// from their saved records are sent by the deck controller, queue, are served, pay (at the desk
// or through a cashier) and come back to the decks. The coins, the stored coins and the
// statistics must add up to the earnings of the payments made. Walks, service and the cashier's
// settlement end after fixed times, as the people's states would end them.
#include <gtest/gtest.h>

#include <map>

#include "data/assets/BuiltInTables.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "facilities/core/FlowWorld.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/StrollPoint.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"

namespace {

using namespace flowtest;

class VisitFlowEndToEndTest : public FlowWorld {
 protected:
  static constexpr float kStep = 0.1f;      // seconds per frame
  static constexpr float kWalk = 1.0f;      // every walk
  static constexpr float kService = 3.0f;   // seated until paying
  static constexpr float kSettle = 1.0f;    // at the desk or with the cashier

  void SetUp() override {
    FlowWorld::SetUp();
    body = engine::GameObject::Create("Body")->AddComponent<MaroviaBodyCtrl>();
    DeckFsmImpl::I().Init(scope.get(), body);
    Assets().BuiltIn().ConsumptionPlaceDic.Set(1, std::vector<B>{B::Restaurant, B::FruitJuiceShop});
    Assets().BuiltIn().ConsumptionPlaceDic.Set(2, std::vector<B>{});
    Assets().BuiltIn().ConsumptionPlaceDic.Set(3, std::vector<B>{});
    MaroviaManager::I().LoadReady = true;
  }

  // The visitor's next step, when its current one is due.
  void Drive(Visitor* v, float now) {
    float& due = dueAt[v->Data->Id];
    if (now < due) return;
    auto task = First(v);
    if (auto* deck = dynamic_cast<DeckFsmImpl*>(v->FsmImpl())) {
      // Idle or strolling on the deck: the next decision.
      if (task) v->NextTask();
      deck->AssignedTask(v);
      due = now + 2.0f;
      return;
    }
    auto* fsm = dynamic_cast<TestKindFsm*>(v->FsmImpl());
    if (!fsm) return;
    Building* b = fsm->GetBuilding();
    if (!task) {
      if (seatedAt.count(v->Data->Id) && now >= seatedAt[v->Data->Id] + kService) {
        // Served: the chair frees and the visitor goes to pay.
        seatedAt.erase(v->Data->Id);
        for (const auto& [id, slot] : *b->FindFacilities(FacilityType::DiningChair))
          if (slot->VisitorID == v->Data->Id) slot->SetIdle();
        fsm->VisitorPrepareToPay(v);
      }
      return;  // queued, or seated and served
    }
    const std::string state = task->FsmStateName;
    if (state == "Walk" || state == "ConvertFloor") {
      const bool service = task->VisitorId == TestKindFsm::kServiceMark;
      Arrive(v);
      if (service) seatedAt[v->Data->Id] = now;
      due = now + kWalk;
    } else if (state == "PayTheBill") {
      const int32_t coin = fsm->CalcEarning(v);
      if (fsm->CanAutoPay()) {
        fsm->CashierToSettlement(v->Data->Id, coin);
        settling[v->Data->Id] = {coin, now + kSettle};
        due = now + 1000.0f;  // the cashier decides when
      } else {
        fsm->PayAndExit(v, coin, task, true);
        manual += coin;
        ++payments;
        due = now + kWalk;
      }
    } else if (state == "Exit") {
      v->NextTask();
      fsm->VisitorExit(v);
      due = now + kWalk;
    }
  }
  // The cashier's settlements that are due.
  void DriveCashier(float now) {
    for (auto it = settling.begin(); it != settling.end();) {
      if (now < it->second.second) {
        ++it;
        continue;
      }
      Visitor* v = VisitorManager::I().AllVisitors[it->first].Get();
      auto* fsm = dynamic_cast<TestKindFsm*>(v->FsmImpl());
      fsm->PayAndExit(v, it->second.first, First(v), false);
      if (cashier && First(cashier)) cashier->NextTask();
      automatic += it->second.first;
      ++payments;
      dueAt[v->Data->Id] = now + kWalk;
      it = settling.erase(it);
    }
  }

  MaroviaBodyCtrl* body = nullptr;
  Cashier* cashier = nullptr;
  std::map<int32_t, float> dueAt, seatedAt;
  std::map<int32_t, std::pair<int32_t, float>> settling;
  int64_t manual = 0, automatic = 0;
  int32_t payments = 0;
};

TEST_F(VisitFlowEndToEndTest, TwoGameMinutesOfTenRecoveredVisitorsAddUpToTheirEarnings) {
  Building* desk = MakeBuilding(B::Restaurant, 101001, 1, BuildingTag::ConsumptionPlace);
  Building* counter = MakeBuilding(B::FruitJuiceShop, 101002, 1, BuildingTag::ConsumptionPlace);
  desk->EmployeeRevenue = 7;
  counter->EmployeeRevenue = 12;
  counter->ManagerRevenuePer = 0.25f;  // 15 a payment
  cashier = engine::GameObject::Create("Cashier")->AddComponent<Cashier>();
  cashier->Init(std::make_shared<PersonData>(1, 101002, 0));
  cashier->StoreCoinLimit = -1;
  Kind(counter).AddCashier(cashier);

  // Saved in an earlier run, recovered from their records.
  for (int32_t id = 1; id <= 10; ++id) {
    auto info = std::make_shared<VisitorInfo>();
    info->Id = id;
    Model().SaveVisitorInfo(info);
  }
  const BigNum coinsBefore = Model().GetCoin();
  const uint64_t servicesBefore = Model().StatisticalSaveData->NumberOfServices;
  const int32_t earnedBefore = Model().StatisticalSaveData->BuildingEarnCoin;
  std::vector<Visitor*> visitors;
  for (int32_t id = 1; id <= 10; ++id) {
    auto info = Model().LoadVisitorInfo(id);
    ASSERT_TRUE(info);
    Visitor* v = engine::GameObject::Create("V" + std::to_string(id))->AddComponent<Visitor>();
    v->SetLifeScope(scope.get());
    v->Init(std::make_shared<PersonData>(id, 1), info);
    v->Data->PathID = 1;
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    DeckFsmImpl::I().AddVisitor(v);
    visitors.push_back(v);
  }

  float now = 0.0f;
  for (int frame = 0; frame < static_cast<int>(120.0f / kStep); ++frame) {
    engine::Engine::Step(kStep);
    now += kStep;
    for (Visitor* v : visitors) Drive(v, now);
    DriveCashier(now);
  }

  EXPECT_GT(payments, 10);
  EXPECT_GT(manual, 0);
  EXPECT_GT(automatic, 0);
  EXPECT_EQ(manual % 7, 0);
  EXPECT_EQ(automatic % 15, 0);
  EXPECT_TRUE(Model().GetCoin() == coinsBefore + BigNum(static_cast<int32_t>(manual)));
  EXPECT_TRUE(counter->Data->StoreCoin == BigNum(static_cast<int32_t>(automatic)));
  EXPECT_EQ(counter->Data->StoreCoinCount, static_cast<int32_t>(automatic / 15));
  EXPECT_TRUE(desk->Data->StoreCoin == BigNum(0));
  EXPECT_EQ(Model().StatisticalSaveData->NumberOfServices, servicesBefore + static_cast<uint64_t>(payments));
  EXPECT_EQ(Model().StatisticalSaveData->BuildingEarnCoin, earnedBefore + static_cast<int32_t>(manual + automatic));
  // What was saved agrees with what is held.
  EXPECT_TRUE(Model().LoadBuildingData(101002)->StoreCoin == counter->Data->StoreCoin);
  // Nobody is left holding a pay point or a chair beyond the one still being served.
  int32_t busyPayPoints = 0;
  for (Building* b : {desk, counter})
    for (const auto& [id, slot] : *b->FindFacilities(FacilityType::PayPoint))
      busyPayPoints += slot->Status == FacilityStatus::Busy ? 1 : 0;
  EXPECT_LE(busyPayPoints, 2);
}

}  // namespace
