/*
 * Runs a shop card that sells one of three progress packs, chosen by tabs. Init paints the tabs by
 * unlock state, picks a pack to show, binds the buttons and starts the discount tag's pulse. Init
 * and the tab clicks both pass a config row to SetGiftItemInfo, which sets the product id, prices,
 * art, rewards and whether buying is allowed. The pay button relies on the two values left there,
 * PayId_ and isPay. Unlocks and purchase counts come from GiftManager, products from
 * StoreIAPManager.
 */
#include "store/shop/CurrencyGiftItem.h"

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/DecimalText.h"
#include "runtime/text/Formatter.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// The sprite names that change with the pack on show; block is the background behind each reward.
struct GiftItemArt {
  const char* banner;
  const char* background;
  const char* chest;
  const char* block;
};

// Indexed by a pack's position in PackIds, so the two lists must keep the same order and length.
constexpr GiftItemArt GiftItemArts[] = {
    {"img_progress_pack_title_banner_1", "bg_progress_pack_popup_background_1", "img_progress_pack_popup_chest_1", "img_progress_pack_resource_block_1"},
    {"img_progress_pack_title_banner_2", "bg_progress_pack_popup_background_2", "img_progress_pack_popup_chest_2", "img_progress_pack_resource_block_2"},
    {"img_progress_pack_title_banner_3", "bg_progress_pack_popup_background_3", "img_progress_pack_popup_chest_3", "img_progress_pack_resource_block_3"},
};

constexpr const char* GiftItemNormal = "btn_progress_pack_class_normal_2";
constexpr const char* GiftItemSelected = "btn_shop_goods_class_selected";
// Used both for a locked tab and for a pay button that can't buy.
constexpr const char* GiftItemBlack = "btn_black";
constexpr const char* GiftItemYellow = "btn_yellow";

}  // namespace

CurrencyGiftItem::~CurrencyGiftItem() = default;

std::type_index CurrencyGiftItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(CurrencyGiftItem, "CurrencyGiftItem", [](engine::FieldList<CurrencyGiftItem>& f) {
  f.Link("giftBtn_0", &CurrencyGiftItem::giftBtn_0);
  f.Link("giftBtn_1", &CurrencyGiftItem::giftBtn_1);
  f.Link("giftBtn_2", &CurrencyGiftItem::giftBtn_2);
  f.Link("payBtn", &CurrencyGiftItem::payBtn);
  f.Link("UIShinyDataMono", &CurrencyGiftItem::UIShinyDataMono);
  f.Link("titleText", &CurrencyGiftItem::titleText);
  f.Link("priceText", &CurrencyGiftItem::priceText);
  f.Link("virtualPriceText", &CurrencyGiftItem::virtualPriceText);
  f.Link("offText", &CurrencyGiftItem::offText);
  f.Link("quotaText", &CurrencyGiftItem::quotaText);
  f.Link("titleBg", &CurrencyGiftItem::titleBg);
  f.Link("giftItemInfo", &CurrencyGiftItem::giftItemInfo);
  f.Link("xiangzi", &CurrencyGiftItem::xiangzi);
  f.Link("awardItems", &CurrencyGiftItem::awardItems);
  f.Link("offImage", &CurrencyGiftItem::offImage);
});

// The order is a contract: a position here is also the tab's number and the row in GiftItemArts,
// and Init ties its name texts to the same positions.
std::vector<std::string> CurrencyGiftItem::PackIds() {
  return {GiftManager::gift_sailing_b, GiftManager::gift_navigation_b, GiftManager::gift_luxurious_b};
}

// The scale of 8 is six decimals for the micros and two for the percentage. A price of 4990000
// micros with 300 percent gives 1497000000, which stands for 14.97. The currency text goes
// directly in front.
std::string CurrencyGiftItem::VirtualPrice(const std::string& currency, int64_t micros, int32_t off) {
  // A product's micros times a percentage stays far inside int64 for any real price.
  return currency + sys::DecimalText(micros * static_cast<int64_t>(off), 8);
}

// Gives null for an index outside 0 to 2 as well as for an unlinked button, so the helpers below
// test the result.
engine::Button* CurrencyGiftItem::Tab(int32_t k) const {
  switch (k) {
    case 0: return giftBtn_0.Get();
    case 1: return giftBtn_1.Get();
    case 2: return giftBtn_2.Get();
    default: return nullptr;
  }
}

// Does nothing if the button, its image, the assets or the sprite is missing; the tab then keeps
// its present look.
void CurrencyGiftItem::SetTabSprite(int32_t k, const char* sprite) const {
  engine::Button* b = Tab(k);
  auto* img = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!img || !_assets) return;
  if (auto s = _assets->GetCommonSprite(sprite)) img->SetSprite(s);
}

void CurrencyGiftItem::SetTabName(int32_t k, const std::string& text) const {
  engine::Button* b = Tab(k);
  engine::Transform* name = b ? b->transform()->Find("giftName") : nullptr;
  if (auto* t = name ? name->gameObject()->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// Counts every pack as locked while the progress data isn't there.
bool CurrencyGiftItem::Unlocked(const std::string& id) const {
  const GiftManager& gifts = GiftManager::I();
  return gifts.ProgressGiftData && gifts.GetProgressGiftId(id);
}

// Purchases still allowed: a quota of 3 with 1 bought leaves 2. Without progress data nothing
// counts as bought. The result isn't held at 0, so callers test for more than 0.
int32_t CurrencyGiftItem::Left(const GiftConfig& config) const {
  const GiftManager& gifts = GiftManager::I();
  const int32_t bought = gifts.ProgressGiftData ? gifts.GetProgressGiftIdCount(config.Key()) : 0;
  return config.Quota - bought;
}

// Can be called again to refresh the card: the assets are looked up once, while tabs, chosen pack,
// click handlers and pulse are set anew.
void CurrencyGiftItem::Init() {
  if (!_assets) _assets = Vosk::Service<AssetsManager>(ThisScope());
  const std::vector<std::string> ids = PackIds();
  for (int32_t k = 0; k < 3; ++k) SetTabSprite(k, Unlocked(ids[k]) ? GiftItemNormal : GiftItemBlack);
  SetTabName(0, HudText::Get(Unlocked(ids[0]) ? "Gift_title_sailing" : "Gift_des_unlock"));
  // This locked look lasts when no pack row can be shown below; otherwise SetGiftItemInfo decides
  // the button and isPay again.
  if (!Unlocked(ids[0])) {
    isPay = false;
    if (auto* img = payBtn ? payBtn->gameObject()->GetComponent<engine::Image>() : nullptr; img && _assets)
      if (auto s = _assets->GetCommonSprite(GiftItemBlack)) img->SetSprite(s);
    if (auto* shine = UIShinyDataMono.Get()) shine->SetEnabled(false);
  }
  if (_assets) {
    // The level table tells at which level the second and third packs open. A locked tab shows
    // that level in place of the pack's name, so a row of level 12 with the flag set puts 12 into
    // the unlock text.
    for (const auto& [lv, row] : _assets->GetMaroviaLvInfos()) {
      if (!row) continue;
      if (row->NavigationUnlock)
        SetTabName(1, Unlocked(ids[1]) ? HudText::Get("Gift_title_navigation") : HudText::Format("Build_text_Unlock", sys::MakeArgs(row->Level)));
      if (row->LuxuriousUnlock)
        SetTabName(2, Unlocked(ids[2]) ? HudText::Get("Gift_title_luxurious") : HudText::Format("Build_text_Unlock", sys::MakeArgs(row->Level)));
    }
  }
  const GiftConfig* shown = nullptr;
  if (_assets) {
    // Takes the first pack, in table order, that is unlocked and still has purchases left.
    for (const auto& [key, row] : _assets->Offers().gift_progress) {
      if (row && Unlocked(key) && Left(*row) > 0) {
        shown = row.get();
        break;
      }
    }
    // With nothing left to buy, the first pack is shown anyway, as locked or already purchased.
    if (!shown)
      if (const auto* sailing = _assets->Offers().gift_progress.Find(ids[0])) shown = sailing->get();
  }
  if (shown) {
    SetGiftItemInfo(*shown);
  } else {
    // No pack row at all: the card sells nothing rather than a product the table lacks.
    engine::Debug::LogWarning(std::string("[Shop] no progress pack row for ") + ids[0] + ": the pack card sells nothing");
    PayId_.clear();
    isPay = false;
    SetText(priceText, "Buy");
    SetActive(virtualPriceText ? virtualPriceText->transform()->parent() : nullptr, false);
  }
  engine::Ref<CurrencyGiftItem> self(this);
  for (int32_t k = 0; k < 3; ++k) {
    Utils::OnClick(Tab(k), [self, k] {
      if (CurrencyGiftItem* c = self.Get()) c->OnTab(k);
    });
  }
  Utils::OnClick(payBtn.Get(), [self] {
    // isPay is read at the moment of the click, so this one handler stays right as tabs change the
    // pack.
    if (CurrencyGiftItem* c = self.Get(); c && c->isPay) c->PayClick();
  });
  // Stops the pulse of an earlier Init, so that two sequences never scale the same tag. The scale
  // is then reset because a pulse can be cut off halfway.
  if (sequence) sequence->Kill();
  if (engine::RectTransform* tag = offImage.Get()) {
    tag->SetLocalScale(engine::Vector3::one);
    sequence = engine::Tweens::Sequence();
    // Two beats of 0.35 seconds and a pause of 2 seconds make a cycle of 2.7 seconds.
    for (int i = 0; i < 2; ++i) {
      sequence->Append(engine::TweenScale(tag, 0.9f, 0.1f));
      sequence->Append(engine::TweenScale(tag, 1.1f, 0.1f));
      sequence->Append(engine::TweenScale(tag, 1.0f, 0.15f));
    }
    sequence->AppendInterval(2.0f);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
  }
}

void CurrencyGiftItem::OnTab(int32_t k) {
  const std::vector<std::string> ids = PackIds();
  // The range test comes before the index is used. A tap on a locked tab ends here, leaving the
  // current pack on show.
  if (k < 0 || k >= 3 || !Unlocked(ids[static_cast<size_t>(k)]) || !_assets) return;
  const auto* row = _assets->Offers().gift_progress.Find(ids[static_cast<size_t>(k)]);
  if (!row || !*row) {
    engine::Debug::LogWarning("[Shop] no progress pack row for " + ids[static_cast<size_t>(k)]);
    return;
  }
  SetGiftItemInfo(**row);
}

void CurrencyGiftItem::SetBtnImage(const std::string& id) {
  SetText(titleText, HudText::Get(GiftManager::I().GetTitleName(id)));
  const std::vector<std::string> ids = PackIds();
  for (int32_t k = 0; k < 3; ++k) {
    const bool unlocked = Unlocked(ids[static_cast<size_t>(k)]);
    if (!unlocked) {
      // The first tab is painted black again here; the other two, when locked, keep the black that
      // Init gave them.
      if (k == 0) SetTabSprite(0, GiftItemBlack);
      continue;
    }
    // Init's colouring marks no tab as chosen; the highlight comes from comparing the shown id
    // with each pack's id.
    SetTabSprite(k, id == ids[static_cast<size_t>(k)] ? GiftItemSelected : GiftItemNormal);
  }
}

// Switches the whole card to one pack. The product id is settled first because the tabs, the
// price, the art and the unlock test all read it.
void CurrencyGiftItem::SetGiftItemInfo(const GiftConfig& giftConfig) {
  PayId_ = giftConfig.ChinaId.empty() ? giftConfig.Id : giftConfig.ChinaId;
  SetBtnImage(PayId_);
  const ProductData* product = StoreIAPManager::I().GetProductData(PayId_);
  // Without product data the button falls back to a plain word, and the block below hides the
  // virtual price, which can't be worked out.
  SetText(priceText, product ? product->Price : std::string("Buy"));
  engine::Transform* virtualParent = virtualPriceText ? virtualPriceText->transform()->parent() : nullptr;
  if (product) {
    SetActive(virtualParent, true);
    SetText(virtualPriceText, VirtualPrice(product->PriceCurrencyCode, product->PriceAmountMicros, giftConfig.Off));
  } else {
    SetActive(virtualParent, false);
  }
  SetText(offText, sys::Format("{0}%", giftConfig.Off));
  const std::vector<std::string> ids = PackIds();
  for (size_t k = 0; k < ids.size(); ++k) {
    // An id that matches none of the packs leaves the art already on the card.
    if (PayId_ != ids[k]) continue;
    const GiftItemArt& art = GiftItemArts[k];
    if (_assets) {
      if (auto s = _assets->GetGiftIconSprite(art.banner); s && titleBg) titleBg->SetSprite(s);
      if (auto s = _assets->GetGiftIconSprite(art.background); s && giftItemInfo) giftItemInfo->SetSprite(s);
      if (auto s = _assets->GetGiftIconSprite(art.chest); s && xiangzi) {
        xiangzi->SetSprite(s);
        xiangzi->SetNativeSize();
      }
    }
    // Has to be set before the reward loop, which puts this background on the slots.
    iconBgName = art.block;
  }
  // Stops at the shorter of the two lists, so rewards beyond the available slots aren't drawn.
  for (size_t i = 0; i < giftConfig.Infos.size() && i < awardItems.size(); ++i) {
    engine::RectTransform* slot = awardItems[i].Get();
    if (!slot) continue;
    if (auto* bgImg = slot->gameObject()->GetComponent<engine::Image>(); bgImg && _assets)
      if (auto s = _assets->GetGiftIconSprite(iconBgName)) bgImg->SetSprite(s);
    const GiftInfo& info = giftConfig.Infos[i];
    const char* icon = nullptr;
    std::string amount;
    switch (info.GoodsType) {
      case mc::GoodsType::coin:
        icon = "img_get_resource_coin_1";
        // The configured coin value isn't shown as it stands: BuildingManager turns it into the
        // actual reward, and BigNum formats it. The other goods show their configured number.
        amount = BigNum(BuildingManager::I().ShopRewardCoin(info.GoodsValue)).ToString();
        break;
      case mc::GoodsType::diamond: icon = "img_get_resource_diamond_1"; amount = std::to_string(info.GoodsValue); break;
      case mc::GoodsType::Oil: icon = "img_get_resource_gas_1"; amount = std::to_string(info.GoodsValue); break;
      case mc::GoodsType::EmployeeCertificate: icon = "img_certificate_more"; amount = std::to_string(info.GoodsValue); break;
      default: continue;
    }
    if (engine::Transform* iconT = slot->Find("icon"))
      if (auto* img = iconT->gameObject()->GetComponent<engine::Image>(); img && _assets)
        if (auto s = _assets->GetCommonSprite(icon)) img->SetSprite(s);
    if (engine::Transform* numT = slot->Find("numText"))
      if (auto* t = numT->gameObject()->GetComponent<engine::Text>()) t->SetText(sys::Format("+{0}", amount));
  }
  const bool unlocked = Unlocked(PayId_);
  // The single place where buying is allowed: the pack must be unlocked and have purchases left.
  // The quota label, the button's colour and its shine follow this flag.
  isPay = unlocked && Left(giftConfig) > 0;
  SetActive(quotaText ? quotaText->transform()->parent() : nullptr, isPay);
  // Runs after the price was written, so that it replaces it. A locked pack keeps its price text.
  if (unlocked && !isPay) SetText(priceText, HudText::Get("Build_text_Purchased"));
  if (auto* img = payBtn ? payBtn->gameObject()->GetComponent<engine::Image>() : nullptr; img && _assets)
    if (auto s = _assets->GetCommonSprite(isPay ? GiftItemYellow : GiftItemBlack)) img->SetSprite(s);
  if (auto* shine = UIShinyDataMono.Get()) shine->SetEnabled(isPay);
}

// An empty id means that Init found no pack row, so there is nothing to order. The button's
// transform goes along with the purchase as its starting point.
void CurrencyGiftItem::PayClick() {
  if (PayId_.empty()) return;
  engine::Ref<engine::Transform> from(payBtn ? payBtn->transform() : nullptr);
  StoreIAPManager::I().OnPurchaseClicked(PayId_, from);
}

// Dropping the pointer after the kill lets this run twice without harm, as happens when OnDestroy
// follows. A later Init builds the pulse again.
void CurrencyGiftItem::OnDisable() {
  if (sequence) sequence->Kill();
  sequence.reset();
}

void CurrencyGiftItem::OnDestroy() { OnDisable(); }

}  // namespace Marovia
