// The visitor-flow world's bodies, compiled once for the facility tests.
#include "facilities/core/FlowWorld.h"
#include "common/records/ActivityRecords.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/BuiltInTables.h"
#include "support/doubles/TutorialManagerSpy.h"

#include <algorithm>
#include <utility>

namespace flowtest {

// The list keeps order and repeats, while lastArgs holds only the newest arguments for each id.
// The base is not called, so no real HUD work follows.
void RecordingHud::Invoke(int32_t msgID, const sys::Args& args) {
  messages.push_back(msgID);
  lastArgs[msgID] = args;
}
int32_t RecordingHud::Count(int32_t msg) const {
  return static_cast<int32_t>(std::count(messages.begin(), messages.end(), msg));
}

// Answers from a plain flag, false until a test sets it, so no mission data is needed.
bool CoinMissions::HadCollectCoinMission() const { return coinMission; }

// The services exist before Configure registers them, and the public pointers let a test reach the
// same objects the controllers use. The scope has no parent.
FlowScope::FlowScope()
    : LifetimeScope(nullptr),
      storage(std::make_shared<Vosk::StorageSystem>()),
      settings(std::make_shared<MaroviaGlobalSettingsModel>()),
      assets(std::make_shared<AssetsManager>()),
      hud(std::make_shared<RecordingHud>()),
      model(std::make_shared<MaroviaSaveModel>()),
      sailing(std::make_shared<SailingManager>()),
      missions(std::make_shared<CoinMissions>()),
      leaderboard(std::make_shared<testsupport::LeaderboardSimulateManagerSpy>()),
      events(std::make_shared<testsupport::EventManagerSpy>()),
      activities(std::make_shared<ActivityCarouselManager>()),
      tutorial(std::make_shared<testsupport::TutorialManagerSpy>()),
      lobby(std::make_shared<LobbyManager>()),
      track(std::make_shared<testdoubles::TrackHookSpy>()) {}
FlowScope::~FlowScope() = default;
std::string FlowScope::Name() const { return "FlowTest"; }

void FlowScope::Configure() {
  Register(storage).As<Vosk::ISystem>();
  Register(settings).As<Vosk::IModel>();
  Register(assets).As<Vosk::ISystem>();
  // The explicit type registers the double as its production class, so code asking for
  // MainUIExecutor gets the recording one. The spies below do the same.
  Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
  Register(model).As<Vosk::IModel, Vosk::ITick>();
  Register(sailing).As<Vosk::IExecutor>();
  Register<MissionManager>(missions).As<Vosk::IExecutor>();
  Register<LeaderboardSimulateManager>(leaderboard).As<Vosk::IExecutor>();
  Register<EventManager>(events).As<Vosk::IExecutor>();
  Register(activities).As<Vosk::IExecutor>();
  Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
  Register(lobby).As<Vosk::IExecutor>();
  Register<TrackManager>(track).As<Vosk::IExecutor>();
}

void FlowWorld::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
  // A fixed seed gives each test the same draws on every run, which keeps the measured shares from
  // wavering.
  engine::Random::InitState(1234);
  scope = std::make_shared<FlowScope>();
  scope->Vosk();
  scope->settings->Init(MaroviaGlobalSettingsModel::StartupLoad{});
  scope->model->Init(MaroviaSaveModel::StartupLoad{});
  // Puts visitors past the manual tutorial; a test of that branch sets it back to false.
  scope->model->TutorialData->ManualOperation = true;
  scope->model->PropertySaveData->Lv = 1;
  // Decks 2, 3 and -1 get rows at level 1, equal to the Lv set above. Deck 1 gets none.
  for (auto [id, lv] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{-1, 1}}) {
    FloorUnlocking row;
    row.ID = id;
    row.Level = lv;
    scope->assets->General()._floorUnlockings.Set(id, std::make_shared<const FloorUnlocking>(row));
  }
  // The role row every test visitor takes (no extra benefits).
  scope->assets->BuiltIn()._visitorConfigDic.Set(mc::RoleType::None, std::make_shared<const VisitorConfig>());
  FloorManager::Init(scope.get());
  // These controllers outlive a test, so each SetUp must hand them the new scope. The deck
  // controller gets no body here; a fixture that needs one calls Init again.
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  DeckFsmImpl::I().Init(scope.get(), nullptr);
}

void FlowWorld::TearDown() {
  // The scope is empty if SetUp stopped early. It is disposed before the base tears the world
  // down, the reverse of SetUp.
  if (scope) scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

void FlowWorld::SetActivityOpen(MaroviaCommon::ActivityId id, bool open) {
  if (!Model().ActivityCarouselSaveData) Model().ActivityCarouselSaveData = std::make_shared<ActivityCarouselSaveData>();
  // Each activity has a group of its own, so several can be open together: an id of 3 would give
  // group 903.
  const int32_t groupId = 900 + static_cast<int32_t>(id);
  // Removing first makes a repeated call harmless, and for a closed activity it is the whole job.
  Model().ActivityCarouselSaveData->GroupDic.Remove(groupId);
  if (!open) return;
  auto group = std::make_shared<ActivityCarouselGroupData>(groupId);
  group->Activities.push_back(
      std::make_shared<ActivityDetailSaveData>(groupId, id, MaroviaCommon::ActivityDetailStatus::Open, 600, 0));
  Model().ActivityCarouselSaveData->GroupDic.Set(groupId, group);
}

}  // namespace flowtest
