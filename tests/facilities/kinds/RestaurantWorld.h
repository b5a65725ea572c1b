#pragma once
// A restaurant kind on deck 1 with chairs (a seat and a plate each), food points (a dish and a
// view point each), queue and pay points, its real controller, diners and staff whose walks end
// when the world settles them, and time stepped through the engine (the ship body ticks the people).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "facilities/core/FlowWorld.h"
#include "facilities/kinds/FruitJuiceShop.h"
#include "facilities/kinds/Restaurant.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "facilities/kinds/WesternRestaurant.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"
#include "people/staff/Chef.h"
#include "people/staff/RestaurantWaiter.h"
#include "engine/skeleton/BoneFollower.h"
#include "ui/building/HandCtrl2D.h"
#include "ui/building/ManualOperationView.h"

namespace restauranttest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// Walks wait in the world's list until it settles them.
inline std::vector<std::function<void()>>& PendingWalks() {
  static std::vector<std::function<void()>> walks;
  return walks;
}

template <class Base>
class Walker : public Base {
 public:
  void Walk(engine::Vector3 tarPos, Person::Callback completeCb, PersonDir stopDir, bool playStopAnim) override {
    target = tarPos;
    targets.push_back(tarPos);
    engine::Ref<Walker> self(this);
    PendingWalks().push_back([self, cb = std::move(completeCb), stopDir, playStopAnim] {
      Walker* w = self.Get();
      if (!w) return;
      if (playStopAnim) w->StopAnimation(stopDir);
      if (cb) cb();
    });
  }
  engine::Vector3 target;
  std::vector<engine::Vector3> targets;  // every walk's target, in order
};

struct Shape {
  int32_t queuePoints = 4;
  int32_t chairs = 2;
  int32_t foodPoints = 1;
  int32_t payPoints = 1;
};

class RestaurantWorld : public flowtest::FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    PendingWalks().clear();
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(
        "MaroviaCore/Prefabs/View/ManualOperationView.prefab");
    Assets().allViewPrefabPair.Set("ManualOperationView", handle.WaitForCompletion());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    // Deck coordinates are measured in deck 1 of a ship body at the origin.
    auto* bodyObj = engine::GameObject::Create("MaroviaBody");
    body = bodyObj->AddComponent<MaroviaBodyCtrl>();
    body->SetLifeScope(scope.get());
    auto* deck = engine::GameObject::Create("Floor1", bodyObj->transform())->AddComponent<MaroviaFloor>();
    body->GetFloorDic().Set(1, engine::Ref<MaroviaFloor>(deck));
    MaroviaManager::I().Init(body, nullptr);
    MaroviaManager::I().LoadReady = true;
    Model().TutorialData->MissionReward = true;
  }
  void TearDown() override {
    PendingWalks().clear();
    MaroviaManager::I().InitServices(nullptr);
    FlowWorld::TearDown();
  }

  template <class Kind = Restaurant>
  Kind* MakeRestaurant(B type, int32_t id, Shape shape = {}) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = type;
    row.Tag = BuildingTag::ConsumptionPlace;
    Assets().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* obj = engine::GameObject::Create("R" + std::to_string(id));
    Kind* b = obj->AddComponent<Kind>();
    b->bId = id;
    b->SetLifeScope(scope.get());
    const std::string p = std::to_string(id) + "_";
    AddPoint(b, p + "check", BuildingItemPoint::CheckPoint, {0, 0, 0});
    AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < shape.queuePoints; ++i)
      AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    AddPoint(b, p + "payQueue", BuildingItemPoint::PayLineUpPoint, {0, 3, 0});
    for (int32_t i = 0; i < shape.payPoints; ++i) AddSlot(b, p + "pay" + std::to_string(i), FacilityType::PayPoint);
    for (int32_t i = 0; i < shape.chairs; ++i) {
      BITrigger* chair = AddSlot(b, p + "chair" + std::to_string(i), FacilityType::DiningChair);
      chair->FMark = i;
      auto* seat = engine::GameObject::Create("seat", chair->transform())->AddComponent<BITrigger>();
      seat->StandDirA = PersonDir::RigthDown;
      chair->Relates.emplace_back(seat);
      chair->ExtraObjs.emplace_back(engine::GameObject::Create("plate", chair->transform()));
      chair->ExtraObjs.back()->SetActive(false);
    }
    for (int32_t i = 0; i < shape.foodPoints; ++i) {
      BITrigger* food = AddSlot(b, p + "food" + std::to_string(i), FacilityType::FoodPoint);
      food->FMark = i;
      food->PriorityEmployeeMark = i + 1;
      food->ExtraObjs.emplace_back(engine::GameObject::Create("dish", food->transform()));
      food->ExtraObjs.back()->SetActive(false);
      food->ExtraObjs.emplace_back(engine::GameObject::Create("viewPoint", food->transform()));
    }
    auto* exit = engine::GameObject::Create("exit", b->transform())->template AddComponent<BITrigger>();
    exit->CustomId = p + "exit";
    b->ExitTrigger = exit;
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, type);
    data->CompleteBuild = true;
    data->Buff().Earning = 10;
    b->SetSaveData(data, nullptr);
    BuildingManager::I().RegisterBuilding(b, type, id);
    auto& list = Model().BuildingListSaveData->AllBuildingDic;
    if (!list.ContainsKey(type)) list.Add(type, {});
    list[type].push_back(id);
    return b;
  }
  MaroviaBodyCtrl* body = nullptr;
  static RestaurantFsmImpl& Impl(Building* b) { return static_cast<RestaurantFsmImpl&>(*b->FsmImpl); }

  Visitor* MakeDiner(int32_t id, bool tutorialMark = false) {
    auto* v = engine::GameObject::Create("V" + std::to_string(id))->AddComponent<Walker<Visitor>>();
    v->SetLifeScope(scope.get());
    auto info = std::make_shared<VisitorInfo>();
    info->Id = id;
    info->TutorialMark = tutorialMark;
    v->Init(std::make_shared<PersonData>(id, 1), info);
    auto* manual = engine::GameObject::Create("manualCon", v->transform());
    v->manualCon = manual;
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    return v;
  }

  // A hired staff member of `type` on its trigger (with `mark`), bound to the building's kind.
  template <class T>
  T* Hire(Building* b, EmployeeType type, int32_t eId, int32_t mark = 0, std::vector<EmployeeSkillInfo> skills = {}) {
    EmployeeUpgradeConfig row;
    row.EId = eId;
    row.EType = type;
    EmployeeUpgradeInfo lv;
    lv.Lv = 1;
    lv.Skill = std::move(skills);
    row.Upgrades.push_back(lv);
    Assets()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(row));
    auto* obj = engine::GameObject::Create("E" + std::to_string(eId), b->transform());
    auto* trigger = obj->AddComponent<BITrigger>();
    trigger->EmployeeMark = mark;
    trigger->EmployeeID = eId;
    T* e = obj->AddComponent<Walker<T>>();
    e->SetLifeScope(scope.get());
    auto eData = std::make_shared<EmployeeSaveData>(type, eId);
    e->Init(eData, std::make_shared<PersonData>(static_cast<int32_t>(b->Data->Type), b->bId, mark), b->transform());
    b->SubActivateEmployee(eData, e);
    return e;
  }

  // Ends every walk under way, and the walks those start.
  static void Settle() {
    for (int32_t round = 0; round < 50 && !PendingWalks().empty(); ++round) {
      auto walks = std::move(PendingWalks());
      PendingWalks().clear();
      for (auto& w : walks) w();
    }
  }
  // Game time in frames of `dt`, walks settled after each; the body's update ticks the people once a frame.
  static void Run(float seconds, float dt = 0.1f) {
    Settle();
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      engine::Engine::Step(dt);
      Settle();
    }
  }
  // The diner walks in from the deck.
  void Send(Building* b, Visitor* v) {
    ASSERT_TRUE(b->FsmImpl->CanEnter());
    b->FsmImpl->AddVisitor(v);
    Settle();
  }
  static std::string State(Person* p) { return p->Fsm() ? p->Fsm()->CurStateName() : "<none>"; }
  static std::vector<engine::Ref<ManualOperationView>> Views(Building* b, OperationType type) {
    const auto* list = b->ManualOperationViews.Find(type);
    return list ? *list : std::vector<engine::Ref<ManualOperationView>>{};
  }
  // Taps the first open view of the type; false when there is none.
  static bool TapView(Building* b, OperationType type) {
    auto views = Views(b, type);
    if (views.empty() || !views.front()) return false;
    views.front()->OnClick();
    return true;
  }
};

}  // namespace restauranttest
