/*
 * Leads from the flash panel into the game module. Initialized shows the flash panel with a close
 * action that ends in OnFlashClosed. From there the path goes straight to StartMarovia, or to the
 * loading panel, which calls StartMarovia itself when its download succeeds.
 */
#include "framework/startup/MainDispatcher.h"

#include <deque>
#include <functional>

#include "framework/loading/LoadingExecutor.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/startup/FlashScreenExecutor.h"
#include "framework/startup/GameManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"

namespace Marovia {

void MainDispatcher::Initialized() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  if (auto* flash = scope->Get<FlashScreenExecutor>(false)) {
    Vosk::ILifeScope* owner = scope;
    flash->Show(sys::MakeArgs(sys::Action<>([owner] {
      // Looks the dispatcher up in the scope when the panel closes, so the action does nothing if
      // the lookup finds none.
      if (auto* self = owner->Get<MainDispatcher>(false)) self->OnFlashClosed();
    })));
  }
  if (auto* loading = scope->Get<Vosk::LoadingExecutor>(false)) loading->Show();
}

void MainDispatcher::OnFlashClosed() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  auto* packs = scope->Get<RemoteAssetPackMgr>(true);
  // A scope without a pack manager counts as having nothing to download.
  if (!packs || !packs->IsOldUserNeedDownload()) {
    StartMarovia();
    return;
  }
  GameManager::AnnounceStep("content-pack download");
  if (auto* loading = scope->Get<Vosk::LoadingExecutor>(false)) loading->Show(sys::MakeArgs(true));
}

void MainDispatcher::StartMarovia() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  auto* res = scope->Get<Vosk::ResSystem>(false);
  if (!res) return;
  // Counts only the calls that got as far as the resource system; the early returns above leave it
  // unchanged.
  ++startCount_;
  Vosk::ILifeScope* owner = scope;
  std::deque<std::function<void()>> actions;
  // Handed over as an action and not run here, because the module may be entered only when the
  // catalogue is ready.
  actions.push_back([owner] {
    auto* modules = owner->Get<Vosk::ModuleSystem>(false);
    if (!modules) return;
    modules->Enter(Vosk::ModuleType::Marovia);
    GameManager::AnnounceStep("module 1 entered");
  });
  res->AddressableInit(std::move(actions));
}

MainDispatcher::~MainDispatcher() = default;

}  // namespace Marovia
