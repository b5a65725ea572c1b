/*
 * Gives ship tests a small running game: SetUp builds the screen, camera and scope, MakeShip puts
 * a controller into that scope, and StepSeconds moves time forward. Storage, save model and camera
 * controller are real, while tutorial, events and the two packs are replaced by recorders that
 * tests read afterwards. Tests change the save model first and then act on the ship. A derived
 * fixture adds registrations through Extra, which runs during the build.
 */
#pragma once
// A game scope with the storage, the save model of a new game and the camera controller, a main
// camera on a 16:9 landscape screen, the tutorial and event managers, the two pack panels, and the
// ship controller on a bare object.
#include <memory>

#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "events/EventManager.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "support/WorldTest.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/EventManagerSpy.h"

namespace shiptest {

class ShipWorld : public testsupport::WorldTest {
 protected:
  // The order matters: the scope pointer is valid only after Build returns, so loading the save
  // and initialising FloorManager come last. The save is filled by hand through StartupLoad before
  // a ship is made.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::Screen::SetDevice(1920, 1080, 320.0f);
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0, 0, -10});
    camera = camObj->AddComponent<engine::Camera>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      save = std::make_shared<Marovia::MaroviaSaveModel>();
      s.Register(save).As<Vosk::IModel>();
      view = std::make_shared<Marovia::SceneViewCtrl>();
      s.Register(view).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
      // The explicit type registers the spy as the real manager, so a lookup of TutorialManager in
      // the scope yields the spy. The next three lines do the same for their types.
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<Marovia::EventManager>(events).As<Vosk::IExecutor>();
      s.Register<Marovia::ProgressGiftExecutor>(progressPack).As<Vosk::IExecutor>();
      s.Register<Marovia::FirstGiftExecutor>(firstPack).As<Vosk::IExecutor>();
      Extra(s);
    });
    save->Init(Marovia::MaroviaSaveModel::StartupLoad{});
    Marovia::FloorManager::Init(scope.get());
  }
  void TearDown() override {
    // The scope is disposed while the world still exists. The null check covers a SetUp that
    // stopped before the scope was built.
    if (scope) scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }

  // More registrations of a derived world, after the ones above.
  virtual void Extra(vosktest::RootScope&) {}

  // The ship starts away from the origin, so a test that finds it there knows it was moved. The
  // component belongs to its game object; destroy that object to remove the ship.
  Marovia::MaroviaShipCtrl* MakeShip() {
    auto* obj = engine::GameObject::Create("MaroviaShip");
    obj->transform()->SetPosition({10000, 0, 0});
    auto* ship = obj->AddComponent<Marovia::MaroviaShipCtrl>();
    ship->SetLifeScope(scope.get());
    ship->Init(nullptr);
    return ship;
  }
  // Steps whole frames until the time is reached, so the last one may overshoot slightly.
  static void StepSeconds(float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds; t += dt) engine::Engine::Step(dt);
  }

  engine::Camera* camera = nullptr;
  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<Marovia::MaroviaSaveModel> save;
  std::shared_ptr<Marovia::SceneViewCtrl> view;
  // The recorders exist before SetUp because the scope registration uses them.
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<testsupport::EventManagerSpy> events = std::make_shared<testsupport::EventManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::ProgressGiftExecutor>> progressPack = std::make_shared<testsupport::RecordingExecutor<Marovia::ProgressGiftExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::FirstGiftExecutor>> firstPack = std::make_shared<testsupport::RecordingExecutor<Marovia::FirstGiftExecutor>>();
};

}  // namespace shiptest
