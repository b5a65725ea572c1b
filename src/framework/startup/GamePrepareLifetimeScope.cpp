/*
 * Registers the device ranking and, once built, starts a coroutine that caps the resolution and
 * then builds "Main". Between frames the coroutine holds its scope only weakly, so after each wait
 * it locks the pointer again and stops if the scope is gone or being disposed.
 */
#include "framework/startup/GamePrepareLifetimeScope.h"

#include "engine/routine/Waits.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/performance/Performance.h"
#include "framework/startup/GameManager.h"

namespace Marovia {

void GamePrepareLifetimeScope::Configure() {
  Register(std::make_shared<Vosk::Performance>()).As<Vosk::IUtility>();
  RegisterBuildCallback([this] {
    if (auto* mono = Mono()) mono->StartCoroutine(PrepareMain(weak_from_this()));
  });
}

engine::Routine GamePrepareLifetimeScope::PrepareMain(std::weak_ptr<Vosk::LifeScope> self) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  auto scope = self.lock();
  if (!scope || scope->IsDisposing()) co_return;
  if (auto* performance = scope->Get<Vosk::Performance>(false)) performance->SetResolution();
  // Let go before waiting, as a shared pointer held here would keep the scope alive across the
  // next two frames.
  scope.reset();
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  scope = self.lock();
  if (!scope || scope->IsDisposing()) co_return;
  auto main = std::make_shared<GameLifetimeScope>(scope.get());
  GameManager::KeepMain(main);
  main->Vosk();
  GameManager::AnnounceStep("Main built");
}

}  // namespace Marovia
