/*
 * Fills one shop section from a list of goods rows and later passes refresh calls on to its cards.
 * Init rebuilds two lists: the cards it has set up, and the subset whose cost type is Ad. The
 * refresh methods then walk one list or the other, so they do nothing until Init has run, and they
 * skip a card whose reference has become null.
 */
#include "store/shop/CurrencyItem.h"

#include "data/config/records/GoodsConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "online/track/TrackManager.h"
#include "store/shop/PayItem.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

CurrencyItem::~CurrencyItem() = default;

std::type_index CurrencyItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(CurrencyItem, "CurrencyItem", [](engine::FieldList<CurrencyItem>& f) {
  // The field name starts with a capital here, unlike the member it links.
  f.Link("PayItem", &CurrencyItem::payItem);
  f.Link("baseGoodsContent", &CurrencyItem::baseGoodsContent);
  f.Link("normalGoodsContent", &CurrencyItem::normalGoodsContent);
  f.Link("titleText", &CurrencyItem::titleText);
  f.Link("baseGoogdsItem", &CurrencyItem::baseGoogdsItem);
  f.Link("CurrencyParent", &CurrencyItem::CurrencyParent);
});

namespace {

// Gives null for a type without a title key, in which case Init leaves the title text as it is.
const char* CurrencyItemTitle(mc::GoodsType type) {
  switch (type) {
    case mc::GoodsType::coin: return "Shop_des_money";
    case mc::GoodsType::diamond: return "Shop_des_diamonds";
    case mc::GoodsType::Oil: return "Shop_des_fuelgift";
    case mc::GoodsType::EmployeeCertificate: return "Shop_des_staff";
    case mc::GoodsType::Invest: return "Shop_des_invest";
    default: return nullptr;
  }
}

}  // namespace

void CurrencyItem::Init(mc::GoodsType goodsType, const ConfigList<GoodsConfig>& CoinDatas, bool isRefresh) {
  goodsType_ = goodsType;
  payItems.clear();
  setAdBtnPayItems.clear();
  if (const char* key = CurrencyItemTitle(goodsType)) SetText(titleText, HudText::Get(key));
  // isRefresh affects only this step: the diamond section's show event is not sent again when the
  // list is redrawn.
  if (goodsType == mc::GoodsType::diamond && !isRefresh)
    if (auto* track = Vosk::Service<TrackManager>(ThisScope())) track->Pay_BtnShow("");
  for (size_t i = 0; i < CoinDatas.size(); ++i) {
    if (!CoinDatas[i]) continue;
    PayItem* card = nullptr;
    // Tests for the first card set up, not for i == 0, because null rows are skipped: with rows
    // null, A, B, C, row A takes the built-in card, B goes into baseGoodsContent and C into
    // normalGoodsContent.
    if (payItems.empty() && baseGoogdsItem) {
      card = baseGoogdsItem.Get();
      card->transform()->SetLocalScale(engine::Vector3::one);
    } else if (payItem) {
      engine::RectTransform* parent = payItems.size() == 1 ? baseGoodsContent.Get() : normalGoodsContent.Get();
      card = engine::Instantiate(payItem.Get(), parent);
      card->transform()->SetLocalScale(engine::Vector3::one);
    }
    if (!card) continue;
    // The scope is set ahead of Init so that it is in place when the card fills itself.
    card->SetLifeScope(ThisScope());
    // Named by goods id, so a script can tap one.
    card->gameObject()->SetName("payItem_" + CoinDatas[i]->id);
    card->Init(*CoinDatas[i]);
    payItems.emplace_back(card);
    if (CoinDatas[i]->CostType == mc::CostType::Ad) setAdBtnPayItems.emplace_back(card);
  }
  // An unused built-in card stays hidden rather than showing the template's look.
  if (payItems.empty()) SetActive(baseGoogdsItem, false);
  gameObject()->SetActive(true);
}

void CurrencyItem::RefreshItem() {
  for (auto& card : payItems)
    if (PayItem* p = card.Get()) p->RefreshOffImage();
}

void CurrencyItem::InvokeUpdateAdBtn(bool isShow) {
  for (auto& card : setAdBtnPayItems)
    if (PayItem* p = card.Get()) p->UpdateBtn(isShow);
}

void CurrencyItem::InvokeUpdateAdCount() {
  for (auto& card : setAdBtnPayItems)
    if (PayItem* p = card.Get()) p->UpdateAdCount();
}

void CurrencyItem::UpdateADBtnCD() {
  for (auto& card : setAdBtnPayItems)
    if (PayItem* p = card.Get()) p->UpdateBtnCdTime();
}

void CurrencyItem::UpdateADBtnImage() {
  for (auto& card : setAdBtnPayItems)
    if (PayItem* p = card.Get()) p->UpdateBtnImage();
}

}  // namespace Marovia
