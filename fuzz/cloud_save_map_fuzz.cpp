// The whole-save map of the cloud save, as a downloaded copy hands it to the game: the save model
// with the cloud save and the record owners it writes, booted over a small stored ship, then
// `InternalGameSavedDataSyncToLocal` with the input as the map's text.
//
// What must hold: a refused map writes nothing (every file of the data folder as it was), leaves
// the game running (no logout, no restore mark); a taken one marks the restore and stops saving.
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "common/utils/Utils.h"
#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/track/TrackManager.h"
#include "runtime/core/Args.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/StoreManager.h"
#include "ui/hud/MainUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"

namespace {

// The HUD takes its messages and opens nothing.
class QuietHud : public Marovia::MainUIExecutor {
  SYS_TYPE(QuietHud, "Fuzz.QuietHud", Marovia::MainUIExecutor)
 public:
  void Invoke(int32_t, const sys::Args&) override {}
};

class CloudScope : public Vosk::LifetimeScope {
  SYS_TYPE(CloudScope, "Fuzz.CloudScope", Vosk::LifetimeScope)
 public:
  CloudScope() : LifetimeScope(nullptr) {}
  std::string Name() const override { return "CloudFuzz"; }

  std::shared_ptr<Vosk::StorageSystem> storage = std::make_shared<Vosk::StorageSystem>();
  std::shared_ptr<Marovia::MaroviaGlobalSettingsModel> settings = std::make_shared<Marovia::MaroviaGlobalSettingsModel>();
  std::shared_ptr<Marovia::MaroviaSaveModel> model = std::make_shared<Marovia::MaroviaSaveModel>();
  std::shared_ptr<Marovia::RemoteGameSavingManager> cloud = std::make_shared<Marovia::RemoteGameSavingManager>();

 protected:
  void Configure() override {
    Register(storage).As<Vosk::ISystem>();
    Register(settings).As<Vosk::IModel>();
    Register<Marovia::MainUIExecutor>(std::make_shared<QuietHud>()).As<Vosk::IExecutor>();
    Register(model).As<Vosk::IModel, Vosk::ITick>();
    Register(std::make_shared<Marovia::TrackManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<Marovia::StoreManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<Marovia::HalloweenModelManager>()).As<Vosk::IModel>();
    Register(std::make_shared<Marovia::ChristmasActivityManager>()).As<Vosk::IExecutor>();
    Register(std::make_shared<Marovia::InternalGameSavingManager>()).As<Vosk::IExecutor>();
    Register(cloud).As<Vosk::IExecutor>();
  }
};

// Two buildings (one with staff) and two passengers, stored as the game stores them.
void StoreShip(Marovia::MaroviaSaveModel& m) {
  auto& list = m.BuildingListSaveData->AllBuildingDic;
  for (int32_t i = 0; i < 2; ++i) {
    const auto type = i ? MaroviaCommon::BuildingType::Restaurant : MaroviaCommon::BuildingType::Cinema;
    const int32_t id = 101 + i;
    list[type].push_back(id);
    auto b = std::make_shared<Marovia::BuildingSaveData>();
    b->Id = id;
    b->Type = type;
    b->Level = 1 + i;
    m.SaveBuildingData(b, false);
    if (i) m.SaveBuildingEmployeeData(std::make_shared<Marovia::BuildingEmployeeSaveData>(id));
  }
  m.SaveBuildingListData();
  for (int32_t v = 1; v <= 2; ++v) {
    auto info = std::make_shared<Marovia::VisitorInfo>();
    info->Id = v;
    m.VisitorIdSaveData->AllIds.push_back(v);
    m.SaveVisitorInfo(info);
  }
  m.SaveVisitorIdData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ResetWorld();
  Stagio_Tools::Components::MainThreadDispatch::Initialize();
  auto scope = std::make_shared<CloudScope>();
  scope->Vosk();
  scope->settings->Init(Marovia::MaroviaGlobalSettingsModel::StartupLoad{});
  scope->model->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  StoreShip(*scope->model);
  Vosk::StorageSystem::FlushAllWrites();
  engine::PlayerPrefs::Save();
  const std::string before = fuzzsupport::Snapshot();

  const bool taken = scope->cloud->InternalGameSavedDataSyncToLocal(std::string(fuzzsupport::AsText(data, size)));
  Vosk::StorageSystem::FlushAllWrites();
  engine::PlayerPrefs::Save();
  if (taken) {
    fuzzsupport::Check(scope->cloud->InLogout, "a taken map left the game running");
    fuzzsupport::Check(Marovia::MaroviaManager::I().PauseOwner() == Marovia::RemoteGameSavingManager::DataSyncPauseId,
                       "a taken map did not pause the game");
    fuzzsupport::Check(scope->storage->StopSaving, "a taken map left saving on");
  } else {
    fuzzsupport::Check(!scope->cloud->InLogout, "a refused map logged out");
    fuzzsupport::Check(!Marovia::Utils::IsUserRestoreData(), "a refused map set the restore mark");
    fuzzsupport::Check(fuzzsupport::Snapshot() == before, "a refused map changed the data folder");
  }
  scope->Dispose();
  return 0;
}
