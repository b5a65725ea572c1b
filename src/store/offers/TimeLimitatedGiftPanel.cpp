/*
 * Runs the limited resource pack popup and the leave confirmation that can hold back its closing.
 * Show turns the gift type into a PackKind row, then into the product id saved for that type, then
 * into the pack's config row; the price label and the pay button work from that id. Hide and
 * refresh requests arrive as messages through Invoke. The confirmation and the popup share
 * GiftManager's IsShowPanelTip, which decides whether a close by the player asks first or goes
 * through.
 */
#include "store/offers/TimeLimitatedGiftPanel.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"
#include "store/offers/DisposableGiftTipExecutor.h"
#include "store/offers/GiftManager.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftPanelMsg.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/PopUpButtons.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

namespace {

// How one gift type is presented. `disposable` also selects the map its product id is read from,
// and `art` is an index into both bgSprites and titleSprites.
struct PackKind {
  GiftType type;
  bool disposable;
  const char* icon;
  const char* title;
  int32_t art;
  const char* captain;
};

constexpr PackKind PackKinds[] = {
    {GiftType::gift_CoinDisposable, true, "img_get_resource_coin_1_white_border", "Gift_title_disposable", 0, "lv"},
    {GiftType::gift_DiamondTimelimited, false, "img_get_resource_dimond_1_white_border", "Gift_title_timelimited", 1, "zi"},
    {GiftType::gift_EmpTimelimited, false, "img_get_resource_employee_level_up_ticket_1_white_border", "Gift_title_timelimited", 2, "lan"},
};

// Null for a type without a row, GiftType::None among them; Show then skips the pack's whole
// setup.
const PackKind* PackKindOf(GiftType type) {
  for (const PackKind& k : PackKinds)
    if (k.type == type) return &k;
  return nullptr;
}

}  // namespace

TimeLimitatedGiftPanel::~TimeLimitatedGiftPanel() = default;

void TimeLimitatedGiftPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("payBtn", payBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("priceText", priceText);
  fields.Reference("timeText", timeText);
  fields.Reference("resNum", resNum);
  fields.Reference("offText", offText);
  fields.Reference("titleText", titleText);
  fields.Reference("resImage", resImage);
  fields.Reference("bgImage", bgImage);
  fields.Reference("titleImage", titleImage);
  fields.Reference("disposableCon", disposableCon);
  fields.Reference("timeCon", timeCon);
  fields.Reference("captainSpine", captainSpine);
  bgSprites = fields.GetStringList("bgSprites");
  titleSprites = fields.GetStringList("titleSprites");
}

ENGINE_TEMPLATE_COMPONENT(TimeLimitatedGiftPanel, "TimeLimitatedGiftPanel");

void TimeLimitatedGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  Vosk::ILifeScope* scope = ThisScope;
  // Show may run again before OnHide; the flag keeps one pause for the one resume there.
  if (!paused_) {
    PopupCamera::Pause(scope, true, PanelName);
    PopupCamera::PauseGame(PanelName);
    paused_ = true;
  }
  BindPopUpButton(this, payBtn, &TimeLimitatedGiftPanel::PayBtnClick);
  if (engine::Button* b = closeBtn.Get()) {
    // Listeners from an earlier Show are dropped first, otherwise one press would run
    // CloseBtnClick several times.
    b->onClick().RemoveAllListeners();
    // The listener holds a Ref instead of `this`, so a press that comes after the panel is
    // destroyed finds null and does nothing.
    engine::Ref<TimeLimitatedGiftPanel> self(this);
    Utils::OnClick(b, [self] {
      if (TimeLimitatedGiftPanel* p = self.Get()) p->CloseBtnClick(false);
    });
  }
  ShowAnim(true, nullptr, true);
  giftType = sys::HasArg(args, 0) ? sys::ArgAt<GiftType>(args, 0) : GiftType::None;
  // Both are reset so that a repeated Show cannot sell the previous pack: an empty id turns
  // PayBtnClick into a no-op.
  giftLimitatingId.clear();
  _giftConfig = nullptr;
  auto* assets = Service<AssetsManager>(scope);
  GiftManager& gifts = GiftManager::I();
  if (const PackKind* kind = PackKindOf(giftType); kind && assets && gifts.ResGiftLimitationData) {
    SetActive(disposableCon, kind->disposable);
    SetActive(timeCon, !kind->disposable);
    if (engine::Image* img = resImage.Get())
      if (auto s = assets->GetCommonSprite(kind->icon)) img->SetSprite(s);
    auto& infos = kind->disposable ? gifts.ResGiftLimitationData->DisposableInfos : gifts.ResGiftLimitationData->LimitatedInfos;
    const auto* info = infos.Find(giftType);
    // A type with no entry, or with a null one, gives an empty id and so no row below.
    const std::string id = info && *info ? (*info)->GiftLimitationId : std::string();
    OfferTables& tables = assets->Offers();
    // PackKindOf admits just three types, so the last branch can only mean gift_EmpTimelimited.
    auto& packs = giftType == GiftType::gift_CoinDisposable      ? tables.gift_CoinDisposable
                  : giftType == GiftType::gift_DiamondTimelimited ? tables.gift_DiamondTimelimited
                                                                  : tables.gift_EmpTimelimited;
    const auto* row = id.empty() ? nullptr : packs.Find(id);
    if (row && *row) {
      // The id and the row are set together; the code after RefreshTime dereferences the row on
      // the strength of a non-empty id.
      giftLimitatingId = id;
      _giftConfig = row->get();
      // Only the first goods entry is shown, or 0 when the pack has none. The coin pack passes its
      // value through ShopRewardCoin, while the others print it as configured: 50 becomes "+50".
      const int32_t value = _giftConfig->Infos.empty() ? 0 : _giftConfig->Infos.front().GoodsValue;
      SetText(resNum, kind->disposable ? "+" + BigNum(BuildingManager::I().ShopRewardCoin(value)).ToString()
                                       : "+" + std::to_string(value));
    } else {
      engine::Debug::LogWarning("time-limited pack: no product \"" + id + "\" for gift type " + sys::EnumToString(giftType));
    }
    SetText(titleText, HudText::Get(kind->title));
    const auto art = static_cast<size_t>(kind->art);
    // An index past the end of the list leaves the image as it is; gift_EmpTimelimited has art 2,
    // so it needs at least three sprites in each list.
    if (engine::Image* img = bgImage.Get(); img && art < bgSprites.size())
      if (auto s = assets->GetCommonSprite(bgSprites[art])) img->SetSprite(s);
    if (engine::Image* img = titleImage.Get(); img && art < titleSprites.size())
      if (auto s = assets->GetCommonSprite(titleSprites[art])) img->SetSprite(s);
    if (auto* captain = captainSpine.Get(); captain && captain->AnimationState())
      captain->AnimationState()->SetAnimation(0, kind->captain, true);
  }
  RefreshTime();
  if (!giftLimitatingId.empty()) {
    SetText(offText, std::to_string(_giftConfig->Off) + "%");
    const ProductData* product = StoreIAPManager::I().GetProductData(giftLimitatingId);
    // The store may not have answered yet, in which case the label reads "Buy" in place of a
    // localised price.
    SetText(priceText, product ? product->Price : std::string("Buy"));
  }
}

// Recomputes the remaining time on each call and keeps no timer of its own: it runs from Show and
// again whenever a RefreshTime message arrives.
void TimeLimitatedGiftPanel::RefreshTime() {
  const std::string left = "<color=#E33636>" + GiftManager::I().GetTimeLimitedTimeStr(giftType) + "</color> ";
  SetText(timeText, StagioSDK::I18n::Instance().GetFormattedText("Gift_des_giftdisappear", sys::MakeArgs(left)));
}

// A HidePanel message without an argument counts as false, a close by the player and not by a
// purchase.
void TimeLimitatedGiftPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<TimeLimitatedGiftPanelMsg>(msgID)) {
    case TimeLimitatedGiftPanelMsg::HidePanel: CloseBtnClick(sys::HasArg(args, 0) && sys::ArgAt<bool>(args, 0)); break;
    case TimeLimitatedGiftPanelMsg::RefreshTime: RefreshTime(); break;
  }
}

void TimeLimitatedGiftPanel::PayBtnClick() {
  if (giftLimitatingId.empty()) return;
  // No callback is handed over, so this panel stays open after the press until a HidePanel message
  // or the close button closes it.
  engine::Ref<engine::Transform> from(payBtn ? payBtn->transform() : nullptr);
  StoreIAPManager::I().OnPurchaseClicked(giftLimitatingId, from);
}

// A purchase's close (true) goes straight to ClosePopUp. A player's close (false) first shows the
// tip while IsShowPanelTip is set and leaves the panel open; with the flag clear it ends the coin
// offer, if that is the type shown, and then closes.
void TimeLimitatedGiftPanel::CloseBtnClick(bool isIAPHide) {
  GiftManager& gifts = GiftManager::I();
  if (gifts.IsShowPanelTip && !isIAPHide) {
    gifts.ShowDisposableTip();
    return;
  }
  if (!isIAPHide && giftType == GiftType::gift_CoinDisposable) gifts.EndDisposableGift(GiftType::gift_CoinDisposable, false);
  ClosePopUp(*this);
}

void TimeLimitatedGiftPanel::OnHide() {
  // Resumes only what Show paused, so a hide without a preceding Show, or a second hide, does not
  // resume again.
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, PanelName);
  }
  CommonPopUpPanel::OnHide();
}

TimeLimitatedGiftExecutor::TimeLimitatedGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
TimeLimitatedGiftExecutor::~TimeLimitatedGiftExecutor() = default;
const sys::TypeInfo& TimeLimitatedGiftExecutor::PanelType() const { return sys::TypeOf<TimeLimitatedGiftPanel>(); }
bool TimeLimitatedGiftExecutor::Escape() {
  // False makes the back key equal to the close button, so the leave tip can appear here too.
  if (!TutorialManager::Runs(ThisScope())) Send(this, TimeLimitatedGiftPanelMsg::HidePanel, false);
  return true;
}

// ---- the leave confirmation ----

DisposableGiftTipPanel::~DisposableGiftTipPanel() = default;

void DisposableGiftTipPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("backBtn", backBtn);
  fields.Reference("closeBtn", closeBtn);
}

ENGINE_TEMPLATE_COMPONENT(DisposableGiftTipPanel, "DisposableGiftTipPanel");

void DisposableGiftTipPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  BindPopUpButton(this, backBtn, &DisposableGiftTipPanel::OnBackClick);
  BindPopUpButton(this, closeBtn, &DisposableGiftTipPanel::OnCloseClick);
  ShowAnim(true, nullptr, true);
}

// Returns to the offer: IsShowPanelTip is left set, so the next attempt to close asks again.
void DisposableGiftTipPanel::OnBackClick() { ClosePopUp(*this); }

void DisposableGiftTipPanel::OnCloseClick() {
  // The scope is read before the tip closes because the sends below still need it.
  Vosk::ILifeScope* scope = ThisScope;
  ClosePopUp(*this);
  // Must precede the sends: with the flag still set, CloseBtnClick(false) would show this tip
  // again instead of closing the pack panel.
  GiftManager::I().IsShowPanelTip = false;
  // The tip does not record which panel it was opened over, so both are told to hide. False marks
  // the player's refusal, which for the coin pack also ends the offer.
  Send(Service<TimeLimitatedGiftExecutor>(scope), TimeLimitatedGiftPanelMsg::HidePanel, false);
  Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::HidePanelInvoke, false);
}

DisposableGiftTipExecutor::DisposableGiftTipExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
DisposableGiftTipExecutor::~DisposableGiftTipExecutor() = default;
const sys::TypeInfo& DisposableGiftTipExecutor::PanelType() const { return sys::TypeOf<DisposableGiftTipPanel>(); }
// The back key means staying with the offer, as the back button does; during a tutorial it is
// swallowed without effect.
bool DisposableGiftTipExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<DisposableGiftTipPanel*>(GetPanel())) panel->OnBackClick();
  return true;
}

}  // namespace Marovia
