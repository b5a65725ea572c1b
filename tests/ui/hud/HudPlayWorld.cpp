/*
 * Starts the whole game from a copied fixture save and plays it in engine steps of 0.02 s, tapping
 * objects by name. A test may first patch a record with EditSave; Launch then fills in the rest of
 * the save, starts the game and steps until the HUD is up and loading is done. From there the game
 * scope is the shared state through which executors and the UI system are found. TearDown shuts
 * the game down before the world beneath it goes.
 */
#include "ui/hud/HudPlayWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Camera.h"
#include "engine/app/RuntimeInitialize.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/PendingPanelExecutor.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanel.h"

namespace hudplay {

void HudPlayTest::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
}

void HudPlayTest::TearDown() {
  // A test that never launched has no game to quit.
  if (started_) {
    engine::Engine::Quit();
    Marovia::GameManager::Shutdown();
  }
  // Dropped before the base tears the world down, so nothing can reach a dead scope through it.
  game = nullptr;
  WorldTest::TearDown();
}

namespace {

// Files already present are kept. This is what lets the edits of EditSave survive when Launch
// copies the same save again. A missing source folder throws.
void CopySave(const std::filesystem::path& from) {
  std::filesystem::copy(from, engine::Application::persistentDataPath(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

}  // namespace

// Must run before Launch, which reads the result. The first match alone is replaced, and a text
// that isn't found fails the test, so a changed fixture can't go unnoticed.
void HudPlayTest::EditSave(const std::string& save, const std::string& record, const std::string& from,
                           const std::string& to) {
  CopySave(Fixture("saves/" + save));
  const std::string path = engine::Application::persistentDataPath() + "/SaveData/" + record;
  std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
  ASSERT_TRUE(text) << path;
  const size_t at = text->find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text->replace(at, from.size(), to);
  ASSERT_TRUE(engine::FileSystem::WriteAllText(path, *text));
}

void HudPlayTest::Launch(const std::string& save) {
  CopySave(Fixture("saves/" + save));
  // As the engine starts the game: the before-scene hooks, the first scene's camera, the start.
  engine::RuntimeInitialize::RunBeforeSceneLoad();
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
  cameraObject->AddComponent<engine::Camera>();
  Marovia::GameManager::GameStart();
  // Set before anything can fail, so TearDown also shuts down a game that never finishes loading.
  started_ = true;
  Marovia::MainUIExecutor* hud = nullptr;
  // Gives up after 3000 steps, 60 seconds of game time. Scope and HUD are looked up again after
  // each step, since they come into being while the game loads.
  for (int i = 0; i < 3000 && !(hud && hud->IsShown() && Marovia::MaroviaManager::I().LoadReady); ++i) {
    engine::Engine::Step(0.02f);
    game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    hud = Get<Marovia::MainUIExecutor>();
  }
  ASSERT_TRUE(hud && hud->IsShown() && Marovia::MaroviaManager::I().LoadReady);
  // The launch pop-ups open one after another over the HUD.
  Seconds(1.0f);
  // One pass isn't enough, as closing one pop-up can make room for the next; ten rounds half a
  // second apart see them off.
  for (int round = 0; round < 10; ++round) {
    CloseAll();
    Seconds(0.5f);
  }
  Seconds(1.0f);
}

void HudPlayTest::Seconds(float s) {
  // Adding 0.5 rounds to the nearest step: 0.5 s is 25 steps even if the division gives 24.99.
  for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i) engine::Engine::Step(0.02f);
}

// Returns the name of what was really hit, empty for nothing. A caller that compares it with the
// name asked for finds out when something covers the button.
std::string HudPlayTest::Tap(const std::string& name) {
  engine::GameObject* hit = engine::UiTestDriver::Tap(name);
  const std::string landed = hit ? hit->name() : std::string();
  Seconds(0.5f);
  return landed;
}

// Waiting pop-ups are dropped before the open ones are hidden. Without a game scope or a UI system
// the second half is skipped.
void HudPlayTest::CloseAll() {
  Marovia::AutoPopLayerManger::I().Clear();
  if (auto* ui = game ? game->Get<Vosk::UISystem>(true) : nullptr) ui->HideBesidesBottomAllPanel();
}

// Meant for comparing before and after a tap. A pending executor counts its shows; any other gives
// 1 while shown and 0 otherwise, so it must be closed beforehand for a rise to be seen. Null gives
// -1.
int32_t HudPlayTest::Shows(const Vosk::UIExecutor* executor) {
  if (!executor) return -1;
  if (const auto* pending = dynamic_cast<const Vosk::PendingPanelExecutor*>(executor)) return pending->ShowCount();
  return executor->IsShown() ? 1 : 0;
}

// Null while there is no HUD executor, or when its panel is absent or of another type.
Marovia::MainPanel* HudPlayTest::Hud() const {
  auto* hud = Get<Marovia::MainUIExecutor>();
  return hud ? dynamic_cast<Marovia::MainPanel*>(hud->GetPanel()) : nullptr;
}

}  // namespace hudplay
