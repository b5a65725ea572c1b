/*
 * Fills the notice and stops everything behind it: Show runs the base pop-up first, then takes the
 * camera and game holds, hides the other panels and wires the button. The executor at the end
 * gives the UI system the panel's type and how to instantiate it.
 */
#include "ui/hud/common/RestartPanel.h"

#include "engine/app/Application.h"
#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudLocalised.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/RestartPanelExecutor.h"

namespace Marovia {

RestartPanel::~RestartPanel() = default;

void RestartPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Both holds are taken over from other owners under this panel's name. This class does not
  // release them, since its button ends the application.
  PopupCamera::Pause(ThisScope, true, "RestartPanel", true);
  PopupCamera::PauseGame("RestartPanel", true);
  if (uiSystem) uiSystem->HideBesidesBottomAllPanel();
  Utils::OnClick(confirmBtn.Get(), [] { engine::Application::Quit(); });
  // Both arguments are localisation keys, and a missing one leaves its label's text as it was.
  if (engine::Text* title = titleText.Get(); title && sys::HasArg(args, 0)) title->SetText(Localised(sys::ArgAt<std::string>(args, 0)));
  if (engine::Text* des = desText.Get(); des && sys::HasArg(args, 1)) des->SetText(Localised(sys::ArgAt<std::string>(args, 1)));
}

void RestartPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("titleText", titleText);
  fields.Reference("desText", desText);
  fields.Reference("confirmBtn", confirmBtn);
}

ENGINE_TEMPLATE_COMPONENT(RestartPanel, "RestartPanel");

RestartPanelExecutor::RestartPanelExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
RestartPanelExecutor::~RestartPanelExecutor() = default;
const sys::TypeInfo& RestartPanelExecutor::PanelType() const { return sys::TypeOf<RestartPanel>(); }

}  // namespace Marovia
