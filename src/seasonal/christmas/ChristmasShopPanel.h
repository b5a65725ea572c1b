#pragma once
// The shop of the Christmas skin pack (the Xmas hull): a skin-pack shop (SkinPackShopPanel) of the
// Christmas_Skin pack. Opened from the skin list with no arguments; after the purchase it refreshes
// the skin list only while that is open.
//
// Template fields: those of SkinPackShopPanel with "staminaDeratePerText" and "diamondText".
#include <cstdint>

#include "store/shop/SkinPackShopPanel.h"

namespace Marovia {

class ChristmasShopPanel : public SkinPackShopPanel {
  SYS_TYPE(ChristmasShopPanel, "Marovia.ChristmasShopPanel", SkinPackShopPanel)
 public:
  static constexpr const char* ShipImgName = "skin_xmas_preview";

  ~ChristmasShopPanel() override;
  static void DeclareFields(engine::FieldList<ChristmasShopPanel>& f);

  const Member& Info() const override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

 protected:
  void AfterPurchase(Vosk::ILifeScope* scope) override;
};

}  // namespace Marovia
