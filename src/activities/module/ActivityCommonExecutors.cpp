/*
 * Gives the three executors their panel types and the two pop-ups one common back-key rule. Both
 * Escape overrides go through ActivityPopUpEscape, so a change there reaches both.
 */
#include "activities/module/ActivityCommonExecutors.h"

#include "activities/module/ActivityCommonPanels.h"
#include "activities/module/ActivityNotEnoughPanel.h"
#include "common/module/CommonModuleManager.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

bool ActivityPopUpEscape(Vosk::UIExecutor& executor) {
  // A missing scope or CommonModuleManager counts as no tutorial, so the pop-up can still be
  // closed. Otherwise only TutMode value 0 lets it hide.
  auto* common = executor.ThisScope() ? executor.ThisScope()->Get<CommonModuleManager>(true) : nullptr;
  if (!common || common->CurTutMode() == static_cast<MaroviaCommon::TutMode>(0)) executor.Hide();
  return true;
}

ActivityNotEnoughExecutor::~ActivityNotEnoughExecutor() = default;
const sys::TypeInfo& ActivityNotEnoughExecutor::PanelType() const { return sys::TypeOf<ActivityNotEnoughPanel>(); }
bool ActivityNotEnoughExecutor::Escape() { return ActivityPopUpEscape(*this); }

CloseActivityUIExecutor::~CloseActivityUIExecutor() = default;
const sys::TypeInfo& CloseActivityUIExecutor::PanelType() const { return sys::TypeOf<CloseActivityPanel>(); }
bool CloseActivityUIExecutor::Escape() { return ActivityPopUpEscape(*this); }

ActivityMainExecutor::~ActivityMainExecutor() = default;
const sys::TypeInfo& ActivityMainExecutor::PanelType() const { return sys::TypeOf<ActivityMainPanel>(); }

}  // namespace Marovia
