// The bodies of the whole-start fixture (SceneStartWorld.h).
#include "game/scene/SceneStartWorld.h"

#include <filesystem>

#include "common/time/TimeSystem.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Camera.h"
#include "framework/module/ModuleSystem.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UISystem.h"
#include "game/module/MaroviaModule.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

void SceneStartTest::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
}

void SceneStartTest::TearDown() {
  // The game is ended before the world it runs in. After a test that has already called Quit this
  // does nothing more.
  Quit();
  WorldTest::TearDown();
}

// Goes through the start in its fixed order: camera, scopes, module, asset load, then the scene.
// The return type has to stay void, because the ASSERT macros leave the method without a value.
void SceneStartTest::Launch() {
  // The first scene's camera.
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
  cameraObject->AddComponent<engine::Camera>();
  main = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [this](vosktest::RootScope& s) {
    s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    s.Register(std::make_shared<Vosk::ModuleSystem>()).As<Vosk::ISystem>();
    resSystem = std::make_shared<Vosk::ResSystem>();
    s.Register(resSystem).As<Vosk::ISystem>();
    s.Register(std::make_shared<Vosk::UISystem>()).As<Vosk::ISystem, Vosk::ITick, Vosk::IUpdate>();
    s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    s.Register(std::make_shared<MaroviaModule>()).As<Vosk::IExecutor>();
    // The module is added from the build callback because both services are fetched from the very
    // scope being built.
    s.RegisterBuildCallback([&s] {
      s.Get<Vosk::ModuleSystem>(false)->AddModule(Vosk::ModuleType::Marovia, s.GetShared<MaroviaModule>(false));
    });
  });
  main->Get<Vosk::ModuleSystem>(false)->Enter(Vosk::ModuleType::Marovia);
  // Neither game nor creator is owned here; both end with main, which is why Quit clears them.
  game = main->Get<MaroviaModule>(false)->lifetimeScope();
  ASSERT_NE(game, nullptr);
  creator = game->Get<SceneCreator>(false);
  // The load is finished when the progress reads exactly 2. The limit of 3000 frames, 60 s of game
  // time, turns a stalled load into a failed assertion instead of an endless loop.
  for (int i = 0; i < 3000 && resSystem->Process().Value() < 2.0f; ++i) engine::Engine::Step(0.02f);
  ASSERT_EQ(resSystem->Process().Value(), 2.0f);
  startTime = TimeSystem::GetLocalTime();
  // No frame is stepped before the count is checked, so the creator must have received its start
  // within this call.
  resSystem->UILoadFinish();
  ASSERT_EQ(creator->StartCount(), 1);
  // The scene is built over a few frames.
  for (int i = 0; i < 200 && !Built(); ++i) engine::Engine::Step(0.02f);
  ASSERT_TRUE(creator->Failure().empty()) << creator->Failure();
  ASSERT_TRUE(Built());
}

// A failure counts as built too, which ends the waiting loop at once and lets Launch report the
// reason. With a film playing, LoadReady is still false, hence the separate test for it.
bool SceneStartTest::Built() const { return Film() || MaroviaManager::I().LoadReady || !creator->Failure().empty(); }

void SceneStartTest::Quit() {
  if (main) main->Dispose();
  main.reset();
  game = nullptr;
  creator = nullptr;
}

void SceneStartTest::Restart() {
  Quit();
  // The path is copied before the reset and set again after it, so the new run finds the saves of
  // the old one.
  const std::string data = engine::Application::persistentDataPath();
  testsupport::ResetWorld();
  engine::Debug::SetEcho(false);
  engine::Application::SetPersistentDataPath(data);
  engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
  Launch();
}

void SceneStartTest::UseSave(const std::string& name) const {
  // The save is merged into the folder: files of the same name are replaced, others stay.
  std::filesystem::copy(Fixture("saves/" + name), engine::Application::persistentDataPath(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

NightSceneFilm* SceneStartTest::Film() {
  NightSceneFilm* found = nullptr;
  engine::Scene::ForEachComponent(true, [&](engine::Component* c) {
    // Each component visited overwrites found, with null if it is no film. Going on after a match
    // would therefore lose it.
    found = dynamic_cast<NightSceneFilm*>(c);
    return found == nullptr;  // stop at the first
  });
  return found;
}

void SceneStartTest::Seconds(float s, float frame) {
  // Adding 0.5 rounds to the nearest frame. A float quotient can land just under a whole number,
  // and cutting it off would lose a frame: 3.1 s at 0.02 s has to give 155, not 154.
  for (int i = 0; i < static_cast<int>(s / frame + 0.5f); ++i) engine::Engine::Step(frame);
}

// No camera gives -1, which no expected size can match.
float SceneStartTest::CameraSize() { return engine::Camera::main() ? engine::Camera::main()->orthographicSize : -1.0f; }

bool SceneStartTest::PlotSaved() const {
  // Reads the file and not the save model, so the flag counts only when it is on disk. A missing
  // file means not saved.
  auto text = engine::FileSystem::ReadAllText(engine::Application::persistentDataPath() + "/SaveData/TutorialDataPath.json");
  return text && text->find("\"Plot\":true") != std::string::npos;
}

// Valid only between Launch and Quit, as game is null otherwise.
bool SceneStartTest::MainPanelShown() const { return game->Get<MainUIExecutor>(false)->IsShown(); }

}  // namespace Marovia
