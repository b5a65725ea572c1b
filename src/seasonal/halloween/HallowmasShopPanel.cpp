/*
 * Fills in what is particular to this pack on top of the shared skin-pack shop: its identity
 * through Info, the reaction to the shop's two messages, the list refresh after a purchase, and
 * the visitor's name and head.
 */
#include "seasonal/halloween/HallowmasShopPanel.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/shop/SkinShopPanelMsg.h"

namespace Marovia {

HallowmasShopPanel::~HallowmasShopPanel() = default;

void HallowmasShopPanel::DeclareFields(engine::FieldList<HallowmasShopPanel>& f) {
  f.Base(&SkinPackShopPanel::DeclareFields);
  f.Link("staminaDeratePerText", &HallowmasShopPanel::staminaDeratePerText);
  f.Link("diamondText", &HallowmasShopPanel::diamondText);
  f.Link("RoleNameText", &HallowmasShopPanel::RoleNameText);
  f.Link("HeadImg", &HallowmasShopPanel::HeadImg);
  f.Value("icons", &HallowmasShopPanel::icons);
}

ENGINE_COMPONENT_FIELDS(HallowmasShopPanel, "HallowmasShopPanel", &HallowmasShopPanel::DeclareFields);

const SkinPackShopPanel::Member& HallowmasShopPanel::Info() const {
  // Info returns a reference, so the entry is static and shared by every instance.
  static const Member member{GiftType::Hallowmas_Skin, MaroviaCommon::MaroviaSkinType::Hallowmas, ShipImgName, false};
  return member;
}

void HallowmasShopPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<HallowmasShopPanelMsg>(msgID)) {
    case HallowmasShopPanelMsg::HideShipShopPanel: HideAfterPurchase(); break;
    case HallowmasShopPanelMsg::InvokeHidePanel: SlideOut(nullptr); break;
    default: break;
  }
}

void HallowmasShopPanel::AfterPurchase(Vosk::ILifeScope* scope) { SkinPackShopRefreshOpenList(scope); }

void HallowmasShopPanel::ShowGoods(const GiftInfo& goods) {
  // The base shows every kind of goods first; only a visitor needs the extra name and head below.
  SkinPackShopPanel::ShowGoods(goods);
  if (goods.GoodsType != MaroviaCommon::GoodsType::Visitor) return;
  // The pack's role is one of two; any id but the first shows the second.
  const bool first = goods.GoodsId == FirstRole;
  if (engine::Text* t = RoleNameText.Get()) t->SetText(Text(first ? "VisitorName_400042" : "VisitorName_400045"));
  // icons must list the heads in the order of the names: index 0 for FirstRole, 1 for the other.
  // If the list is too short, the head keeps the sprite it had.
  const size_t index = first ? 0 : 1;
  if (engine::Image* head = HeadImg.Get(); head && _assetsManager && index < icons.size())
    head->SetSprite(_assetsManager->GetSkinPreview(icons[index]));
}

}  // namespace Marovia
