/*
 * Names the panel type of the screen and turns the back key into the panel's HidePanel message.
 */
#include "activities/griddig/OpenGridActivityExecutor.h"

#include "activities/griddig/OpenGridActivityPanel.h"
#include "common/module/CommonModuleManager.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

OpenGridActivityExecutor::~OpenGridActivityExecutor() = default;

const sys::TypeInfo& OpenGridActivityExecutor::PanelType() const { return sys::TypeOf<OpenGridActivityPanel>(); }

bool OpenGridActivityExecutor::Escape() {
  auto* common = ThisScope() ? ThisScope()->Get<CommonModuleManager>(true) : nullptr;
  // A missing common module counts as no tutorial. The result is true even when a running tutorial
  // blocks leaving.
  if (!common || common->CurTutMode() == MaroviaCommon::TutMode{}) Invoke(OpenGridActivityPanel::HidePanel, {});
  return true;
}

}  // namespace Marovia
