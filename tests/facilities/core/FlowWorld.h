#pragma once
// A game scope cut down to what the visitor-flow and deck controllers talk to (storage, settings,
// save model, assets manager with rows set by the test, a recording HUD, voyage, missions,
// leaderboard), a facility kind for tests and helpers that build buildings and visitors. Walks
// end when the test says so (Arrive), so every step of a visit can be looked at.
#include "support/doubles/HookSpies.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/leaderboard/LeaderboardSimulateManager.h"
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
#include "people/visitors/VisitorManager.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "progression/missions/MissionManager.h"
#include "support/WorldTest.h"
#include "support/doubles/MissionManagerSpy.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUIExecutor.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "support/doubles/ActivitySpies.h"
#include "support/doubles/EventManagerSpy.h"

namespace flowtest {

using namespace Marovia;
namespace mc = MaroviaCommon;
using B = mc::BuildingType;

class RecordingHud : public MainUIExecutor {
  SYS_TYPE(RecordingHud, "Test.FlowHud", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::map<int32_t, sys::Args> lastArgs;
  int32_t Count(int32_t msg) const;
  std::vector<int32_t> messages;
};

class CoinMissions : public testsupport::MissionManagerSpy {
  SYS_TYPE(CoinMissions, "Test.CoinMissions", MissionManager)
 public:
  bool HadCollectCoinMission() const override;
  bool coinMission = false;
};

// The services are made in FlowWorld.cpp, once for all the tests.
class FlowScope : public Vosk::LifetimeScope {
  SYS_TYPE(FlowScope, "Test.FlowScope", Vosk::LifetimeScope)
 public:
  FlowScope();
  ~FlowScope() override;
  std::string Name() const override;

  std::shared_ptr<Vosk::StorageSystem> storage;
  std::shared_ptr<MaroviaGlobalSettingsModel> settings;
  std::shared_ptr<AssetsManager> assets;
  std::shared_ptr<RecordingHud> hud;
  std::shared_ptr<MaroviaSaveModel> model;
  std::shared_ptr<SailingManager> sailing;
  std::shared_ptr<CoinMissions> missions;
  std::shared_ptr<testsupport::LeaderboardSimulateManagerSpy> leaderboard;
  std::shared_ptr<testsupport::EventManagerSpy> events;
  std::shared_ptr<ActivityCarouselManager> activities;
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial;
  std::shared_ptr<LobbyManager> lobby;
  std::shared_ptr<testdoubles::TrackHookSpy> track;

 protected:
  void Configure() override;
};

// A state that keeps what it was sent.
class RecordingState : public FSMState {
 public:
  RecordingState(Person* owner, std::string name);
  void OnHandleMessage(int32_t cmd, const sys::Args& args) override;
  std::vector<int32_t> messages;
  sys::Args lastArgs;
};

// A facility kind for tests: its service is one idle DiningChair slot; admits while `canEnter`.
class TestKindFsm : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  bool CanEnter() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void AddVisitor(Visitor* visitor) override;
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
  void SetUp() override;
  void TearDown() override;

  AssetsManager& Assets() { return *scope->assets; }
  MaroviaSaveModel& Model() { return *scope->model; }

  BITrigger* AddPoint(Building* b, const std::string& id, BuildingItemPoint kind, engine::Vector3 pos);
  BITrigger* AddSlot(Building* b, const std::string& id, FacilityType type);

  // A built facility registered with the manager and the saved building list, with the test kind
  // as its controller. `deck` (optional) becomes the building's parent, as its deck object.
  Building* MakeBuilding(B type, int32_t id, int32_t floor, BuildingTag tag, Layout layout = {},
                         engine::GameObject* deck = nullptr);
  static TestKindFsm& Kind(Building* b) { return static_cast<TestKindFsm&>(*b->FsmImpl); }

  Visitor* MakeVisitor(int32_t id, int32_t floor = 1, engine::Vector3 pos = {});
  // The rotation record holds an open entry of the activity (a group of its own), or none.
  void SetActivityOpen(MaroviaCommon::ActivityId id, bool open);

  // The visitor's current walk ends as the Walk state ends one: the task is dropped, the next
  // one performed, and then the completion runs.
  static void Arrive(Visitor* v);
  static std::shared_ptr<TaskInfo> First(Person* p);
  static std::string FirstCustomId(Visitor* v);
  static std::string FirstState(Visitor* v);

  std::shared_ptr<FlowScope> scope;
};

}  // namespace flowtest
