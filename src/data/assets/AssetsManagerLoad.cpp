// The start-up load: one pass on the main thread that sets up the A/B assignment, the global
// settings, the save and the gateway, then queues everything the ship scene needs on the game
// scope's asset set and hands the queue to the resource system. The atlas and template queues are
// in AssetsManagerLoadQueue.cpp.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/module/CommonModuleManager.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "common/i18n/I18n.h"
#include "framework/loading/LoadingExecutor.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "runtime/core/StaticState.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/TimePassCardSysManager.h"

namespace Marovia {

namespace {

// Shared by every start-up load: a low-memory request drops what nothing uses.
struct LowMemoryHandler {
  void OnLowMemory() { engine::Resources::UnloadUnusedAssets(); }
};

void SubscribeLowMemory() {
  LowMemoryHandler& handler = sys::Singleton<LowMemoryHandler>::I();
  // Keyed, so that a second game scope does not add a second call.
  engine::Application::lowMemory().Set({&handler, "OnLowMemory"},
                                       [] { sys::Singleton<LowMemoryHandler>::I().OnLowMemory(); });
}

constexpr const char* kBuiltInTables[] = {"BuildingConfig", "BuildingOrderConfig", "VisitorConfig", "EmployeeUpgrade"};

}  // namespace

void AssetsManager::LoadAllAssets(std::function<void()> action) {
  Vosk::ILifeScope* scope = ThisScope();
  startupFailures_.clear();
  startupDone_ = false;
  startupLoadCount_ = 0;
  const size_t queuedBefore = resSubSystem ? resSubSystem->QueuedTaskCount() : 0;

  // 1-5: what the loads below decide on.
  ABTestManager::Init(scope);
  if (auto* settings = scope ? scope->Get<MaroviaGlobalSettingsModel>(false) : nullptr) {
    settings->Init(MaroviaGlobalSettingsModel::StartupLoad{});
    GlobalSettings = settings->Settings;
  }
  SubscribeLowMemory();
  if (_saveModel) _saveModel->Init(MaroviaSaveModel::StartupLoad{});
  if (auto* gateway = scope ? scope->Get<CommonModuleManager>(false) : nullptr) gateway->Init();

  if (!resSubSystem) {
    // Nothing can be queued: the start cannot go on.
    NoteRequiredFailure("the game scope's asset set (ResSubSystem)");
    FinishStartupLoad(action);
    return;
  }

  // 6-9: atlases and the general tables.
  QueueCoreAtlases();
  LoadPanelAtlas();
  LoadAsyncMainAtlas();
  LoadAllJson();
  // 10-12: people, buildings, the port.
  {
    config::UnreadableTables unreadable;
    LoadVisitor();
    LoadBuilding();
    for (const std::string& table : unreadable.Names()) {
      const std::string path = std::string(ResourcesConfigPath) + table;
      // A missing one is noted as missing below.
      if (engine::Resources::Load<engine::TextAsset>(path)) NoteRequiredFailure(path + " (unreadable)");
    }
  }
  LoadPortBuilding();
  for (const char* table : kBuiltInTables) {
    if (!engine::Resources::Load<engine::TextAsset>(std::string(ResourcesConfigPath) + table)) {
      NoteRequiredFailure(std::string(ResourcesConfigPath) + table);
    }
  }
  // 13-22: the film, the label groups, the ship and its body, the current skin.
  QueueStartupTemplates();
  QueueCurrentSkin();
  startupLoadCount_ = static_cast<int32_t>(resSubSystem->QueuedTaskCount() - queuedBefore);

  // 23-24: the end of the queue, then the resource system takes it.
  engine::Ref<AssetsManager> alive(this);
  resSubSystem->AddLoadedCall({this, "LoadAllAssets"}, [this, alive, action] {
    if (!alive) return;
    CheckRequiredLoads();
    FinishStartupLoad(action);
  });
  auto* resSystem = scope ? scope->Get<Vosk::ResSystem>(true) : nullptr;
  if (!resSystem) {
    NoteRequiredFailure("the resource system (ResSystem)");
    FinishStartupLoad(action);
    return;
  }
  resSubSystem->Loading();
}

void AssetsManager::LoadVisitor() {
  _visitorSkDataDic.Clear();
  _loadedRoleSkDatas.Clear();
  _employeeSkDataDic.Clear();
  LoadVisitorConfig();
  InitVisitorSkDatas();
  LoadEmployeeUpgradeConfig();
  if (!resSubSystem) return;
  engine::Ref<AssetsManager> alive(this);
  resSubSystem->LoadAssetsAsync<engine::SkeletonDataAsset>(
      "EmployeeSpine", [this, alive](std::vector<engine::Ref<engine::SkeletonDataAsset>> list) {
        if (alive) OnEmployeeSpineLoaded(list);
      });
}

void AssetsManager::LoadBuilding() {
  _allBuildingPrefabPair.Clear();
  _buildingPrefabNames.clear();
  _buildingPHHandleCounterDic.Clear();
  BuildingMergeAtlas.Clear();
  LoadBuildingConfig();
  LoadBuildingOrderConfig();
  InitBuildingPrefab();
}

void AssetsManager::NoteRequiredFailure(const std::string& name) {
  if (std::find(startupFailures_.begin(), startupFailures_.end(), name) == startupFailures_.end()) {
    startupFailures_.push_back(name);
  }
}

void AssetsManager::CheckRequiredLoads() {
  // A table whose load failed holds no reference in the store (its text never arrived).
  for (const std::string& name : GeneralTableNames()) {
    const std::string key = JsonFileKey(name);
    if (!engine::Addressables::IsLoaded(key)) NoteRequiredFailure(key);
  }
}

void AssetsManager::FinishStartupLoad(const std::function<void()>& action) {
  if (!startupFailures_.empty()) {
    std::string names;
    for (const std::string& n : startupFailures_) names += (names.empty() ? "" : ", ") + n;
    engine::Debug::LogError("[AssetsManager] the start-up load failed; the game does not start. Not loaded: " + names);
    StartupFailed.Invoke(startupFailures_);
    ShowStartupFailure();
    return;
  }
  startupDone_ = true;
  LoadAssetsFinishInitSysData();
  if (action) action();
}

void AssetsManager::ShowStartupFailure() {
  // The player sees the loading panel: the message goes there, in the player's language when the
  // language table has it.
  Vosk::ILifeScope* scope = ThisScope();
  auto* loading = scope ? scope->Get<Vosk::LoadingExecutor>(true) : nullptr;
  if (!loading || loading->IsDisposed()) return;
  std::string text = StagioSDK::I18n::Instance().GetTextOrNull(StartupFailedTextKey).value_or("");
  if (text.empty()) text = StartupFailedText;
  loading->ShowFailure(text);
}

void AssetsManager::LoadAssetsFinishInitSysData() {
  if (_edPassCardModelManager) _edPassCardModelManager->InitData();
  if (_halloweenSysManager) _halloweenSysManager->InitModelData();
  if (_timePassCardSysManager) _timePassCardSysManager->InitPassCardSys();
}

}  // namespace Marovia
