/*
 * Supplies the frog pack's data to the shared skin-pack shop and routes the executor's messages to
 * the base class's closing methods.
 */
#include "seasonal/frog/FrogShopPanel.h"

#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/shop/SkinShopPanelMsg.h"

namespace Marovia {

FrogShopPanel::~FrogShopPanel() = default;

void FrogShopPanel::DeclareFields(engine::FieldList<FrogShopPanel>& f) {
  f.Base(&SkinPackShopPanel::DeclareFields);
  f.Link("staminaDeratePerText", &FrogShopPanel::staminaDeratePerText);
  f.Link("diamondText", &FrogShopPanel::diamondText);
}

ENGINE_COMPONENT_FIELDS(FrogShopPanel, "FrogShopPanel", &FrogShopPanel::DeclareFields);

// Returns one static member, built on first use, so the reference stays valid after the call.
const SkinPackShopPanel::Member& FrogShopPanel::Info() const {
  static const Member member{GiftType::Frog_Skin, MaroviaCommon::MaroviaSkinType::Frog, ShipImgName, false};
  return member;
}

void FrogShopPanel::Invoke(int32_t msgID, const sys::Args&) {
  switch (static_cast<FrogShopPanelMsg>(msgID)) {
    case FrogShopPanelMsg::HideShipShopPanel: HideAfterPurchase(); break;
    // The back key's path passes no callback to SlideOut; the purchase path above uses
    // HideAfterPurchase instead.
    case FrogShopPanelMsg::InvokeHidePanel: SlideOut(nullptr); break;
    default: break;
  }
}

void FrogShopPanel::AfterPurchase(Vosk::ILifeScope* scope) { SkinPackShopRefreshOpenList(scope); }

}  // namespace Marovia
