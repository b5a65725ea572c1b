/*
 * Sets how an activity pop-up is instantiated and decides what the back key does to it; Escape
 * returns true even when the pop-up stays open.
 */
#include "activities/panels/ActivityPopUpExecutor.h"

#include "common/module/CommonModuleManager.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

ActivityPopUpExecutor::ActivityPopUpExecutor(bool isEntry) : _isEntry(isEntry) {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableAwait;
  addressableSyncPath = TemplatePath;
}

ActivityPopUpExecutor::~ActivityPopUpExecutor() = default;

bool ActivityPopUpExecutor::Escape() {
  if (!_isEntry) {
    Hide(true);
    return true;
  }
  auto* common = ThisScope() ? ThisScope()->Get<CommonModuleManager>(false) : nullptr;
  // Without a scope or module no tutorial can be detected, so the pop-up hides.
  if (!common || common->CurTutMode() == static_cast<MaroviaCommon::TutMode>(0)) Hide(true);
  return true;
}

}  // namespace Marovia
