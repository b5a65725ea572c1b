/*
 * Carries the activity module through its life, from the stored id to the disposed scope. The id
 * has to arrive through Invoke before Enter, since Exit reports the same field back.
 */
#include "activities/module/ActivityModule.h"

#include "activities/module/ActivityLifetimeScope.h"
#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/Args.h"

namespace Marovia {

void ActivityModule::OnInit() {
  ActivityId = MaroviaCommon::ActivityId::None;
  if (ThisScope()) _moduleSystem = ThisScope()->Get<Vosk::ModuleSystem>(true);
}

void ActivityModule::Invoke(int32_t msgID, const sys::Args& args) {
  if (msgID == ModuleConst::MSG_Activity_Set_Entry) ActivityId = sys::ArgAt<MaroviaCommon::ActivityId>(args, 0);
}

CommonModuleManager* ActivityModule::Common() {
  // Looked up on first use and then kept; without a scope the result stays null, which callers
  // test for.
  if (!_commonModuleManager && ThisScope()) _commonModuleManager = ThisScope()->Get<CommonModuleManager>(true);
  return _commonModuleManager;
}

void ActivityModule::Enter() {
  if (auto* common = Common()) common->PauseCamera(true, CameraLockId, true);
  if (!lifetimeScope_) {
    auto scope = std::make_shared<ActivityLifetimeScope>(ThisScope());
    // Stored before the build, so code running during Vosk() can already reach the scope through
    // lifetimeScope().
    lifetimeScope_ = scope;
    try {
      scope->Vosk();
    } catch (...) {
      // A failed build must not stay in the member, or the next Enter would take it for a finished
      // scope and skip building.
      lifetimeScope_.reset();
      if (!scope->IsDisposed()) scope->Dispose();
      throw;
    }
  }
  if (auto* common = Common()) common->ShowMainPanelContent(false);
}

void ActivityModule::Exit() {
  // The member is emptied before Dispose runs, so a nested call finds null and cannot dispose the
  // scope a second time.
  if (lifetimeScope_) std::exchange(lifetimeScope_, nullptr)->Dispose();
  if (auto* common = Common()) {
    common->PauseCamera(false, CameraLockId, false);
    common->ExitActivity(ActivityId);
  }
}

void ActivityModule::InvokeCore(int32_t msgID, const sys::Args& args) {
  if (_moduleSystem) _moduleSystem->Invoke(GameModuleId, msgID, args);
}

std::any ActivityModule::AskCore(int32_t msgID, const sys::Args& args) {
  return _moduleSystem ? _moduleSystem->InvokeReturn(GameModuleId, msgID, args) : std::any();
}

void ActivityModule::Disposeable(bool disposing) {
  if (!disposing) return;
  if (lifetimeScope_) std::exchange(lifetimeScope_, nullptr)->Dispose();
}

ActivityModule::~ActivityModule() = default;

}  // namespace Marovia
