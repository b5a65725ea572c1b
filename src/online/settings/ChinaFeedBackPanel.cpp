/*
 * Pauses the game while the feedback pop-up is open and switches its group picture and FAQ page on
 * and off. Show takes the pauses and binds the buttons, Close only asks the UI system to hide the
 * panel, and OnHide gives the pause back.
 */
#include "online/settings/ChinaFeedBackPanel.h"

#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UISystem.h"
#include "online/settings/QQGroupView.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {
// The pauses in Show and the resume in OnHide must name the same owner, hence one constant.
constexpr const char* FeedBackPanelOwner = "ChinaFeedBackPanel";
}  // namespace

ENGINE_TEMPLATE_COMPONENT(ChinaFeedBackPanel, "ChinaFeedBackPanel");

ChinaFeedBackPanel::~ChinaFeedBackPanel() = default;

void ChinaFeedBackPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("joinQQGroupBtn", joinQQGroupBtn);
  fields.Reference("feedbackProblemsBtn", feedbackProblemsBtn);
  fields.Reference("faqBtn", faqBtn);
  fields.Reference("qqGroupViewBtn", qqGroupViewBtn);
  fields.Reference("faqCloseBtn", faqCloseBtn);
  fields.Reference("downloadBtn", downloadBtn);
  fields.Reference("erweima", erweima);
  fields.Reference("faqView", faqView);
}

void ChinaFeedBackPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, FeedBackPanelOwner);
  PopupCamera::PauseGame(FeedBackPanelOwner);
  engine::Ref<ChinaFeedBackPanel> self(this);
  // Takes a plain function pointer, so the actions below cannot capture and receive the panel as
  // an argument; the Ref is tested on each click before the action runs.
  auto bind = [self](engine::Button* btn, void (*action)(ChinaFeedBackPanel&)) {
    Utils::OnClick(btn, [self, action] {
      if (ChinaFeedBackPanel* p = self.Get()) action(*p);
    });
  };
  // Utils::OnClick replaces whatever an earlier show bound.
  bind(closeBtn.Get(), [](ChinaFeedBackPanel& p) { p.Close(); });
  bind(joinQQGroupBtn.Get(), [](ChinaFeedBackPanel& p) {
    if (p.qqGroupViewBtn) p.qqGroupViewBtn->gameObject()->SetActive(true);
  });
  // The picture's view is itself a button, so a tap on it closes it again.
  bind(qqGroupViewBtn.Get(), [](ChinaFeedBackPanel& p) {
    if (p.qqGroupViewBtn) p.qqGroupViewBtn->gameObject()->SetActive(false);
  });
  bind(feedbackProblemsBtn.Get(), [](ChinaFeedBackPanel&) { Brisel::Pexo::Pexo::ShowFeedback(); });
  bind(faqBtn.Get(), [](ChinaFeedBackPanel& p) {
    if (p.faqView) p.faqView->SetActive(true);
  });
  bind(faqCloseBtn.Get(), [](ChinaFeedBackPanel& p) {
    if (p.faqView) p.faqView->SetActive(false);
  });
  bind(downloadBtn.Get(), [](ChinaFeedBackPanel& p) { p.currentTexture = QQGroupView::TextureOf(p.erweima.Get()); });
  // The panel object can be shown again, so subviews left open last time are closed before the
  // animation starts.
  if (qqGroupViewBtn) qqGroupViewBtn->gameObject()->SetActive(false);
  if (faqView) faqView->SetActive(false);
  ShowAnim(true, nullptr, true);
}

void ChinaFeedBackPanel::Invoke(int32_t msgID, const sys::Args& args) {
  (void)args;
  // The executor sends ChinaFeedBackPanelMsg::InvokeHidePanel while this compares with the class
  // constant; both are 0 and must stay equal.
  if (msgID == InvokeHidePanel) Close();
}

void ChinaFeedBackPanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, false, false);
}

// Resuming here instead of in Close also covers a hide that did not start from this panel.
void ChinaFeedBackPanel::OnHide() {
  PopupCamera::Resume(ThisScope, FeedBackPanelOwner);
  CommonPopUpPanel::OnHide();
}

}  // namespace Marovia
