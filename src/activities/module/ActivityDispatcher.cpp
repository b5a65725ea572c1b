/*
 * Opens the entered activity: it has the assets loaded, then hides other panels and shows the
 * screen chosen by ActivityModule::ActivityId. Where no screen can be shown, LeaveStranded logs
 * the reason and asks for the module to be left, so the player is not stuck without a screen. Two
 * steps run later than the call that starts them, the loading callback and the posted exit, and
 * each checks first that its target still exists.
 */
#include "activities/module/ActivityDispatcher.h"

#include <memory>

#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/jigsaw/JigsawPuzzleUIExecutor.h"
#include "activities/leaderboard/LeaderboardUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityModule.h"
#include "engine/core/Engine.h"
#include "framework/log/VLog.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/PendingPanelExecutor.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

namespace {

constexpr int32_t ActivityDispatcherModuleId = 2;

}  // namespace

ActivityDispatcher::~ActivityDispatcher() = default;

void ActivityDispatcher::Initialized() {
  auto* assets = ThisScope() ? ThisScope()->Get<ActivityAssetsManager>(false) : nullptr;
  if (!assets) {
    LeaveStranded("no asset loader in the activity scope");
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  assets->LoadAllAssets([this, alive] {
    // Loading can outlast this object; Disposeable drops alive_, and the callback then does
    // nothing.
    if (alive.lock()) OnAssetsLoaded();
  });
}

// Null covers three cases: no scope, no ActivityModule, or an id without a screen. OnAssetsLoaded
// treats them alike.
Vosk::UIExecutor* ActivityDispatcher::GamePanel() const {
  auto* module = ThisScope() ? ThisScope()->Get<ActivityModule>(true) : nullptr;
  if (!module) return nullptr;
  Vosk::ILifeScope* s = ThisScope();
  switch (module->ActivityId) {
    case MaroviaCommon::ActivityId::GridBasedGame: return s->Get<OpenGridActivityExecutor>(false);
    case MaroviaCommon::ActivityId::PuzzleMatch: return s->Get<PuzzleMatchUIExecutor>(false);
    case MaroviaCommon::ActivityId::Leaderboard: return s->Get<LeaderboardUIExecutor>(false);
    case MaroviaCommon::ActivityId::JigsawPuzzle: return s->Get<JigsawPuzzleUIExecutor>(false);
    default: return nullptr;
  }
}

void ActivityDispatcher::OnAssetsLoaded() {
  // Done before the screen is looked up, so the other panels are hidden even when the activity
  // turns out to have none.
  if (auto* ui = ThisScope() ? ThisScope()->Get<Vosk::UISystem>(true) : nullptr) ui->HideBesidesBottomAllPanel();
  Vosk::UIExecutor* panel = GamePanel();
  if (!panel) {
    LeaveStranded("the entered activity has no game panel");
    return;
  }
  // A game without its screen yet opens nothing.
  if (dynamic_cast<Vosk::PendingPanelExecutor*>(panel)) {
    LeaveStranded("the entered activity's screen is not available");
    return;
  }
  try {
    panel->Show({});
  } catch (const std::exception& e) {
    // An exception from Show is only logged here; the IsShown check that follows decides whether
    // to leave.
    Vosk::VLog::Error(std::string("活动面板无法打开: ") + e.what());
  }
  // Testing the outcome catches both a Show that threw and one that returned without showing
  // anything.
  if (!panel->IsShown()) LeaveStranded("the entered activity's screen could not be shown");
}

void ActivityDispatcher::Disposeable(bool disposing) {
  if (disposing) alive_.reset();
}

void ActivityDispatcher::LeaveStranded(const char* why) {
  auto* module = ThisScope() ? ThisScope()->Get<ActivityModule>(true) : nullptr;
  Vosk::VLog::Warning(std::string("[ActivityDispatcher] ") + why + " (activity " +
                      (module ? sys::EnumToString(module->ActivityId) : std::string("?")) +
                      "); leaving the activity module");
  // Without the module system the warning above is all that happens.
  std::shared_ptr<Vosk::ModuleSystem> modules = ThisScope() ? ThisScope()->GetShared<Vosk::ModuleSystem>(true) : nullptr;
  if (!modules) return;
  std::weak_ptr<Vosk::ModuleSystem> weak = modules;
  // Kept only to be compared in the posted task, where it is not dereferenced and so may point to
  // a scope that is gone.
  Vosk::LifetimeScope* scope = module ? module->lifetimeScope() : nullptr;
  std::weak_ptr<ActivityModule> weakModule =
      ThisScope() ? ThisScope()->GetShared<ActivityModule>(true) : std::shared_ptr<ActivityModule>();
  // Not from inside the scope's build or loading callback: the scope is disposed by the exit.
  engine::Engine::Post([weak, weakModule, scope] {
    auto m = weak.lock();
    auto a = weakModule.lock();
    // The exit counts only for the visit that asked for it. If the module was left and entered
    // again before this task runs, lifetimeScope() differs from the remembered scope, and without
    // the check the new visit would be closed.
    if (!m || !a || a->lifetimeScope() != scope || !scope) return;
    m->Exit(ActivityDispatcherModuleId);
  });
}

}  // namespace Marovia
