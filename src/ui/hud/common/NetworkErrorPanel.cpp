/*
 * Offers a retry for a failed request and keeps the caller's action until a button is tapped. Show
 * stores the action and binds the buttons; OnRetry consumes the action and then closes, while the
 * other two buttons go straight to Close. The executor below names the panel type and handles the
 * back key.
 */
#include "ui/hud/common/NetworkErrorPanel.h"

#include "common/utils/Utils.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"
#include "runtime/core/BoxRead.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/NetworkErrorUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

NetworkErrorPanel::~NetworkErrorPanel() = default;

void NetworkErrorPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _retry = nullptr;
  // Without a first argument the action stays empty, and retry then merely closes the pop-up.
  _retry = sys::ArgOr<std::function<void()>>(args, 0, nullptr);
  engine::Ref<NetworkErrorPanel> self(this);
  Utils::OnClick(retryBtn.Get(), [self] {
    if (NetworkErrorPanel* p = self.Get()) p->OnRetry();
  });
  for (engine::Button* button : {cancelBtn.Get(), closeBtn.Get()}) {
    Utils::OnClick(button, [self] {
      if (NetworkErrorPanel* p = self.Get()) p->Close();
    });
  }
}

void NetworkErrorPanel::OnRetry() {
  // Taken first: the retry may show this pop-up again with a new action.
  std::function<void()> retry = std::move(_retry);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly. A second tap
  // then finds no action, and each stored action runs at most once.
  _retry = nullptr;
  if (retry) retry();
  Close();
}

void NetworkErrorPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void NetworkErrorPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("retryBtn", retryBtn);
  fields.Reference("cancelBtn", cancelBtn);
  fields.Reference("closeBtn", closeBtn);
}

ENGINE_TEMPLATE_COMPONENT(NetworkErrorPanel, "NetworkErrorPanel");

NetworkErrorUIExecutor::NetworkErrorUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NetworkErrorUIExecutor::~NetworkErrorUIExecutor() = default;
const sys::TypeInfo& NetworkErrorUIExecutor::PanelType() const { return sys::TypeOf<NetworkErrorPanel>(); }

bool NetworkErrorUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
