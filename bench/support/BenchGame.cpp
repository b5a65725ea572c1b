/*
 * Starts and removes the game scope that benchmarks run in, and makes the bodies and busy people
 * they need. GameWorld clears the static state, points the engine at an empty folder, starts a
 * GameScope and loads the save model; its destructor undoes this. The option hooks run at fixed
 * points between those steps, so their order is part of what callers rely on.
 */
#include "support/BenchGame.h"

#include <unistd.h>

#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageSystem.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/StrollPoint.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/Person.h"
#include "runtime/core/StaticState.h"

namespace Bench {

GameScope::GameScope(Extra extra) : LifetimeScope(nullptr), extra_(std::move(extra)) {}

GameScope::~GameScope() = default;

// The benchmark's own registrations come last, after settings, storage, assets and save.
void GameScope::Configure() {
  Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
  // Written as the game's storage is: on the writer thread.
  auto storage = std::make_shared<Vosk::StorageSystem>();
  Vosk::WriteInBackground(*storage);
  Register(storage).As<Vosk::ISystem>();
  Register(assets).As<Vosk::ISystem>();
  Register(save).As<Vosk::IModel, Vosk::ITick>();
  if (extra_) extra_(*this);
}

GameWorld::GameWorld(const std::string& name, GameWorldOptions options) {
  sys::StaticState::ResetAll();
  // The process id keeps benchmarks running at the same time out of each other's folders.
  dir = std::filesystem::temp_directory_path() / ("marovia-bench-" + name + "-" + std::to_string(::getpid()));
  std::error_code ec;
  // The error code keeps a failed removal from throwing; create_directories below does throw if
  // the folder can't be made.
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  engine::Application::SetPersistentDataPath(dir.string());
  engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
  if (options.beforeStart) options.beforeStart();
  scope = std::make_shared<GameScope>(std::move(options.registrations));
  scope->Vosk();
  if (options.beforeLoad) options.beforeLoad(*scope);
  scope->save->Init(Marovia::MaroviaSaveModel::StartupLoad{});
}

// The scope is disposed while the static state and the folder still exist. The reset drops this
// reference only, so other holders must let go by themselves.
GameWorld::~GameWorld() {
  scope->Dispose();
  scope.reset();
  sys::StaticState::ResetAll();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

Marovia::MaroviaBodyCtrl* MakeStrollBody(int32_t points) {
  auto* body = engine::GameObject::Create("Body")->AddComponent<Marovia::MaroviaBodyCtrl>();
  body->StrollPointsDic.Add(1, {});
  for (int32_t i = 0; i < points; ++i) {
    auto* p = engine::GameObject::Create("Stroll")->AddComponent<Marovia::StrollPoint>();
    // Twelve points run from x = 0 to x = 22.
    p->transform()->SetPosition({static_cast<float>(i * 2), 0, 0});
    body->StrollPointsDic[1].emplace_back(p);
  }
  return body;
}

namespace {

// A step that waits: a long delay with its progress reported every frame.
class WaitingState : public Marovia::FSMState {
 public:
  // Name has to match the "Wait" that KeepWaiting passes to Run.
  explicit WaitingState(Marovia::Person* p) : FSMState(engine::Ref<engine::GameObject>(p->gameObject())) { Name = "Wait"; }
  void OnEnter() override {
    PerformDelay(1.0e6f, [] {}, [this](float progress) { last = progress; });
  }
  float last = 0.0f;
};

}  // namespace

void KeepWaiting(Marovia::Person* p) {
  auto fsm = std::make_shared<Marovia::FSMSystem>();
  fsm->Add(std::make_shared<WaitingState>(p));
  fsm->Run("Wait");
  // Entered directly here, so the delay has been requested before the person receives the machine.
  fsm->CurState()->OnEnter();
  p->SetFSM(nullptr, std::move(fsm));
}

}  // namespace Bench
