/*
 * Handles the closing side of the recruiting panel, its stored fields and the executor that opens
 * it. A close request arrives as a message through Invoke, which either folds away the explanation
 * card or starts HidePanel; that plays the hide animation and then gives the panel to the UI
 * system through HideSelf. OnHide then undoes what the open panel holds: pooled cards, pauses, the
 * single-touch setting, tweens and the advert listener. References to the panel inside callbacks
 * are weak and are looked up again, since the panel may be gone when an animation ends.
 */
#include "ui/voyage/AssuresPanel.h"
#include "framework/scope/Send.h"
#include "runtime/json/JsonConvert.h"
#include "ui/voyage/AssuresPanelMsg.h"
#include "ui/voyage/AssuresPanelParts.h"

#include <algorithm>
#include <utility>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/templates/ComponentFields.h"
#include "runtime/core/TypeName.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

namespace {

// Gives false both for a missing field and for one that cannot be parsed, but warns only about the
// second. The callers below ignore the result, because they start from a linear curve.
bool ReadCurve(const engine::ComponentFields& fields, const std::string& name, engine::AnimationCurve& curve) {
  const sys::Json* raw = fields.Raw(name);
  if (!raw) return false;
  std::string error;
  if (engine::AnimationCurve::TryFromJson(*raw, curve, &error)) return true;
  fields.Warn(name, error);
  return false;
}

}  // namespace

// Both curves start as a straight line from 0 to 1, so the tweens have a usable easing even before
// any stored data is read.
AssuresPanel::AssuresPanel()
    : showCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      scrollViewCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

AssuresPanel::~AssuresPanel() = default;

// A missing save or missing tutorial record counts as not done. The draw buttons then follow the
// tutorial path, where the advert re-draw neither plays a video nor costs anything.
bool AssuresPanel::RecruitTutorialDone() const {
  auto* save = Service<MaroviaSaveModel>();
  return save && save->TutorialData && save->TutorialData->Recruit;
}

void AssuresPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  const auto msg = static_cast<AssuresPanelMsg>(msgID);
  // The tutorial flag blocks closing altogether, so a guided player cannot leave halfway.
  if (msg != AssuresPanelMsg::InvokeHidePanel || isTutorial) return;
  // One request closes one layer: an open explanation card takes the first request, and the panel
  // itself needs a second.
  if (AssuresDesItem* des = _assuresDesItem.Get(); des && des->gameObject()->activeSelf()) {
    des->gameObject()->SetActive(false);
    return;
  }
  AssuresContent* overlay = _assuresContent.Get();
  // While the draw overlay is up the request is dropped, not queued, so a running draw cannot lose
  // the panel beneath it.
  if (overlay && overlay->gameObject()->activeSelf()) return;
  HidePanel();
}

void AssuresPanel::HidePanel() {
  Send(Service<MainUIExecutor>(), MainPanelMsg::SailingBtnHandTip, true);
  // The mask stays up for the length of the hide animation to keep further taps off the buttons,
  // and is taken down in the callback because this way of closing keeps the panel object for
  // reuse.
  SetActive(AssuresPanelMask.Get(), true);
  engine::Ref<AssuresPanel> self(this);
  ShowAnim(false, [self] {
    AssuresPanel* p = self.Get();
    if (!p) return;
    SetActive(p->AssuresPanelMask.Get(), false);
    PopupCamera::Pause(p->ThisScope, false, p->gameObject()->name(), false);
    p->HideSelf(false, false);
  });
}

// The two flags go to the UI system unchanged. HidePanel passes false for both, while a started
// voyage passes true for both and so has the panel destroyed.
void AssuresPanel::HideSelf(bool destroy, bool hard) {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, destroy, hard);
    return;
  }
  // A panel shown without the UI system hides in place.
  Hide(true);
  // Destruction comes after hiding, so the object still exists while the hide runs.
  if (destroy) engine::Component::Destroy(gameObject());
}

void AssuresPanel::OnHide() {
  // Cards go back to their pools first, while the panel and its lists are still whole.
  SetObjPool();
  PopupCamera::Pause(ThisScope, false, gameObject()->name(), true);
  MaroviaManager::I().ForceResume();
  engine::Input::SetMultiTouchEnabled(true);
  KillSeqs();
  // The listener is identified by this panel and a fixed name. The same pair must be used where it
  // is registered, or the advert manager would go on calling a hidden panel.
  if (auto* ads = Service<ADManager>()) ads->RemoveIncentiveListener({this, "AssuresPanel.UpdateBtn"});
  UIPanel::OnHide();
}

void AssuresPanel::KillSeqs() {
  // The loop goes over the addresses of the members, so the reset clears the members themselves
  // and not copies. Null entries are skipped, which lets OnHide and OnDestroy both call this in
  // turn.
  for (auto* seq : {&_showSeq, &_btnSeq, &_gasSeq}) {
    if (*seq) (*seq)->Kill();
    seq->reset();
  }
}

void AssuresPanel::OnDestroy() {
  // A panel can be destroyed without a hide before it, so the tweens are ended here as well.
  KillSeqs();
  UIPanel::OnDestroy();
}

// The card is activated, then the parts are bound, then it is filled. The tutorial step in
// SetBeContentBtn keeps the same order but passes a recruit and the confirm button.
void AssuresPanel::ShowDesView() {
  if (AssuresDesItem* des = _assuresDesItem.Get()) {
    des->gameObject()->SetActive(true);
    BindParts();
    des->Init(nullptr, nullptr, false);
  }
}

ENGINE_COMPONENT_FIELDS(AssuresPanel, "AssuresPanel", [](engine::FieldList<AssuresPanel>& f) {
  // The fields of the base panel are declared first, so the panel keeps the links it inherits.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("NoAssuresBtn", &AssuresPanel::NoAssuresBtn);
  f.Link("DiamondAssuresBtn", &AssuresPanel::DiamondAssuresBtn);
  f.Link("AdAssuresBtn", &AssuresPanel::AdAssuresBtn);
  f.Link("ConfirmBtn", &AssuresPanel::ConfirmBtn);
  f.Link("startSailingBtn", &AssuresPanel::startSailingBtn);
  f.Link("closeBtn", &AssuresPanel::closeBtn);
  f.Link("desBtn", &AssuresPanel::desBtn);
  f.Link("bgImg", &AssuresPanel::bgImg);
  f.Link("adAssuresBtnImage", &AssuresPanel::adAssuresBtnImage);
  f.Link("diamondAssuresBtnImage", &AssuresPanel::diamondAssuresBtnImage);
  f.Link("NoEarningsTipImage", &AssuresPanel::NoEarningsTipImage);
  f.Link("peopleNumText", &AssuresPanel::peopleNumText);
  f.Link("gasText", &AssuresPanel::gasText);
  f.Link("gasAnimaText", &AssuresPanel::gasAnimaText);
  f.Link("NoEarningsTipText", &AssuresPanel::NoEarningsTipText);
  f.Link("AdAssuresBtnText", &AssuresPanel::AdAssuresBtnText);
  f.Link("diamondText", &AssuresPanel::diamondText);
  f.Parsed("showCurve", &AssuresPanel::showCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    // A fresh linear curve is the fallback, so a missing field yields the same easing as the
    // constructor.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    ReadCurve(fields, name, curve);
    return curve;
  });
  f.Parsed("scrollViewCurve", &AssuresPanel::scrollViewCurve, [](const engine::ComponentFields& fields, const std::string& name) {
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    ReadCurve(fields, name, curve);
    return curve;
  });
  f.Value("showAnimDua", &AssuresPanel::showAnimDua);
  f.Link("NoAssuresBtnObj", &AssuresPanel::NoAssuresBtnObj);
  f.Link("NoContent", &AssuresPanel::NoContent);
  f.Link("ItemContent", &AssuresPanel::ItemContent);
  f.Link("NoEarningsTip", &AssuresPanel::NoEarningsTip);
  f.Link("newItemContent", &AssuresPanel::newItemContent);
  f.Link("passItemContent", &AssuresPanel::passItemContent);
  f.Link("passItemContentObj", &AssuresPanel::passItemContentObj);
  f.Link("ScrollViewContent", &AssuresPanel::ScrollViewContent);
  f.Link("BeContent", &AssuresPanel::BeContent);
  f.Link("AssuresPanelMask", &AssuresPanel::AssuresPanelMask);
  f.Link("ADIcon", &AssuresPanel::ADIcon);
  f.Link("AdAssuresBtnAD", &AssuresPanel::AdAssuresBtnAD);
  f.Link("oilAndStaCon", &AssuresPanel::oilAndStaCon);
  f.Link("fuelOilBtn", &AssuresPanel::fuelOilBtn);
  // Here the key and the member differ in their first letter: the stored name is spelled like the
  // class, the member is not. Both spellings have to stay.
  f.Link("AssuresItem", &AssuresPanel::assuresItem);
  f.Link("AdAssuresBtnShiny", &AssuresPanel::AdAssuresBtnShiny);
  f.Link("beContentGroup", &AssuresPanel::beContentGroup);
  f.Link("itemContentGroup", &AssuresPanel::itemContentGroup);
  f.Link("passItemContentGroup", &AssuresPanel::passItemContentGroup);
  f.Link("rewardRoleView", &AssuresPanel::rewardRoleView);
  f.Link("_assuresContent", &AssuresPanel::_assuresContent);
  f.Link("_assuresDesItem", &AssuresPanel::_assuresDesItem);
});

AssuresUIExecutor::~AssuresUIExecutor() = default;
const sys::TypeInfo& AssuresUIExecutor::PanelType() const { return sys::TypeOf<AssuresPanel>(); }

// The key goes through the same message as other close requests, so the rules in Invoke apply to
// it too. The answer is true even when a running guide means that no message is sent.
bool AssuresUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, AssuresPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
