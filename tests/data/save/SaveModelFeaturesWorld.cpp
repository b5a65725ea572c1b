// The save model's feature world's bodies, compiled once for the feature tests.
#include "data/save/SaveModelFeaturesWorld.h"
#include "data/records/BuildingRecords.h"
#include "common/records/MergeRecords.h"
#include "data/assets/BuiltInTables.h"

namespace savetest {

// The neighbours exist before SetUp, so a test can adjust or swap one before it boots the model.
FeaturesTest::FeaturesTest()
    : hud(std::make_shared<HudWithArgs>()),
      ports(std::make_shared<RecordingPortBuildings>()),
      notifications(std::make_shared<NotificationManager>()),
      entries(std::make_shared<RecordingEntries>()),
      rotation(std::make_shared<RecordingRotation>()),
      tracks(std::make_shared<RecordingTracks>()),
      sailing(std::make_shared<SailingManager>()) {}
FeaturesTest::~FeaturesTest() = default;

void FeaturesTest::SetUp() {
  SaveModelTest::SetUp();
  auto buildings = std::make_shared<PlacedBuildings>();
  // A plain pointer kept for Place; the shared pointer handed to the singleton below is what keeps
  // the object alive.
  buildings_ = buildings.get();
  sys::Singleton<BuildingManager>::Replace(buildings);
  // The callback captures the fixture and reads its members when it runs, so a member replaced
  // before Boot is the one registered.
  moreServices = [this](SaveScope& s) {
    // Doubles are registered under the type they stand in for, so a lookup by that type finds
    // them.
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
    s.Register<PortBuildingManager>(ports).As<Vosk::IExecutor>();
    s.Register<NotificationManager>(notifications).As<Vosk::IExecutor>();
    s.Register<MainPanelManager>(entries).As<Vosk::IExecutor>();
    s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
    s.Register<TrackManager>(tracks).As<Vosk::IExecutor>();
    s.Register(sailing).As<Vosk::IExecutor>();
  };
}

// Needs a booted scope, since both the table and the manager's Init use it.
Building* FeaturesTest::Place(int32_t bId, int32_t earning) {
  // Buildings are found by their table row.
  if (!scope->assets->BuiltIn().BuildingInfoDic.ContainsKey(bId)) {
    BuildingConfig row;
    row.Id = bId;
    scope->assets->BuiltIn().BuildingInfoDic.Add(bId, std::make_shared<const BuildingConfig>(row));
  }
  buildings_->Init(nullptr, scope.get(), nullptr);
  // The game object owns the component; the placed list and the caller hold plain pointers.
  auto* b = engine::GameObject::Create("Building" + std::to_string(bId))->AddComponent<Building>();
  b->bId = bId;
  b->Data = std::make_shared<BuildingSaveData>();
  b->Data->Id = bId;
  b->Data->Buff().Earning = earning;
  buildings_->placed.push_back(b);
  return b;
}

std::shared_ptr<BuildingMergeInfo> FeaturesTest::Board(int32_t bId, mc::BuildingMergeState state, int32_t round) {
  auto board = std::make_shared<BuildingMergeInfo>();
  board->BuildingMergeState = state;
  board->mergeRound = round;
  // The record and the caller share this board, so a test's later changes to it are seen by the
  // model. A second board for the same id takes the first one's place.
  Model().BuildingMergeData->BuildingMergeInfoDic.Set(bId, board);
  return board;
}

}  // namespace savetest
