/*
 * Sizes the compensation pop-up to its message, pays on confirm and holds a camera pause while it
 * is open. Show reads the amount from the user's profile, lays the parts out from the text's
 * height and starts the opening tween. ConfirmClick pays, sends the diamonds flying to the main
 * panel's icon and then hides the panel. OnHide stops the tween and gives the pause back. The
 * executor's constructor and panel type are defined here too.
 */
#include "store/shop/RegainDiamondPanel.h"

#include <algorithm>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/skin/MaroviaSkinManager.h"
#include "runtime/core/BoxRead.h"
#include "runtime/text/Formatter.h"
#include "store/shop/RegainDiamondExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/PopupCamera.h"
#include "common/module/ModuleMessageTypes.h"
#include "data/records/CollectionRecords.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Looks a service up in the scope; null when there is no scope, so callers test the result before
// using it.
template <class T>
T* RegainService(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

}  // namespace

RegainDiamondPanel::~RegainDiamondPanel() = default;

ENGINE_COMPONENT_FIELDS(RegainDiamondPanel, "RegainDiamondPanel", [](engine::FieldList<RegainDiamondPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("confirmBtn", &RegainDiamondPanel::confirmBtn);
  f.Link("tip", &RegainDiamondPanel::tip);
  f.Link("diamondText", &RegainDiamondPanel::diamondText);
  f.Link("content", &RegainDiamondPanel::content);
  f.Link("bgCon", &RegainDiamondPanel::bgCon);
  f.Link("diamondView", &RegainDiamondPanel::diamondView);
});

void RegainDiamondPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // A panel shown again may pay again; ConfirmClick sets the flag for the rest of this showing.
  paid_ = false;
  engine::Ref<RegainDiamondPanel> self(this);
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (RegainDiamondPanel* p = self.Get()) p->ConfirmClick();
  });
  transform()->SetAsLastSibling();
  PopupCamera::Pause(ThisScope, true, PanelName);
  paused_ = true;
  auto* user = RegainService<UserManager>(ThisScope);
  // Zero without a user or its data; the pop-up still opens and shows +0.
  const int32_t amount = user && user->UserData ? user->UserData->GiveDiamond : 0;
  const std::string a = sys::Format("<color=#45A400>{0}</color>", amount);
  const std::string b = sys::Format("<sprite={0}>", 2);
  float h = 0.0f;
  if (engine::Text* t = tip.Get()) {
    // The text goes in before its preferred height is read, since that height depends on the text.
    t->SetText(StagioSDK::I18n::Instance().GetFormattedText("Main_version_compensate", sys::MakeArgs(a, b)));
    h = std::min(MaxTipHeight, t->preferredHeight());
    Utils::SetHeightWithCurrentAnchors(static_cast<engine::RectTransform*>(t->transform()), h);
  }
  // The frames grow with the message: a height of 120 gives 721 and 628; a text wanting 420 is
  // held at 300 and gives 901 and 808.
  Utils::SetHeightWithCurrentAnchors(content.Get(), h + 601.0f);
  Utils::SetHeightWithCurrentAnchors(bgCon.Get(), h + 508.0f);
  if (engine::Text* t = diamondText.Get()) t->SetText("+" + std::to_string(amount));
  if (engine::RectTransform* view = diamondView.Get()) {
    const float tipY = tip ? static_cast<engine::RectTransform*>(tip->transform())->anchoredPosition().y : 0.0f;
    // The diamond row hangs 25 below the message's lower end, so a height of 120 puts it 145 under
    // the message's anchored y.
    view->SetAnchoredPosition({view->anchoredPosition().x, tipY - h - 25.0f});
  }
  // A tween left from an earlier showing would fight the new one over the same scale.
  if (seq) seq->Kill();
  if (engine::RectTransform* target = TweenTarget.Get()) {
    target->SetLocalScale({0.5f, 0.5f, 0.5f});
    seq = engine::Tweens::Sequence();
    seq->Append(engine::TweenScale(target, 1.0f, dismissDua)->SetEase(engine::Ease::OutBack));
  }
  if (user) user->CompleteCompensationReward();
}

// Pays once per showing, however often the button is hit: the flag is set before anything else
// runs. The payment does not depend on the flight, so a missing icon or flight executor costs only
// the animation. Hiding comes last because the flight starts from this panel's position.
void RegainDiamondPanel::ConfirmClick() {
  if (paid_) return;
  paid_ = true;
  Vosk::ILifeScope* scope = ThisScope;
  if (auto* user = RegainService<UserManager>(scope)) user->RegainDiamond();
  if (const auto icon = sys::UnboxOr<TransformRef>(Vosk::SendReturn(RegainService<MainUIExecutor>(scope), MainPanelQuery::GetDiamondIcon), nullptr))
    if (auto* flight = RegainService<CoinAnimUIExecutor>(scope))
      flight->Show(sys::MakeArgs(transform()->position(), icon, mc::GoodsType::diamond));
  auto* save = RegainService<MaroviaSaveModel>(scope);
  // Any skin but the original is applied again from the save after the payment.
  if (save && save->MaroviaSkinSaveData && save->MaroviaSkinSaveData->CurSkin != mc::MaroviaSkinType::Original)
    if (auto* skins = RegainService<MaroviaSkinManager>(scope)) skins->ChangeSkin(save->MaroviaSkinSaveData->CurSkin);
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

// Safe to run twice in a row: the sequence is dropped after the kill, and the flag lets each pause
// be released only once.
void RegainDiamondPanel::OnHide() {
  if (seq) seq->Kill();
  seq.reset();
  if (paused_) {
    paused_ = false;
    PopupCamera::Pause(ThisScope, false, PanelName);
  }
  UIPanel::OnHide();
}

RegainDiamondExecutor::RegainDiamondExecutor() {
  // The bundled panel templates are loaded from their synchronous folder.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
RegainDiamondExecutor::~RegainDiamondExecutor() = default;
// Defined beside the panel because it needs the panel's type, which the executor's header does not
// include.
const sys::TypeInfo& RegainDiamondExecutor::PanelType() const { return sys::TypeOf<RegainDiamondPanel>(); }

}  // namespace Marovia
