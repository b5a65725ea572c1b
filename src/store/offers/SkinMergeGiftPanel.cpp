/*
 * Runs two shop pop-ups: the skin-merge bundle, with one item per skin pack, and the no-advert
 * pack. The bundle panel takes the first bundle of the offer table, clones the item template for
 * each pack in it and has each clone fill itself through Init. Taps on buy only hand an offer id
 * to StoreIAPManager, which sells and grants it. Both panels clear closing_ in Show and set it at
 * the first close; the bundle panel also keeps paused_, so that OnHide releases only what Show
 * took.
 */
#include "store/offers/SkinMergeGiftPanel.h"

#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "store/offers/GiftManager.h"
#include "store/offers/InterstitialGiftPanelMsg.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/offers/SkinMergeGiftPanelMsg.h"
#include "store/offers/StoreIAPManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Reads "Buy" while the store's product list has not arrived. The lookup itself may ask the store
// for that list, so a later opening can show the real price.
std::string SkinMergePrice(const std::string& id) {
  const ProductData* product = StoreIAPManager::I().GetProductData(id);
  return product ? product->Price : std::string("Buy");
}

// A key without a translation is shown as it stands.
std::string SkinMergeText(const std::string& key) {
  return StagioSDK::I18n::Instance().GetText(key).value_or(key);
}

}  // namespace

// ---- SkinMergeGiftItem ----

SkinMergeGiftItem::~SkinMergeGiftItem() = default;

ENGINE_COMPONENT_FIELDS(SkinMergeGiftItem, "SkinMergeGiftItem", [](engine::FieldList<SkinMergeGiftItem>& f) {
  f.Link("oilText", &SkinMergeGiftItem::oilText);
  f.Link("priceText", &SkinMergeGiftItem::priceText);
  f.Link("diamondText", &SkinMergeGiftItem::diamondText);
  f.Link("payBtn", &SkinMergeGiftItem::payBtn);
  f.Link("visitorIcon", &SkinMergeGiftItem::visitorIcon);
  f.Link("itemBg", &SkinMergeGiftItem::itemBg);
});

// The pack's type decides three things: the background (through func, which is called here and not
// kept), the character picture, and the skin whose oil saving is shown. A type outside the four
// skin kinds leaves the picture as the template has it. On false the caller must drop the item, as
// nothing but its id was set.
bool SkinMergeGiftItem::Init(AssetsManager* assets, const std::string& id, const std::function<std::string(GiftType)>& func) {
  id_ = id;
  const auto* row = assets ? assets->Offers()._giftConfig.Find(id) : nullptr;
  if (!row || !*row) {
    engine::Debug::LogWarning("SkinMergeGiftItem: no offer row for skin pack " + id);
    return false;
  }
  const GiftConfig& pack = **row;
  bgSprite_ = func ? func(pack.Type) : std::string();
  if (engine::Image* bg = itemBg.Get()) bg->SetSprite(assets->GetCommonSprite(bgSprite_));
  mc::MaroviaSkinType skin = mc::MaroviaSkinType::Lock;
  switch (pack.Type) {
    case GiftType::XMAS_Skin:
    case GiftType::Christmas_Skin:
      character_ = ChristmasCharacter;
      skin = mc::MaroviaSkinType::Xmas;
      break;
    case GiftType::Hallowmas_Skin:
      character_ = HalloweenCharacter;
      skin = mc::MaroviaSkinType::Hallowmas;
      break;
    case GiftType::Frog_Skin:
      character_ = FrogCharacter;
      skin = mc::MaroviaSkinType::Frog;
      break;
    default: character_.clear(); break;
  }
  if (engine::Image* icon = visitorIcon.Get(); icon && !character_.empty()) icon->SetSprite(assets->GetCommonSprite(character_));
  if (const MaroviaSkinConfig* skinRow = assets->GetSkinConfig(skin))
    if (engine::Text* t = oilText.Get())
      t->SetText(SkinMergeText("Hull_des_consume") + sys::Format(" -{0}%", skinRow->StaminaDeratePer));
  // The label takes the last diamond entry of the pack, and reads +0 when there is none.
  int32_t diamonds = 0;
  for (const GiftInfo& goods : pack.Infos)
    if (goods.GoodsType == mc::GoodsType::diamond) diamonds = goods.GoodsValue;
  if (engine::Text* t = diamondText.Get()) t->SetText("+" + std::to_string(diamonds));
  if (engine::Text* t = priceText.Get()) t->SetText(SkinMergePrice(id));
  engine::Ref<SkinMergeGiftItem> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (SkinMergeGiftItem* i = self.Get()) i->PayClick();
  });
  return true;
}

// The button's transform goes along as the place from which reward icons can fly later.
void SkinMergeGiftItem::PayClick() {
  StoreIAPManager::I().OnPurchaseClicked(id_, payBtn ? engine::Ref<engine::Transform>(payBtn->transform()) : nullptr);
}

// ---- SkinMergeGiftPanel ----

SkinMergeGiftPanel::~SkinMergeGiftPanel() = default;

void SkinMergeGiftPanel::DeclareFields(engine::FieldList<SkinMergeGiftPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("closeBtn", &SkinMergeGiftPanel::closeBtn);
  f.Link("allPayBtn", &SkinMergeGiftPanel::allPayBtn);
  f.Link("content", &SkinMergeGiftPanel::content);
  f.Link("timeText", &SkinMergeGiftPanel::timeText);
  f.Link("allPayText", &SkinMergeGiftPanel::allPayText);
  f.Link("offText", &SkinMergeGiftPanel::offText);
  f.Link("item", &SkinMergeGiftPanel::item);
  f.Value("itemBgs", &SkinMergeGiftPanel::itemBgs);
}

ENGINE_COMPONENT_FIELDS(SkinMergeGiftPanel, "SkinMergeGiftPanel", &SkinMergeGiftPanel::DeclareFields);

// The index is checked against the list: with two names in itemBgs, Hallowmas (index 2) gets an
// empty name instead of a read past the end.
std::string SkinMergeGiftPanel::GetItemBgSprite(GiftType type) const {
  const size_t index = type == GiftType::Hallowmas_Skin ? 2 : type == GiftType::Frog_Skin ? 1 : 0;
  return index < itemBgs.size() ? itemBgs[index] : std::string();
}

void SkinMergeGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  closing_ = false;
  engine::Input::SetMultiTouchEnabled(false);
  PopupCamera::Pause(ThisScope, true, gameObject()->name());
  MaroviaManager::I().Pause(gameObject()->name());
  paused_ = true;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  const GiftConfig* bundle = nullptr;
  if (assets)
    for (const auto& [key, row] : assets->Offers().gift_skinMerge) {
      // Only the first bundle is shown, as the loop stops after one row. With an empty table the
      // bundle stays null, and the panel opens without items, price or a wired buy-all button.
      bundleId_ = key;
      bundle = row.get();
      break;
    }
  if (bundle) {
    if (engine::Text* t = allPayText.Get()) t->SetText(SkinMergePrice(bundleId_));
    for (const GiftInfo& reward : bundle->Infos) {
      SkinMergeGiftItem* templ = item.Get();
      if (!templ || !content) break;
      engine::GameObject* go = engine::Instantiate(templ->gameObject(), content.Get());
      // The clone is given plain scale and rotation, so that neither the template's own values nor
      // the new parent distort it.
      go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      go->transform()->SetLocalRotation(engine::Quaternion::identity);
      auto* shown = go->GetComponent<SkinMergeGiftItem>();
      // A pack the offer table does not hold is left out rather than shown empty.
      if (!shown || !shown->Init(assets, reward.ChinaGiftId, [this](GiftType t) { return GetItemBgSprite(t); })) {
        engine::Destroy(go);
        continue;
      }
      go->SetActive(true);
      items_.emplace_back(shown);
    }
    if (engine::Text* t = offText.Get())
      t->SetText(StagioSDK::I18n::Instance().GetFormattedText("Gift_des_discount", sys::MakeArgs(bundle->Off)));
    // The id is copied into the handler, so a tap does not depend on the panel's field. The button
    // is looked up only at the tap; if the panel is gone, a null transform is passed.
    const std::string id = bundleId_;
    engine::Ref<SkinMergeGiftPanel> self(this);
    Utils::OnClick(allPayBtn.Get(), [self, id] {
      SkinMergeGiftPanel* p = self.Get();
      StoreIAPManager::I().OnPurchaseClicked(id, p && p->allPayBtn ? engine::Ref<engine::Transform>(p->allPayBtn->transform()) : nullptr);
    });
  }
  if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().GetSkinMergeTime());
  engine::Ref<SkinMergeGiftPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (SkinMergeGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  ShowAnim(true, nullptr, true);
}

// The flag is set before hiding, so a second tap or a HidePanel message during the close does
// nothing.
void SkinMergeGiftPanel::CloseBtnClick() {
  if (closing_) return;
  closing_ = true;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

void SkinMergeGiftPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<SkinMergeGiftPanelMsg>(msgID)) {
    case SkinMergeGiftPanelMsg::HidePanel: CloseBtnClick(); break;
    case SkinMergeGiftPanelMsg::RefreshTime:
      if (engine::Text* t = timeText.Get()) t->SetText(GiftManager::I().GetSkinMergeTime());
      break;
    default: break;
  }
}

// Without the paused_ check, a second OnHide would switch multi-touch on and resume the camera
// while this panel no longer holds them.
void SkinMergeGiftPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (!paused_) return;
  paused_ = false;
  engine::Input::SetMultiTouchEnabled(true);
  PopupCamera::Resume(ThisScope, gameObject()->name());
}

// ---- InterstitialGiftPanel ----

InterstitialGiftPanel::~InterstitialGiftPanel() = default;

void InterstitialGiftPanel::DeclareFields(engine::FieldList<InterstitialGiftPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("payBtn", &InterstitialGiftPanel::payBtn);
  f.Link("closeBtn", &InterstitialGiftPanel::closeBtn);
  f.Link("payText", &InterstitialGiftPanel::payText);
}

ENGINE_COMPONENT_FIELDS(InterstitialGiftPanel, "InterstitialGiftPanel", &InterstitialGiftPanel::DeclareFields);

// The handlers read the panel's state when tapped, not when wired, so a buy uses whatever id Show
// has set by then.
void InterstitialGiftPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<InterstitialGiftPanel> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (InterstitialGiftPanel* p = self.Get()) p->OnBuyBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (InterstitialGiftPanel* p = self.Get()) p->OnCloseBtnClick();
  });
}

// The first row of the table is the pack on sale. With an empty table the id keeps its former
// value, which is empty on a fresh panel.
void InterstitialGiftPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  closing_ = false;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  if (assets)
    for (const auto& [key, row] : assets->Offers().InterstitialGift) {
      id = key;
      break;
    }
  if (engine::Text* t = payText.Get()) t->SetText(SkinMergePrice(id));
  ShowAnim(true, nullptr, true);
}

// The closing_ check matters during the pop-out animation, when the button is still on screen.
void InterstitialGiftPanel::OnBuyBtnClick() {
  if (closing_ || GiftManager::I().IsInterstitialCount()) return;
  StoreIAPManager::I().OnPurchaseClicked(id, payBtn ? engine::Ref<engine::Transform>(payBtn->transform()) : nullptr);
}

// The panel first plays its pop-out and is hidden in the callback at the end. The flag is set
// before the animation starts, so further taps can neither start it again nor buy. The panel is
// reached through a reference, as it may be destroyed while the animation runs.
void InterstitialGiftPanel::OnCloseBtnClick() {
  if (closing_) return;
  closing_ = true;
  engine::Ref<InterstitialGiftPanel> self(this);
  ShowAnim(false, [self] {
    InterstitialGiftPanel* p = self.Get();
    if (!p) return;
    if (p->uiSystem && p->Executor) {
      p->uiSystem->HidePanel(p->Executor, true, true);
    } else {
      p->OnHide();
    }
  }, true);
}

void InterstitialGiftPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (static_cast<InterstitialGiftPanelMsg>(msgID) == InterstitialGiftPanelMsg::HidePanel) OnCloseBtnClick();
}

}  // namespace Marovia
