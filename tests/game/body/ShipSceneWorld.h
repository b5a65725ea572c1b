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
#include "data/records/BuildingRecords.h"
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
  void SetUp() override;
  void TearDown() override;

  // The bundled body, set in the test scope.
  Marovia::MaroviaBodyCtrl* MakeBody();
  // The body with its decks loaded and initialised, as the scene creator prepares it.
  Marovia::MaroviaBodyCtrl* InitBody();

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
