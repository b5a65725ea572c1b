/*
 * Names the panel this executor shows and turns the back key into a direct Hide, which leaves the
 * pause to the panel's OnHide.
 */
#include "events/panels/GuestPerformancePanelExecutor.h"

#include "events/panels/GuestPerformancePanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

GuestPerformancePanelExecutor::~GuestPerformancePanelExecutor() = default;
const sys::TypeInfo& GuestPerformancePanelExecutor::PanelType() const { return sys::TypeOf<GuestPerformancePanel>(); }

bool GuestPerformancePanelExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Hide(true);
  return true;
}

}  // namespace Marovia
