// The start-up load: one pass on the main thread that sets up the A/B assignment, the global
// settings, the save and the gateway, then queues everything the ship scene needs on the game
// scope's asset set and hands the queue to the resource system.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "framework/res/ResSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Formatter.h"
#include "seasonal/SeasonalManagers.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

namespace {

using TemplateRef = engine::Ref<engine::Template>;
using TemplateList = std::vector<TemplateRef>;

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
  LoadVisitor();
  LoadBuilding();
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

void AssetsManager::QueueCoreAtlases() {
  using Field = engine::Ref<engine::SpriteAtlas> AssetsManager::*;
  struct Core {
    const char* name;
    Field field;  // null: appended to AllSprite
  };
  static const Core cores[] = {
      {"FacilityIconAtlas", &AssetsManager::_facilityIconAtlas},
      {"MaroviaBodyUIAtlas", nullptr},
      {"CommonResAtlas", &AssetsManager::_commonResAtlas},
      {"VisitorPopHead", &AssetsManager::_visitorPopHeadAtlas},
      {"NewEventAtlas", &AssetsManager::NewEventAtlas},
      {"VisitorSherd", &AssetsManager::VisitorSherd},
      {"MergePropIconAtlas", &AssetsManager::MergePropIconAtlas},
      {"MissionUIAtlas", &AssetsManager::MissionUIAtlas},
  };
  engine::Ref<AssetsManager> alive(this);
  for (const Core& core : cores) {
    Field field = core.field;
    resSubSystem->LoadAssetAsync<engine::SpriteAtlas>(
        sys::Format(CoreAtlasPath, core.name), [this, alive, field](engine::Ref<engine::SpriteAtlas> atlas) {
          if (!alive) return;
          if (field) {
            this->*field = atlas;
          } else if (atlas) {
            AllSprite.push_back(atlas);
          }
        });
  }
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

void AssetsManager::QueueStartupTemplates() {
  engine::Ref<AssetsManager> alive(this);
  auto live = [alive] { return alive.Get() != nullptr; };

  // The intro film only for a player who has not seen it.
  const bool plotSeen = _saveModel && _saveModel->TutorialData && _saveModel->TutorialData->Plot;
  if (!plotSeen) {
    resSubSystem->LoadAssetAsync<engine::Template>(NightSceneFilmPath, [this, live](TemplateRef t) {
      if (live()) _plotPrefab = t;
    });
  }
  resSubSystem->LoadAssetsAsync<engine::Template>("SpecialScenery", [this, live](TemplateList list) {
    if (live()) OnSpecialSceneryLoaded(list);
  });
  resSubSystem->LoadUIPanel();
  resSubSystem->LoadAssetsAsync<engine::AudioClip>("CommonAudio", [live](std::vector<engine::Ref<engine::AudioClip>> list) {
    if (!live()) return;
    std::vector<engine::AudioClip*> clips;
    for (const auto& c : list) {
      if (c) clips.push_back(c.Get());
    }
    AudioManager::LoadClips(clips);
  });
  resSubSystem->LoadAssetsAsync<engine::Template>("ViewPrefabs", [this, live](TemplateList list) {
    if (live()) OnViewPrefabsLoaded(list);
  });
  resSubSystem->LoadAssetsAsync<engine::Template>("PersonPrefabs", [this, live](TemplateList list) {
    if (live()) OnPersonPrefabsLoaded(list);
  });
  // The ship and its body are what the scene is built from: without them the start stops.
  resSubSystem->LoadAssetAsync<engine::Template>(MaroviaShipPrefabPath, [this, live](TemplateRef t) {
    if (!live()) return;
    MaroviaShipPrefab = t;
    if (!t) NoteRequiredFailure(MaroviaShipPrefabPath);
  });
  resSubSystem->LoadAssetAsync<engine::Template>(MaroviaBodyPrefabPath, [this, live](TemplateRef t) {
    if (!live()) return;
    MaroviaBodyPrefab = t;
    if (!t) NoteRequiredFailure(MaroviaBodyPrefabPath);
  });
}

void AssetsManager::QueueCurrentSkin() {
  using mc::MaroviaSkinType;
  const auto& names = UICommon::MaroviaSkinPrefabNameDic();
  MaroviaSkinType curSkin = MaroviaSkinType::Original;
  if (_saveModel && _saveModel->MaroviaSkinSaveData) {
    auto& record = *_saveModel->MaroviaSkinSaveData;
    // A saved value without a template (Lock, UnLock) shows the original ship; not saved here.
    if (!names.ContainsKey(record.CurSkin)) record.CurSkin = MaroviaSkinType::Original;
    curSkin = record.CurSkin;
  }
  engine::Ref<AssetsManager> alive(this);
  resSubSystem->LoadAssetAsync<engine::Template>(
      sys::Format(SkinPrefabPath, names.At(curSkin)), [this, alive, curSkin](TemplateRef t) {
        if (alive && t) OnMaroviaSkinLoaded(curSkin, t);
      });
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
    return;
  }
  startupDone_ = true;
  LoadAssetsFinishInitSysData();
  if (action) action();
}

void AssetsManager::LoadAssetsFinishInitSysData() {
  if (_edPassCardModelManager) _edPassCardModelManager->InitData();
  if (_halloweenSysManager) _halloweenSysManager->InitModelData();
  if (_timePassCardSysManager) _timePassCardSysManager->InitPassCardSys();
}

}  // namespace Marovia
