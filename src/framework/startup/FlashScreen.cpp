/*
 * Shows the opening panel until the launch flow reports its end, then posts GameInit, initialises
 * the SDK and closes after a delay. Show stores the closing action that CloseLater runs just
 * before hiding the panel.
 */
#include "framework/startup/FlashScreen.h"

#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Pexo.h"
#include "common/events/LNotificationCenter.h"
#include "engine/routine/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(FlashScreen, "FlashScreen");

void FlashScreen::ReadFields(const engine::ComponentFields& fields) {
  UIPanel::ReadFields(fields);
  fields.Reference("rightAgePop", rightAgePop);
}

void FlashScreen::Show(const sys::Args& args) {
  // Read before the base Show runs, since that call may change isShow.
  const bool first = !isShow;
  UIPanel::Show(args);
  if (sys::HasArg(args, 0)) _cb = sys::ArgAt<sys::Action<>>(args, 0);
  if (auto* age = rightAgePop.Get()) age->Init();
  if (first) GameManager::AnnounceStep("flash shown");
}

void FlashScreen::OnStart() {
  // The launch callback may arrive after this panel is destroyed; the Ref then reads as null and
  // the callback does nothing.
  engine::Ref<FlashScreen> self(this);
  Brisel::Pexo::Pexo::SetOnLaunchCompleteAction([self] {
    if (auto* flash = self.Get()) flash->OnLaunchFlowEnded();
  });
}

void FlashScreen::OnLaunchFlowEnded() {
  // A repeated callback stops here, so one panel posts GameInit and starts the closing delay only
  // once.
  if (_finishPexoInit) return;
  _finishPexoInit = true;
  GameManager::AnnounceStep("launch flow ended");
  LNotificationCenter::I().Post(LNotificationEventName::GameInit);
  Sdk::MaroviaSdk::Instance()->Init();
  StartCoroutine(CloseLater(engine::Ref<FlashScreen>(this)));
}

engine::Routine FlashScreen::CloseLater(engine::Ref<FlashScreen> self) {
  co_await engine::WaitForSeconds{CloseDelaySeconds};
  // The panel may have gone during the wait, so it is looked up again through the Ref.
  auto* flash = self.Get();
  if (!flash) co_return;
  // The action may hide or destroy this panel: take what is needed first.
  auto cb = flash->_cb;
  Vosk::UISystem* ui = flash->uiSystem;
  Vosk::UIExecutor* executor = flash->Executor;
  if (cb) cb();
  GameManager::AnnounceStep("flash closed");
  if (ui && executor) {
    ui->HidePanel(executor, true, true);
  } else if (executor) {
    executor->Hide(true, true);
  }
}

}  // namespace Marovia
