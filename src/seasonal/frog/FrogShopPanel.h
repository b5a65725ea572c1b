#pragma once
// The shop of the frog skin pack (the Frog hull): a skin-pack shop (SkinPackShopPanel) of the
// Frog_Skin pack, on the top layer, so it waits its turn there. Opened from the skin list with no
// arguments; after the purchase it refreshes the skin list only while that is open.
//
// Template fields: those of SkinPackShopPanel with "staminaDeratePerText" and "diamondText".
#include <cstdint>

#include "store/shop/SkinPackShopPanel.h"

namespace Marovia {

class FrogShopPanel : public SkinPackShopPanel {
  SYS_TYPE(FrogShopPanel, "Marovia.FrogShopPanel", SkinPackShopPanel)
 public:
  static constexpr const char* ShipImgName = "skin_frog_preview";

  ~FrogShopPanel() override;
  static void DeclareFields(engine::FieldList<FrogShopPanel>& f);

  const Member& Info() const override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

 protected:
  void AfterPurchase(Vosk::ILifeScope* scope) override;
};

}  // namespace Marovia
