/*
 * Fills and runs the progress pack panel and defines the executor that opens it. Show pauses the
 * game, looks up the pack and its store product by the id passed in, then sets prices, art,
 * rewards, the pulsing badge and the buttons. The close button, the HidePanel message and the back
 * key all end in CloseBtnClick, which leads to OnHide. OnHide undoes the pause and sends the
 * pack's icon to the shop button, so it has to run once for each pause Show made.
 */
#include "store/offers/ProgressGiftPanel.h"

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/BoxRead.h"
#include "runtime/text/Formatter.h"
#include "store/offers/GiftManager.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/ProgressGiftPanelMsg.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/CurrencyGiftItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

namespace {

// Sprite names of one pack's look, resolved through GetGiftIconSprite; slot is the background
// behind each reward.
struct ProgressPackArt {
  const char* banner;
  const char* background;
  const char* chest;
  const char* slot;
  const char* icon;
};

// The order matters: Show picks a row by the position of the pack id in its own list, so sailing
// uses the first row, navigation the second and luxurious the third.
constexpr ProgressPackArt ProgressPackArts[] = {
    {"img_progress_pack_title_banner_1", "bg_progress_pack_popup_background_1", "img_progress_pack_popup_chest_1",
     "img_progress_pack_resource_block_1", "ic_progress_pack_page_btn_1"},
    {"img_progress_pack_title_banner_2", "bg_progress_pack_popup_background_2", "img_progress_pack_popup_chest_2",
     "img_progress_pack_resource_block_2", "ic_progress_pack_page_btn_2"},
    {"img_progress_pack_title_banner_3", "bg_progress_pack_popup_background_3", "img_progress_pack_popup_chest_3",
     "img_progress_pack_resource_block_3", "ic_progress_pack_page_btn_3"},
};

}  // namespace

// Stops the badge loop only. The icon's flight is not killed here, as it goes on after the panel
// is gone.
ProgressGiftPanel::~ProgressGiftPanel() {
  if (sequence) sequence->Kill();
}

void ProgressGiftPanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("payBtn", payBtn);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("quotaText", quotaText);
  fields.Reference("priceText", priceText);
  fields.Reference("virtualPriceText", virtualPriceText);
  fields.Reference("offText", offText);
  fields.Reference("titleText", titleText);
  fields.ReferenceList("awardItems", awardItems);
  fields.Reference("titleBg", titleBg);
  fields.Reference("Bg", Bg);
  fields.Reference("xiangzi", xiangzi);
  fields.Reference("giftIcon", giftIcon);
  fields.Reference("offImage", offImage);
}

ENGINE_TEMPLATE_COMPONENT(ProgressGiftPanel, "ProgressGiftPanel");

// Can run again on an open panel: the pause is taken once, the old badge sequence is killed and
// the button listeners are replaced.
void ProgressGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  Vosk::ILifeScope* scope = ThisScope;
  giftId = sys::HasArg(args, 0) ? sys::ArgAt<std::string>(args, 0) : std::string();
  // Without this flag a second Show would pause again, while OnHide resumes only once.
  if (!paused_) {
    PopupCamera::Pause(scope, true, PanelName);
    PopupCamera::PauseGame(PanelName);
    paused_ = true;
  }
  auto* assets = Service<AssetsManager>(scope);
  const GiftManager& gifts = GiftManager::I();
  const auto* found = assets ? assets->Offers().gift_progress.Find(giftId) : nullptr;
  const GiftConfig* pack = found && *found ? found->get() : nullptr;
  if (!pack) engine::Debug::LogWarning("progress pack: no pack \"" + giftId + "\"");
  if (engine::Text* q = quotaText.Get(); q && q->transform()->parent())
    q->transform()->parent()->gameObject()->SetActive(gifts.GetProgressGiftId(giftId));
  // A pack missing from the table counts as 0 percent, so the badge then reads "0%".
  const int32_t off = pack ? pack->Off : 0;
  const ProductData* product = StoreIAPManager::I().GetProductData(giftId);
  engine::Transform* worth = virtualPriceText ? virtualPriceText->transform()->parent() : nullptr;
  if (product) {
    SetText(priceText, product->Price);
    SetText(virtualPriceText, CurrencyGiftItem::VirtualPrice(product->PriceCurrencyCode, product->PriceAmountMicros, off));
    if (worth) worth->gameObject()->SetActive(true);
  } else {
    // With no product data there is no price to quote: the button falls back to a plain word and
    // the whole worth block is hidden, not just its text.
    SetText(priceText, "Buy");
    if (worth) worth->gameObject()->SetActive(false);
  }
  SetText(offText, sys::Format("{0}%", off));
  SetText(titleText, HudText::Get(gifts.GetTitleName(giftId)));
  const char* ids[] = {GiftManager::gift_sailing_b, GiftManager::gift_navigation_b, GiftManager::gift_luxurious_b};
  // An id outside the three matches no row, and the panel keeps the images it already has. A
  // sprite that fails to load likewise leaves its image as it was.
  for (size_t k = 0; k < 3 && assets; ++k) {
    if (giftId != ids[k]) continue;
    const ProgressPackArt& art = ProgressPackArts[k];
    if (auto s = assets->GetGiftIconSprite(art.banner); s && titleBg) titleBg->SetSprite(s);
    if (auto s = assets->GetGiftIconSprite(art.background); s && Bg) Bg->SetSprite(s);
    if (auto s = assets->GetGiftIconSprite(art.chest); s && xiangzi) {
      xiangzi->SetSprite(s);
      xiangzi->SetNativeSize();
    }
    // Kept for the reward loop below, which therefore has to come after this one.
    iconBgName = art.slot;
    if (auto s = assets->GetGiftIconSprite(art.icon); s && giftIcon) giftIcon->SetSprite(s);
  }
  if (pack && assets) {
    // Stops at the shorter of the two lists: with four rewards and three slots only the first
    // three are shown, and with two rewards the third slot stays as it is.
    for (size_t i = 0; i < pack->Infos.size() && i < awardItems.size(); ++i) {
      engine::RectTransform* slot = awardItems[i].Get();
      if (!slot) continue;
      if (auto* bg = slot->gameObject()->GetComponent<engine::Image>())
        if (auto s = assets->GetGiftIconSprite(iconBgName)) bg->SetSprite(s);
      engine::Transform* iconT = slot->Find("icon");
      engine::Transform* numT = slot->Find("numText");
      auto* icon = iconT ? iconT->gameObject()->GetComponent<engine::Image>() : nullptr;
      auto* num = numT ? numT->gameObject()->GetComponent<engine::Text>() : nullptr;
      const GiftInfo& reward = pack->Infos[i];
      const char* sprite = nullptr;
      std::string amount;
      switch (reward.GoodsType) {
        // Coins alone are converted before display; for the other kinds amount stays empty and is
        // filled from GoodsValue after the switch, so 500 diamonds read "+500".
        case mc::GoodsType::coin:
          sprite = "img_get_resource_coin_1";
          amount = BigNum(BuildingManager::I().ShopRewardCoin(reward.GoodsValue)).ToString();
          break;
        case mc::GoodsType::diamond: sprite = "img_get_resource_diamond_1"; break;
        case mc::GoodsType::Oil: sprite = "img_get_resource_gas_1"; break;
        case mc::GoodsType::EmployeeCertificate: sprite = "img_certificate_more"; break;
        default: break;
      }
      // A kind of goods without a sprite keeps its slot's current icon and number; only the
      // background has been changed by then.
      if (!sprite) continue;
      if (amount.empty()) amount = std::to_string(reward.GoodsValue);
      if (icon)
        if (auto s = assets->GetCommonSprite(sprite)) icon->SetSprite(s);
      if (num) num->SetText(sys::Format("+{0}", amount));
    }
  }
  if (sequence) sequence->Kill();
  if (engine::Transform* badge = offImage ? offImage->transform() : nullptr) {
    // A sequence killed halfway can leave the badge at a scale such as 0.9, so it starts again
    // from full size.
    badge->SetLocalScale(engine::Vector3::one);
    sequence = engine::Tweens::Sequence();
    // One pulse takes 0.1 + 0.1 + 0.15 = 0.35 seconds; two pulses and the 2 second rest make a
    // loop of 2.7 seconds, repeated without end.
    for (int i = 0; i < 2; ++i) {
      sequence->Append(engine::TweenScale(badge, 0.9f, 0.1f));
      sequence->Append(engine::TweenScale(badge, 1.1f, 0.1f));
      sequence->Append(engine::TweenScale(badge, 1.0f, 0.15f));
    }
    sequence->AppendInterval(2.0f);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
  }
  // The handlers hold a Ref and check it on each click, so they do nothing once the panel no
  // longer exists.
  engine::Ref<ProgressGiftPanel> self(this);
  if (engine::Button* b = payBtn.Get()) {
    // Otherwise every further Show would add a handler, and a single tap would start several
    // purchases.
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (ProgressGiftPanel* p = self.Get()) p->PayBtnClick();
    });
  }
  if (engine::Button* b = closeBtn.Get()) {
    b->onClick().RemoveAllListeners();
    Utils::OnClick(b, [self] {
      if (ProgressGiftPanel* p = self.Get()) p->CloseBtnClick();
    });
  }
  ShowAnim(true, nullptr, true);
}

void ProgressGiftPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  if (static_cast<ProgressGiftPanelMsg>(msgID) == ProgressGiftPanelMsg::HidePanel) CloseBtnClick();
}

// Only starts the purchase; nothing in this method closes the panel or waits for the result.
void ProgressGiftPanel::PayBtnClick() {
  engine::Ref<engine::Transform> from(payBtn ? payBtn->transform() : nullptr);
  StoreIAPManager::I().OnPurchaseClicked(giftId, from);
}

void ProgressGiftPanel::CloseBtnClick() {
  // Without a UI system or an executor, OnHide is called directly so that the pause is still
  // released.
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

void ProgressGiftPanel::OnHide() {
  Vosk::ILifeScope* scope = ThisScope;
  if (paused_) {
    // Cleared first, so a second OnHide does not resume a game it no longer holds paused.
    paused_ = false;
    PopupCamera::Pause(scope, false, PanelName);
    PopupCamera::ResumeGame(PanelName);
  }
  CommonPopUpPanel::OnHide();
  // The pack's icon flies on to the HUD's shop button, outside this panel, which is destroyed.
  engine::Transform* shop =
      sys::UnboxOr<TransformRef>(Vosk::SendReturn(Service<MainUIExecutor>(scope), MainPanelQuery::GetShopingBtn), nullptr).Get();
  engine::Image* icon = giftIcon.Get();
  // The icon is hung two levels above the shop button; if the button or either parent is missing,
  // the flight is skipped.
  engine::Transform* host = shop && shop->parent() ? shop->parent()->parent() : nullptr;
  if (icon && host) {
    engine::Transform* t = icon->transform();
    // Passing true keeps the icon's place on screen while its parent changes, so the flight starts
    // where the player saw it.
    t->SetParent(host, true);
    icon->gameObject()->SetActive(true);
    engine::Ref<engine::Image> flying(icon);
    auto move = engine::TweenMove(t, shop->position(), IconFlyTime);
    move->OnComplete([flying] {
      if (engine::Image* i = flying.Get()) i->gameObject()->SetActive(false);
    });
    move->SetLink(icon->gameObject());
    flight_ = move;
  }
  if (sequence) sequence->Kill();
  sequence.reset();
}

ProgressGiftExecutor::ProgressGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
ProgressGiftExecutor::~ProgressGiftExecutor() = default;
const sys::TypeInfo& ProgressGiftExecutor::PanelType() const { return sys::TypeOf<ProgressGiftPanel>(); }
// The message comes back to ProgressGiftPanel::Invoke, so the key closes the panel by the same
// path as the close button.
bool ProgressGiftExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, ProgressGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
