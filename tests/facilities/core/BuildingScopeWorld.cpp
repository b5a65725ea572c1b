// The building scope world's bodies, compiled once for the facility and screen tests.
#include "facilities/core/BuildingScopeWorld.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/BuiltInTables.h"
#include "support/doubles/MissionManagerSpy.h"
#include "support/doubles/TutorialManagerSpy.h"

#include <utility>

namespace buildingtest {

// Builds the game scope that building tests run in and takes it down again. SetUp registers real
// services beside recording doubles, keeps a pointer to each one that tests inspect, starts the
// save model and then hands the scope to the building manager. AddRow and AddUnlocks fill the
// tables through the assets manager, and Make produces a building bound to the scope and known to
// the manager. The helpers use what SetUp created, so they can run only after it.
void BuildingScopeWorld::SetUp() {
  WorldTest::SetUp();
  sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
    s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    save = std::make_shared<Marovia::MaroviaSaveModel>();
    s.Register(save).As<Vosk::IModel>();
    assets = std::make_shared<Marovia::AssetsManager>();
    s.Register(assets).As<Vosk::ISystem>();
    track = std::make_shared<testdoubles::TrackHookSpy>();
    // Registering under the real type lets code that asks for a TrackManager receive the spy,
    // while the member keeps the spy's own type so tests can read what it recorded. The other
    // doubles work the same way.
    s.Register<Marovia::TrackManager>(track).As<Vosk::IExecutor>();
    missions = std::make_shared<testsupport::MissionManagerSpy>();
    s.Register<Marovia::MissionManager>(missions).As<Vosk::IExecutor>();
    tutorial = std::make_shared<testdoubles::TutorialStepSpy>();
    s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
    soliciting = std::make_shared<CountingSoliciting>();
    s.Register<Marovia::SolicitingManager>(soliciting).As<Vosk::IExecutor>();
    sailing = std::make_shared<Marovia::SailingManager>();
    s.Register(sailing).As<Vosk::IExecutor>();
    diy = std::make_shared<RecordingDiy>();
    s.Register<Marovia::DiyUIExecutor>(diy).As<Vosk::IExecutor>();
    download = std::make_shared<RecordingDownload>();
    s.Register<Marovia::GPDownloadUIExecutor>(download).As<Vosk::IExecutor>();
    floorHint = std::make_shared<Marovia::FloorUnlockHintUIExecutor>();
    s.Register(floorHint).As<Vosk::IExecutor>();
    speedUp = std::make_shared<RecordingPopup<Marovia::BuildSpeedUpUIExecutor>>();
    s.Register<Marovia::BuildSpeedUpUIExecutor>(speedUp).As<Vosk::IExecutor>();
    buyEngineer = std::make_shared<RecordingPopup<Marovia::BuyEngineerUIExecutor>>();
    s.Register<Marovia::BuyEngineerUIExecutor>(buyEngineer).As<Vosk::IExecutor>();
    shortage = std::make_shared<RecordingPopup<Marovia::AllNotEnoughUIExecutor>>();
    s.Register<Marovia::AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
    MoreServices(s);
  });
  // The save model is created inside the build callback, so it can be initialised only after Build
  // has returned.
  save->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  // The manager gets a raw pointer; this fixture owns the scope and must keep it alive for as long
  // as a test uses the manager.
  Marovia::BuildingManager::I().Init(nullptr, scope.get(), nullptr);
}

void BuildingScopeWorld::TearDown() {
  // The check covers a set-up that failed before the scope existed. Disposal comes before the base
  // teardown, so services close while the test world is still there.
  if (scope) scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

Marovia::BuildingConfig& BuildingScopeWorld::AddRow(int32_t id, MaroviaCommon::BuildingType type, int32_t levels,
                                                    int32_t seconds) {
  Marovia::BuildingConfig row;
  row.Id = id;
  row.BType = type;
  row.Floor = 1;
  // Level numbers start at 1, so 3 levels give rows 1, 2 and 3, and 0 leaves the row without any.
  for (int32_t lv = 1; lv <= levels; ++lv) {
    Marovia::BuildingConfigLevel level;
    level.Level = lv;
    level.UpgradeTime = seconds;
    row.LvInfos.push_back(level);
  }
  auto shared = std::make_shared<Marovia::BuildingConfig>(std::move(row));
  assets->BuiltIn().BuildingInfoDic.Set(id, shared);
  // The reference leads to the same row the table shares, so a test may adjust its fields after
  // the call. It stays valid while the table holds that row.
  return *shared;
}

void BuildingScopeWorld::AddUnlocks(MaroviaCommon::BuildingType type, size_t entries) {
  auto unlocks = std::make_shared<Marovia::BuildingUpgradeConfig>();
  unlocks->BType = type;
  // The entries are empty and change no parts; only their number matters. Entry 0 belongs to level
  // 2, so 2 entries reach up to level 3.
  unlocks->Upgrade.resize(entries);
  assets->General()._buildingUpgradeDic.Set(type, unlocks);
}

CountingKind* BuildingScopeWorld::Make(int32_t id, MaroviaCommon::BuildingType type, bool built) {
  auto* obj = engine::GameObject::Create("Building");
  auto* b = obj->AddComponent<CountingKind>();
  b->buildingContainer = engine::GameObject::Create("Container", obj->transform());
  // The scope goes in before Init, so whatever Init resolves can already be found.
  b->SetLifeScope(scope.get());
  b->Init();
  auto record = std::make_shared<Marovia::BuildingSaveData>(id, type);
  record->CompleteBuild = built;
  b->SetSaveData(record, nullptr);
  // SetSaveData may leave Data empty; attaching the record here lets tests use b->Data without a
  // check.
  if (!b->Data) b->Data = record;
  b->bId = id;
  Marovia::BuildingManager::I().RegisterBuilding(b, type, id);
  return b;
}

}  // namespace buildingtest
