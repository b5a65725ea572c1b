/*
 * Starts the program and owns its two scopes. GameStart subscribes GameInit to its notification
 * and goes on to GameBegin, which checks the catalogue and builds "Prepare"; that scope later
 * hands "Main" over through KeepMain. The scopes, the one-time flag, the failure text and the step
 * event share one singleton. The plain queries test whether it exists first, so that asking does
 * not create it.
 */
#include "framework/startup/GameManager.h"

#include "common/ads/AdListenerManager.h"
#include "common/bridges/BriselUpdate.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Notifications.h"
#include "common/bridges/Pexo.h"
#include "common/events/LNotificationCenter.h"
#include "engine/app/Screen.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/core/Debug.h"
#include "framework/errors/ErrorForwarding.h"
#include "platform/android/Vibration.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

// Compared as string views because comparing the two pointers would compare addresses; the build
// stops as soon as the texts differ.
static_assert(std::string_view(GameManager::TWEEN_ERROR_CALLBACK) ==
              std::string_view(Vosk::ErrorForwarding::TWEEN_ERROR_CALLBACK));

namespace {

struct ManagerState {
  // Declared in build order, so that "Main" is dropped before "Prepare".
  std::shared_ptr<GamePrepareLifetimeScope> prepare;
  std::shared_ptr<GameLifetimeScope> main;
  bool isGameInit = false;
  std::string startFailure;
  sys::Event<const std::string&> steps;
  // Drops the scopes while steps and startFailure are still alive. Left to the reverse order of
  // declaration, the event would be destroyed before them.
  ~ManagerState() {
    main.reset();
    prepare.reset();
  }
};

ManagerState& State() { return sys::Singleton<ManagerState>::I(); }

}  // namespace

void GameManager::GameStart() {
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // Subscribed before GameBegin, so that the handler is in place before anything in the chain can
  // post the event.
  LNotificationCenter::I().Add(LNotificationEventName::GameInit,
                               std::function<void(const sys::Args&)>([](const sys::Args&) { GameInit(); }));
  GameBegin();
}

void GameManager::GameBegin() {
  // Every panel, table and template is found through the catalogue: without it the flash panel
  // would fail to show and the start would wait for ever.
  std::shared_ptr<engine::ResourceLocator> catalogue = engine::Addressables::Locator();
  if (!catalogue || catalogue->Keys().empty()) {
    FailStart("the asset catalogue is empty or unreadable");
    return;
  }
  auto prepare = std::make_shared<GamePrepareLifetimeScope>();
  // Stored before the build starts, so PrepareScope() already answers while the scope is being
  // built.
  KeepPrepare(prepare);
  prepare->Vosk();
  AnnounceStep("Prepare built");
}

void GameManager::GameInit() {
  auto& s = State();
  if (s.isGameInit) return;
  // Set before the calls below, so that a second "GameInit" posted while they run returns at the
  // test above.
  s.isGameInit = true;
  AnnounceStep("GameInit");
  Brisel::Sdk::BriselUpdate::Runtime::BriselUpdate::CheckAndShow();
  auto listener = AdListenerManager::I();
  Brisel::Pexo::Pexo::SetAdListener(listener);
  Sdk::MaroviaSdk::Instance()->SetAdListener(listener);
  Brisel::Notifications::Notifications::Instance()->RequestAuthorization([](bool) {});
  platform::Vibration::Init();
  Brisel::Pexo::Pexo::SetAutoCollectException(false);
  Vosk::ErrorForwarding::Install();
}

bool GameManager::IsGameInit() { return sys::Singleton<ManagerState>::Exists() && State().isGameInit; }

GamePrepareLifetimeScope* GameManager::PrepareScope() {
  return sys::Singleton<ManagerState>::Exists() ? State().prepare.get() : nullptr;
}

GameLifetimeScope* GameManager::MainScope() {
  return sys::Singleton<ManagerState>::Exists() ? State().main.get() : nullptr;
}

// Disposes both scopes before releasing either, because "Main" was given its parent as a raw
// pointer. A second call finds both pointers null and changes nothing; isGameInit and the step
// listeners stay as they are.
void GameManager::Shutdown() {
  if (!sys::Singleton<ManagerState>::Exists()) return;
  auto& s = State();
  if (s.main) s.main->Dispose();
  if (s.prepare) s.prepare->Dispose();
  s.main.reset();
  s.prepare.reset();
}

sys::Event<const std::string&>& GameManager::Steps() { return State().steps; }

void GameManager::AnnounceStep(const std::string& step) {
  // Without the state nobody can have subscribed, since Steps() creates it, so the text is simply
  // dropped.
  if (sys::Singleton<ManagerState>::Exists()) State().steps.Invoke(step);
}

const std::string& GameManager::StartFailure() {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string none;
  return sys::Singleton<ManagerState>::Exists() ? State().startFailure : none;
}

void GameManager::FailStart(const std::string& why) {
  // Stored before the announcement, so a listener to the step can already read StartFailure().
  State().startFailure = why;
  engine::Debug::LogError("[GameManager] the game cannot start: " + why);
  AnnounceStep("start FAILED: " + why);
}

void GameManager::KeepPrepare(std::shared_ptr<GamePrepareLifetimeScope> scope) { State().prepare = std::move(scope); }

void GameManager::KeepMain(std::shared_ptr<GameLifetimeScope> scope) { State().main = std::move(scope); }

}  // namespace Marovia
