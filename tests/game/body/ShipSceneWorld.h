#pragma once
// A game scope with what the ship body, its decks, the floor manager and deck path finding
// resolve (storage, save model, assets manager on the bundled store, path-finding settings, deck
// path finding, the camera controller, the mission manager, the content packs with remote
// content off unless a test turns it on), a main camera, small floor-unlock,
// area and building tables, and recording stand-ins of the managers the body drives.
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Camera.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "people/visitors/VisitorManager.h"
#include "progression/ProgressionManagers.h"
#include "support/WorldTest.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "voyage/ShipAndWharfManager.h"

namespace shiptest {

using CallLog = std::vector<std::string>;

inline std::string Num(float v) { return std::to_string(static_cast<int>(v * 1000.0f + 0.5f)); }

struct RecordingBuildings : Marovia::BuildingManager {
  explicit RecordingBuildings(CallLog& l) : log(&l) {}
  void Init(Marovia::MaroviaBodyCtrl* b, Vosk::ILifeScope* s, engine::Transform* t) override {
    log->push_back("Buildings.Init");
    BuildingManager::Init(b, s, t);
  }
  engine::Task<void> RecoverBuilding(engine::Transform*) override {
    log->push_back("Buildings.Recover");
    return engine::Task<void>::Completed();
  }
  engine::Task<void> RecoverSingleBuilding(const Marovia::BuildingConfig* row,
                                           std::shared_ptr<Marovia::BuildingSaveData>) override {
    log->push_back("Buildings.RecoverSingle " + std::to_string(row ? row->Id : -1));
    return engine::Task<void>::Completed();
  }
  engine::Task<bool> CreateBuilding(Marovia::BuildingUpgradeEntrance, MaroviaCommon::BuildingType, int32_t bId,
                                    bool isDefault) override {
    log->push_back("Buildings.Create " + std::to_string(bId) + (isDefault ? " default" : ""));
    return engine::Task<bool>::FromResult(true);
  }
  void OnUpdate(float dt) override { log->push_back("Buildings.Update " + Num(dt)); }
  CallLog* log;
};

struct RecordingDecks : Marovia::DeckFsmImpl {
  explicit RecordingDecks(CallLog& l) : log(&l) {}
  void Init(Vosk::ILifeScope*, Marovia::MaroviaBodyCtrl*) override { log->push_back("Decks.Init"); }
  void OnUpdate(float dt, float scaled) override { log->push_back("Decks.Update " + Num(dt) + " " + Num(scaled)); }
  CallLog* log;
};

struct RecordingVisitors : Marovia::VisitorManager {
  explicit RecordingVisitors(CallLog& l) : log(&l) {}
  void Init(Marovia::MaroviaBodyCtrl*, Vosk::ILifeScope*, engine::Transform*) override {
    log->push_back("Visitors.Init");
  }
  void OnUpdate(float dt) override { log->push_back("Visitors.Update " + Num(dt)); }
  CallLog* log;
};

struct RecordingShip : Marovia::MaroviaShipCtrl {
  void OnUpdate(float dt) override { log->push_back("Ship.Update " + Num(dt)); }
  CallLog* log = nullptr;
};

template <class T>
std::shared_ptr<const T> Row(T row) {
  return std::make_shared<const T>(std::move(row));
}

class ShipSceneWorld : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      packs = std::make_shared<Marovia::RemoteAssetPackMgr>();
      s.Register(packs).As<Vosk::IExecutor, Vosk::IUpdate>();
      s.Register(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
      save = std::make_shared<Marovia::MaroviaSaveModel>();
      s.Register(save).As<Vosk::IModel>();
      assets = std::make_shared<Marovia::AssetsManager>();
      s.Register(assets).As<Vosk::ISystem>();
      s.Register(std::make_shared<Marovia::MissionManager>()).As<Vosk::IExecutor>();
      jps = std::make_shared<Marovia::DeckJPSUtility>();
      s.Register(jps).As<Vosk::IUtility, Vosk::IUpdate>();
      view = std::make_shared<Marovia::SceneViewCtrl>();
      s.Register(view).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
    });
    save->Init(Marovia::MaroviaSaveModel::StartupLoad{});  // the records of a new game
    save->PropertySaveData->Lv = 1;
    // The bundled floor-unlock levels and areas; buildings: defaults 200000 (deck 1, saved
    // already), 103004 (deck 1), 103006 (deck 2), and 102001 (deck 1, not a default).
    for (auto [id, lv] : {std::pair{1, 1}, std::pair{-1, 3}, std::pair{2, 5}, std::pair{3, 12}})
      assets->_floorUnlockings.Set(id, Row(Marovia::FloorUnlocking{id, lv}));
    assets->_BuildingUnlockingInfos.Set(1, Row(Marovia::BuildingUnlockingInfo{1, 1, 2, "AreaName_1"}));
    assets->_BuildingUnlockingInfos.Set(2, Row(Marovia::BuildingUnlockingInfo{2, 2, 7, "AreaName_2"}));
    for (auto [id, floor, isDefault] : {std::tuple{200000, 1, true}, std::tuple{103004, 1, true},
                                        std::tuple{103006, 2, true}, std::tuple{102001, 1, false}}) {
      Marovia::BuildingConfig row;
      row.Id = id;
      row.Floor = floor;
      row.isDefault = isDefault;
      assets->BuildingInfoDic.Set(id, Row(row));
    }
    auto record = std::make_shared<Marovia::BuildingSaveData>();
    record->Id = 200000;
    save->SaveBuildingData(record, false);

    sys::Singleton<Marovia::BuildingManager>::Replace(std::make_shared<RecordingBuildings>(log));
    sys::Singleton<Marovia::DeckFsmImpl>::Replace(std::make_shared<RecordingDecks>(log));
    sys::Singleton<Marovia::VisitorManager>::Replace(std::make_shared<RecordingVisitors>(log));
    Marovia::FloorManager::Init(scope.get());
  }
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }

  // The bundled body, set in the test scope.
  Marovia::MaroviaBodyCtrl* MakeBody() {
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(Marovia::AssetsManager::MaroviaBodyPrefabPath);
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    engine::GameObject* obj = engine::Instantiate(t);
    auto* body = obj ? obj->GetComponent<Marovia::MaroviaBodyCtrl>() : nullptr;
    if (body) body->SetLifeScope(scope.get());
    return body;
  }
  // The body with its decks loaded and initialised, as the scene creator prepares it.
  Marovia::MaroviaBodyCtrl* InitBody() {
    Marovia::MaroviaBodyCtrl* body = MakeBody();
    for (auto& [id, floor] : body->GetFloorDic()) jps->AddRoot(id, floor.Get());
    auto task = body->Init();
    for (int i = 0; i < 3 && !task.IsCompleted(); ++i) engine::Engine::Step(0.02f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    for (auto& [id, floor] : body->GetFloorDic()) jps->AddLockAreas(id);
    return body;
  }

  CallLog log;
  engine::Camera* camera = nullptr;
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<Marovia::RemoteAssetPackMgr> packs;
  std::shared_ptr<Marovia::MaroviaSaveModel> save;
  std::shared_ptr<Marovia::AssetsManager> assets;
  std::shared_ptr<Marovia::DeckJPSUtility> jps;
  std::shared_ptr<Marovia::SceneViewCtrl> view;
};

}  // namespace shiptest
