/*
 * Adapts the shared skin-pack shop to the Christmas pack: Info supplies the pack's data, and
 * Invoke maps message ids to the two ways of closing.
 */
#include "seasonal/christmas/ChristmasShopPanel.h"

#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/shop/SkinShopPanelMsg.h"

namespace Marovia {

ChristmasShopPanel::~ChristmasShopPanel() = default;

void ChristmasShopPanel::DeclareFields(engine::FieldList<ChristmasShopPanel>& f) {
  f.Base(&SkinPackShopPanel::DeclareFields);
  f.Link("staminaDeratePerText", &ChristmasShopPanel::staminaDeratePerText);
  f.Link("diamondText", &ChristmasShopPanel::diamondText);
}

ENGINE_COMPONENT_FIELDS(ChristmasShopPanel, "ChristmasShopPanel", &ChristmasShopPanel::DeclareFields);

// The member is built on the first call and lives until the program ends, so callers may keep the
// reference.
const SkinPackShopPanel::Member& ChristmasShopPanel::Info() const {
  static const Member member{GiftType::Christmas_Skin, MaroviaCommon::MaroviaSkinType::Xmas, ShipImgName, false};
  return member;
}

void ChristmasShopPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<ChristmasShopPanelMsg>(msgID)) {
    // A finished purchase closes through HideAfterPurchase, while the back key only slides the
    // panel out; other ids do nothing.
    case ChristmasShopPanelMsg::HideShipShopPanel: HideAfterPurchase(); break;
    case ChristmasShopPanelMsg::InvokeHidePanel: SlideOut(nullptr); break;
    default: break;
  }
}

void ChristmasShopPanel::AfterPurchase(Vosk::ILifeScope* scope) { SkinPackShopRefreshOpenList(scope); }

}  // namespace Marovia
