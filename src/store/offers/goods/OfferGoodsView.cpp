/*
 * Turns one good of an offer into an icon and an amount text, and writes that pair onto a slot's
 * widgets in a separate step. The two look builders start from an unshown look and set its flag
 * last, so an early return hands back nothing to draw and Apply then leaves the widgets alone. The
 * child lookups supply those widgets and may give null, which Apply accepts for either one. No
 * state is kept here between calls.
 */
#include "store/offers/goods/OfferGoodsView.h"

#include "common/bignum/BigNum.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace mc = MaroviaCommon;

OfferGoodsLook OfferGoodsView::Look(AssetsManager* assets, mc::GoodsType type, float value, bool withInvest) {
  OfferGoodsLook look;
  const char* sprite = nullptr;
  switch (type) {
    case mc::GoodsType::coin: {
      sprite = CoinSprite;
      const float coins = BuildingManager::I().ShopRewardCoin(value);
      look.text = sys::Format("+{0}", BigNum(static_cast<double>(coins), 0).ToString());
      break;
    }
    case mc::GoodsType::diamond: sprite = DiamondSprite; break;
    case mc::GoodsType::Oil: sprite = FuelSprite; break;
    case mc::GoodsType::EmployeeCertificate: sprite = CertificateSprite; break;
    case mc::GoodsType::Invest:
      // Without the flag the look goes back before text and icon are filled, just as for an
      // unlisted type.
      if (!withInvest) return look;
      sprite = InvestSprite;
      break;
    default: return look;
  }
  // The coin case has already written its own scaled text, which this line must not replace with
  // the raw multiple.
  if (type != mc::GoodsType::coin) look.text = sys::Format("+{0}", value);
  // The investment sprite is fetched from the shop panel's sprites, the others from the common
  // ones. With null assets the look still counts as shown: it has its text and a null icon.
  if (assets) look.icon = type == mc::GoodsType::Invest ? assets->GetShopPanelSprite(sprite) : assets->GetCommonSprite(sprite);
  look.shown = true;
  return look;
}

OfferGoodsLook OfferGoodsView::DecorationLook(AssetsManager* assets, int32_t buildingId, const std::string& facilitiesId,
                                              int32_t orderId) {
  OfferGoodsLook look;
  const BuildingConfig* building = assets ? assets->GetBuildingInfo(buildingId) : nullptr;
  if (!building) return look;
  const DIYItemInfo& diy = assets->GetDIYItemInfo(building->BType, facilitiesId);
  for (const DIYItemDetail& detail : diy.Details) {
    // The first detail with a matching order number wins; with no match the look stays unshown.
    if (detail.Order != orderId) continue;
    look.icon = assets->LoadDIYAtlas(building->BType, detail.Texture);
    look.text = "+1";
    look.shown = true;
    break;
  }
  return look;
}

std::string OfferGoodsView::RoleShredSprite(int32_t roleId) {
  // Role 0 has a fixed name; role 7 gives "img_tourist_sherd_7".
  return roleId == 0 ? std::string("img_tourist_sherd_super_256") : "img_tourist_sherd_" + std::to_string(roleId);
}

void OfferGoodsView::Apply(const OfferGoodsLook& look, engine::Image* icon, engine::Text* num) {
  if (!look.shown) return;
  if (icon) icon->SetSprite(look.icon);
  if (num) num->SetText(look.text);
}

engine::Image* OfferGoodsView::ImageAt(engine::Transform* slot, const char* child) {
  engine::Transform* t = slot ? slot->Find(child) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

engine::Text* OfferGoodsView::TextAt(engine::Transform* slot, const char* child) {
  engine::Transform* t = slot ? slot->Find(child) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace Marovia
