#pragma once
// A game scope cut down to what the visitor-flow and deck controllers talk to (storage, settings,
// save model, assets manager with rows set by the test, a recording HUD, voyage, missions,
// leaderboard), a facility kind for tests and helpers that build buildings and visitors. Walks
// end when the test says so (Arrive), so every step of a visit can be looked at.
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityManagers.h"
#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "events/EventManager.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/floor/FloorManager.h"
#include "common/records/ConfigRows.h"
#include "data/records/VisitorRecords.h"
#include "people/VisitorManager.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "progression/ProgressionManagers.h"
#include "support/WorldTest.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/HudExecutors.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace flowtest {

using namespace Marovia;
namespace mc = MaroviaCommon;
using B = mc::BuildingType;

class RecordingHud : public MainUIExecutor {
  SYS_TYPE(RecordingHud, "Test.FlowHud", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  int32_t Count(int32_t msg) const { return static_cast<int32_t>(std::count(messages.begin(), messages.end(), msg)); }
  std::vector<int32_t> messages;
};

class CoinMissions : public MissionManager {
  SYS_TYPE(CoinMissions, "Test.CoinMissions", MissionManager)
 public:
  bool HadCollectCoinMission() const override { return coinMission; }
  bool coinMission = false;
};

class FlowScope : public Vosk::LifetimeScope {
  SYS_TYPE(FlowScope, "Test.FlowScope", Vosk::LifetimeScope)
 public:
  FlowScope() : LifetimeScope(nullptr) {}
  std::string Name() const override { return "FlowTest"; }

  std::shared_ptr<Vosk::StorageSystem> storage = std::make_shared<Vosk::StorageSystem>();
  std::shared_ptr<MaroviaGlobalSettingsModel> settings = std::make_shared<MaroviaGlobalSettingsModel>();
  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<RecordingHud> hud = std::make_shared<RecordingHud>();
  std::shared_ptr<MaroviaSaveModel> model = std::make_shared<MaroviaSaveModel>();
  std::shared_ptr<SailingManager> sailing = std::make_shared<SailingManager>();
  std::shared_ptr<CoinMissions> missions = std::make_shared<CoinMissions>();
  std::shared_ptr<LeaderboardSimulateManager> leaderboard = std::make_shared<LeaderboardSimulateManager>();
  std::shared_ptr<EventManager> events = std::make_shared<EventManager>();
  std::shared_ptr<ActivityCarouselManager> activities = std::make_shared<ActivityCarouselManager>();
  std::shared_ptr<Marovia::TutorialManager> tutorial = std::make_shared<Marovia::TutorialManager>();

 protected:
  void Configure() override {
    Register(storage).As<Vosk::ISystem>();
    Register(settings).As<Vosk::IModel>();
    Register(assets).As<Vosk::ISystem>();
    Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
    Register(model).As<Vosk::IModel, Vosk::ITick>();
    Register(sailing).As<Vosk::IExecutor>();
    Register<MissionManager>(missions).As<Vosk::IExecutor>();
    Register(leaderboard).As<Vosk::IExecutor>();
    Register(events).As<Vosk::IExecutor>();
    Register(activities).As<Vosk::IExecutor>();
    Register(tutorial).As<Vosk::IExecutor>();
  }
};

// A state that keeps what it was sent.
class RecordingState : public FSMState {
 public:
  RecordingState(Person* owner, std::string name) : FSMState(engine::Ref<engine::GameObject>(owner->gameObject())) {
    Name = std::move(name);
  }
  void OnHandleMessage(int32_t cmd, const sys::Args& args) override {
    messages.push_back(cmd);
    lastArgs = args;
  }
  std::vector<int32_t> messages;
  sys::Args lastArgs;
};

// A facility kind for tests: its service is one idle DiningChair slot; admits while `canEnter`.
class TestKindFsm : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  bool CanEnter() override { return canEnter; }
  bool TryToConsume(Visitor* visitor, bool isLineUp) override {
    auto slot = GetBuilding()->FindIdleFacility(FacilityType::DiningChair, false, nullptr);
    if (!slot) return false;
    visitor->CompleteAllTask();
    if (isLineUp) {
      visitor->Leave();
      visitor->Join(_bId);
    } else {
      visitor->AddTask(EntranceTask(visitor));
    }
    auto serve = std::make_shared<TaskInfo>();
    serve->FsmStateName = VisitorStateName(VisitorFSMState::Walk);
    serve->BId = _bId;
    serve->FacilityType = slot->Type;
    serve->CustomId = slot->Id;
    serve->VisitorId = kServiceMark;
    visitor->AddTask(serve);
    slot->VisitorUse(visitor->Data->Id);
    visitor->PerformTask();
    consumed.push_back(visitor->Data->Id);
    return true;
  }
  void AddVisitor(Visitor* visitor) override {
    BuildingFsmImpl::AddVisitor(visitor);
    auto fsm = std::make_shared<FSMSystem>();
    for (auto s : {VisitorFSMState::Walk, VisitorFSMState::ConvertFloor, VisitorFSMState::CommonManual,
                   VisitorFSMState::PayTheBill, VisitorFSMState::Exit, VisitorFSMState::Consult})
      fsm->Add(std::make_shared<RecordingState>(visitor, VisitorStateName(s)));
    fsm->Run(VisitorStateName(VisitorFSMState::Walk));
    visitor->SetFSM(this, std::move(fsm));
    visitor->CompleteAllTask();
    if (visitor->Data->Floor != FloorId()) {
      auto convert = std::make_shared<TaskInfo>();
      convert->FsmStateName = VisitorStateName(VisitorFSMState::ConvertFloor);
      convert->TarFloorId = FloorId();
      visitor->AddTask(convert);
    }
    EnterIntoBuilding(visitor, enterBuilding);
  }
  // The service task carries this mark so tests can tell it from the walks.
  static constexpr int32_t kServiceMark = -77;
  bool canEnter = true;
  bool enterBuilding = false;  // as the restaurant: the queue stands on the deck
  std::vector<int32_t> consumed;
};

struct Layout {
  int32_t enterQueue = 3;
  int32_t payQueue = 3;
  int32_t payPoints = 1;
  int32_t chairs = 1;
  int32_t checkPoints = 1;
};

class FlowWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::Random::InitState(1234);
    scope = std::make_shared<FlowScope>();
    scope->Vosk();
    scope->settings->Init(MaroviaGlobalSettingsModel::StartupLoad{});
    scope->model->Init(MaroviaSaveModel::StartupLoad{});
    scope->model->TutorialData->ManualOperation = true;
    scope->model->PropertySaveData->Lv = 1;
    for (auto [id, lv] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{-1, 1}}) {
      FloorUnlocking row;
      row.ID = id;
      row.Level = lv;
      scope->assets->_floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
    }
    // The role row every test visitor takes (no extra benefits).
    scope->assets->_visitorConfigDic.Set(mc::RoleType::None, std::make_shared<const VisitorConfig>());
    FloorManager::Init(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    DeckFsmImpl::I().Init(scope.get(), nullptr);
  }
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }

  AssetsManager& Assets() { return *scope->assets; }
  MaroviaSaveModel& Model() { return *scope->model; }

  BITrigger* AddPoint(Building* b, const std::string& id, BuildingItemPoint kind, engine::Vector3 pos) {
    auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
    t->BIType = BuildingItemType::Point;
    t->ArrestPoint = kind;
    t->CustomId = id;
    t->transform()->SetPosition(pos);
    return t;
  }
  BITrigger* AddSlot(Building* b, const std::string& id, FacilityType type) {
    auto* t = engine::GameObject::Create(id, b->transform())->AddComponent<BITrigger>();
    t->BIType = BuildingItemType::Facility;
    t->FacilityType = type;
    t->CustomId = id;
    return t;
  }

  // A built facility registered with the manager and the saved building list, with the test kind
  // as its controller. `deck` (optional) becomes the building's parent, as its deck object.
  Building* MakeBuilding(B type, int32_t id, int32_t floor, BuildingTag tag, Layout layout = {},
                         engine::GameObject* deck = nullptr) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = floor;
    row.BType = type;
    row.Tag = tag;
    Assets().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* obj = engine::GameObject::Create("B" + std::to_string(id), deck ? deck->transform() : nullptr);
    Building* b = obj->AddComponent<Building>();
    b->SetLifeScope(scope.get());
    const std::string p = std::to_string(id) + "_";
    for (int32_t i = 0; i < layout.checkPoints; ++i)
      AddPoint(b, p + "check" + std::to_string(i), BuildingItemPoint::CheckPoint, {float(i) * 10, 0, 0});
    AddPoint(b, p + "entrance", BuildingItemPoint::EntrancePoint, {0, 1, 0});
    for (int32_t i = 0; i < layout.enterQueue; ++i)
      AddPoint(b, p + "queue" + std::to_string(i), BuildingItemPoint::LineUpPoint, {float(i), 2, 0});
    for (int32_t i = 0; i < layout.payQueue; ++i)
      AddPoint(b, p + "payQueue" + std::to_string(i), BuildingItemPoint::PayLineUpPoint, {float(i), 3, 0});
    for (int32_t i = 0; i < layout.payPoints; ++i) AddSlot(b, p + "pay" + std::to_string(i), FacilityType::PayPoint);
    for (int32_t i = 0; i < layout.chairs; ++i) AddSlot(b, p + "chair" + std::to_string(i), FacilityType::DiningChair);
    auto* exit = engine::GameObject::Create("exit", b->transform())->AddComponent<BITrigger>();
    exit->CustomId = p + "exit";
    b->ExitTrigger = exit;
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, type);
    data->CompleteBuild = true;
    b->SetSaveData(data, nullptr);
    b->FsmImpl = std::make_unique<TestKindFsm>(b);
    BuildingManager::I().RegisterBuilding(b, type, id);
    auto& list = Model().BuildingListSaveData->AllBuildingDic;
    if (!list.ContainsKey(type)) list.Add(type, {});
    list[type].push_back(id);
    return b;
  }
  static TestKindFsm& Kind(Building* b) { return static_cast<TestKindFsm&>(*b->FsmImpl); }

  Visitor* MakeVisitor(int32_t id, int32_t floor = 1, engine::Vector3 pos = {}) {
    Visitor* v = engine::GameObject::Create("V" + std::to_string(id))->AddComponent<Visitor>();
    v->SetLifeScope(scope.get());
    auto info = std::make_shared<VisitorInfo>();
    info->Id = id;
    v->Init(std::make_shared<PersonData>(id, floor), info);
    v->Data->PathID = floor;
    v->transform()->SetPosition(pos);
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    return v;
  }

  // The visitor's current walk ends as the Walk state ends one: the task is dropped, the next
  // one performed, and then the completion runs.
  static void Arrive(Visitor* v) {
    auto task = First(v);
    ASSERT_TRUE(task);
    if (task->EnterBuilding) {
      v->Leave();
      v->Join(task->BId >= 0 ? task->BId : v->Data->BuildingID);
    }
    v->NextTask();
    if (task->CompleteCb) task->CompleteCb();
  }
  static std::shared_ptr<TaskInfo> First(Person* p) {
    return p->Data->TaskInfos.empty() ? nullptr : p->Data->TaskInfos.front();
  }
  static std::string FirstCustomId(Visitor* v) {
    auto t = First(v);
    return t ? t->CustomId : std::string("<none>");
  }
  static std::string FirstState(Visitor* v) {
    auto t = First(v);
    return t ? t->FsmStateName : std::string("<none>");
  }

  std::shared_ptr<FlowScope> scope;
};

}  // namespace flowtest
