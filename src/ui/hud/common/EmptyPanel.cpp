/*
 * Freezes the popup camera in Show and frees it in OnHide under the same name, so each must be
 * matched by the other; the executor's link to its panel type is defined here too.
 */
#include "ui/hud/common/EmptyPanel.h"

#include "engine/templates/TemplateRegistry.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

EmptyPanel::~EmptyPanel() = default;

void EmptyPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, "EmptyPanel");
}

void EmptyPanel::OnHide() {
  PopupCamera::Pause(ThisScope, false, "EmptyPanel");
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(EmptyPanel, "EmptyPanel");

EmptyUIExecutor::~EmptyUIExecutor() = default;
const sys::TypeInfo& EmptyUIExecutor::PanelType() const { return sys::TypeOf<EmptyPanel>(); }

}  // namespace Marovia
