// The ship scene world's bodies, compiled once for the ship, deck and building tests.
#include "game/body/ShipSceneWorld.h"
#include "data/records/BuildingRecords.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/BuiltInTables.h"
#include "progression/missions/MissionManager.h"
#include "support/doubles/MissionManagerSpy.h"

#include <tuple>
#include <utility>

namespace shiptest {

// Builds the world in dependency order: the camera, the scope with its services, the save record
// and table rows, then the recording managers, and last the floor manager, which is handed the
// finished scope. Fixtures derived from this one call it first and then change levels or camera
// bounds on top of it.
void ShipSceneWorld::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
  auto* camObj = engine::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 0, -10});
  camera = camObj->AddComponent<engine::Camera>();
  // No archive host: the content-pack checks answer at once, without the network.
  Marovia::RemoteAssetPackModel::OverrideLists(nullptr, nullptr);
  // The callback also stores save, assets, jps and view in the fixture, so the lines below can
  // fill tables and records directly. These pointers share ownership with the scope: a test that
  // wants the services gone has to reset them as well as the scope.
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
    // The explicit type argument registers the spy under MissionManager, so code that resolves the
    // manager receives the spy.
    s.Register<Marovia::MissionManager>(std::make_shared<testsupport::MissionManagerSpy>()).As<Vosk::IExecutor>();
    jps = std::make_shared<Marovia::DeckJPSUtility>();
    s.Register(jps).As<Vosk::IUtility, Vosk::IUpdate>();
    view = std::make_shared<Marovia::SceneViewCtrl>();
    s.Register(view).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
  });
  save->Init(Marovia::MaroviaSaveModel::StartupLoad{});  // the records of a new game
  // Level 1 satisfies the row of floor 1 alone; floors -1, 2 and 3 ask for 3, 5 and 12, so tests
  // raise the level before using them.
  save->PropertySaveData->Lv = 1;
  // The bundled floor-unlock levels and areas; buildings: defaults 200000 (deck 1, saved
  // already), 103004 (deck 1), 103006 (deck 2), and 102001 (deck 1, not a default).
  for (auto [id, lv] : {std::pair{1, 1}, std::pair{-1, 3}, std::pair{2, 5}, std::pair{3, 12}})
    assets->General()._floorUnlockings.Set(id, Row(Marovia::FloorUnlocking{id, lv}));
  assets->General()._BuildingUnlockingInfos.Set(1, Row(Marovia::BuildingUnlockingInfo{1, 1, 2, "AreaName_1"}));
  assets->General()._BuildingUnlockingInfos.Set(2, Row(Marovia::BuildingUnlockingInfo{2, 2, 7, "AreaName_2"}));
  for (auto [id, floor, isDefault] : {std::tuple{200000, 1, true}, std::tuple{103004, 1, true},
                                      std::tuple{103006, 2, true}, std::tuple{102001, 1, false}}) {
    Marovia::BuildingConfig row;
    row.Id = id;
    row.Floor = floor;
    row.isDefault = isDefault;
    assets->BuiltIn().BuildingInfoDic.Set(id, Row(row));
  }
  auto record = std::make_shared<Marovia::BuildingSaveData>();
  record->Id = 200000;
  // The rows above leave BType at its default, so a default-built row gives the record the same
  // kind.
  record->Type = Marovia::BuildingConfig{}.BType;  // the kind of its row
  save->SaveBuildingData(record, false);

  sys::Singleton<Marovia::BuildingManager>::Replace(std::make_shared<RecordingBuildings>(log));
  sys::Singleton<Marovia::DeckFsmImpl>::Replace(std::make_shared<RecordingDecks>(log));
  sys::Singleton<Marovia::VisitorManager>::Replace(std::make_shared<RecordingVisitors>(log));
  Marovia::FloorManager::Init(scope.get());
}

void ShipSceneWorld::TearDown() {
  // A test may already have dropped the scope, hence the check. Disposal comes before the base
  // teardown, while the engine world still stands.
  if (scope) scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

// Loads the prefab synchronously and returns null if no object or no body component results. The
// scope is set here because Init, called later, runs on a body that already has it.
Marovia::MaroviaBodyCtrl* ShipSceneWorld::MakeBody() {
  auto handle = engine::Addressables::LoadAssetAsync<engine::Template>(Marovia::AssetsManager::MaroviaBodyPrefabPath);
  engine::Ref<engine::Template> t = handle.WaitForCompletion();
  engine::GameObject* obj = engine::Instantiate(t);
  auto* body = obj ? obj->GetComponent<Marovia::MaroviaBodyCtrl>() : nullptr;
  if (body) body->SetLifeScope(scope.get());
  return body;
}

Marovia::MaroviaBodyCtrl* ShipSceneWorld::InitBody() {
  Marovia::MaroviaBodyCtrl* body = MakeBody();
  // Deck roots are registered before Init, and the locked areas are added under the same ids after
  // it. Nothing is baked here; tests choose when to call Bake or BakeAll.
  for (auto& [id, floor] : body->GetFloorDic()) jps->AddRoot(id, floor.Get());
  auto task = body->Init();
  // Gives the task up to three frames, 0.06 seconds in total, and stops early once it completes. A
  // task still running after that fails the check below.
  for (int i = 0; i < 3 && !task.IsCompleted(); ++i) engine::Engine::Step(0.02f);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  for (auto& [id, floor] : body->GetFloorDic()) jps->AddLockAreas(id);
  return body;
}

}  // namespace shiptest
