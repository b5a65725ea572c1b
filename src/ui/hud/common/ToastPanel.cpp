/*
 * Lays out a message, plays it in and out as one sequence, and has the UI system hide the panel
 * when that sequence ends. Show measures before it animates, and OnHide stops the sequence if the
 * panel is closed early. The executor below also raises toasts itself, when the save model reports
 * that saving fails or works again.
 */
#include "ui/hud/common/ToastPanel.h"

#include <algorithm>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

ToastPanel::~ToastPanel() {
  if (_seq) _seq->Kill();
}

void ToastPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  engine::RectTransform* box = content.Get();
  engine::Text* text = toastText.Get();
  if (!box || !text) return;
  auto* textRect = dynamic_cast<engine::RectTransform*>(text->transform());
  // The text's left inset is taken off both sides: a box 600 wide with an inset of 40 leaves 520.
  _maxWidth = box->rect().width - 2.0f * (textRect ? textRect->offsetMin().x : 0.0f);
  transform()->SetAsLastSibling();
  text->SetText(args.empty() ? std::string() : sys::ArgAt<std::string>(args, 0));
  if (textRect) {
    // Width goes first, because the preferred height read next depends on the wrapping.
    textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _maxWidth);
    textRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->preferredHeight());
  }
  // A text 100 high gives 214, raised to the minimum of 236; one 150 high gives 264.
  box->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                 std::max(text->preferredHeight() + 2.0f * topPadding, contentMinHeight));
  // The previous run may have left the group faded out.
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
  // An earlier sequence would go on scaling the same target and hide the panel too soon for the
  // new text.
  if (_seq) _seq->Kill();
  engine::Transform* target = TweenTarget.Get() ? static_cast<engine::Transform*>(TweenTarget.Get()) : box;
  target->SetLocalScale({0.5f, 0.5f, 0.5f});
  engine::Ref<ToastPanel> self(this);
  _seq = engine::Tweens::Sequence();
  _seq->Append(engine::TweenScale(target, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _seq->AppendInterval(stayDua);
  _seq->Append(engine::TweenScale(target, 0.0f, 0.2f));
  // Joined to the shrink, so both start 1.3 s in; the fade takes 0.15 s of the shrink's 0.2 s.
  if (engine::CanvasGroup* group = canvasGroup.Get()) _seq->Join(engine::TweenFade(group, 0.0f, 0.15f));
  // The panel is looked up through a Ref, as it may be gone by the time the sequence ends.
  _seq->AppendCallback([self] {
    ToastPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

void ToastPanel::Invoke(int32_t msgID, const sys::Args& args) {
  // Replaces the words only; the box size and the running sequence stay as they are.
  if (msgID != SetText || args.empty()) return;
  if (engine::Text* text = toastText.Get()) text->SetText(sys::ArgAt<std::string>(args, 0));
}

void ToastPanel::OnHide() {
  // Stopped before the base class hides, so a panel closed early gets no late HidePanel call from
  // its old sequence.
  if (_seq) _seq->Kill();
  _seq.reset();
  UIPanel::OnHide();
}

void ToastPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("content", content);
  f.Reference("toastText", toastText);
  f.Reference("canvasGroup", canvasGroup);
}

ENGINE_TEMPLATE_COMPONENT(ToastPanel, "ToastPanel");

ToastUIExecutor::ToastUIExecutor() = default;
ToastUIExecutor::~ToastUIExecutor() = default;
const sys::TypeInfo& ToastUIExecutor::PanelType() const { return sys::TypeOf<ToastPanel>(); }

void ToastUIExecutor::OnInit() {
  UIExecutor::OnInit();
  // The save model is optional; without it the executor still shows toasts for its callers.
  save_ = Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (save_)
    save_->ListenSavingWorks({this, "SavingNotice"}, [this](bool works) {
      Show(sys::MakeArgs(HudText::Get(works ? "Save_des_resumed" : "Save_des_failing")));
    });
}

void ToastUIExecutor::Disposeable(bool disposing) {
  // Must use the same key as OnInit, because the listener captures this and may not outlive the
  // executor.
  if (save_) save_->RemoveSavingWorks({this, "SavingNotice"});
  save_ = nullptr;
  UIExecutor::Disposeable(disposing);
}

}  // namespace Marovia
