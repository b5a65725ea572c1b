#pragma once
// The shop of the Hallowmas skin pack (the Hallowmas hull and a special visitor, whose name and
// head it shows): a skin-pack shop (SkinPackShopPanel) of the Hallowmas_Skin pack. Opened from the
// skin list with no arguments; after the purchase it refreshes the skin list only while that is open.
//
// Template fields: those of SkinPackShopPanel with "staminaDeratePerText" and "diamondText", and
// "RoleNameText", "HeadImg" and "icons" (the two heads' sprite names).
#include <cstdint>
#include <string>
#include <vector>

#include "store/shop/SkinPackShopPanel.h"

namespace Marovia {

class HallowmasShopPanel : public SkinPackShopPanel {
  SYS_TYPE(HallowmasShopPanel, "Marovia.HallowmasShopPanel", SkinPackShopPanel)
 public:
  static constexpr const char* ShipImgName = "skin_hallowmas_preview";

  ~HallowmasShopPanel() override;
  static void DeclareFields(engine::FieldList<HallowmasShopPanel>& f);

  static constexpr int32_t FirstRole = 400042;
  engine::Ref<engine::Text> RoleNameText;
  engine::Ref<engine::Image> HeadImg;
  // The two roles' heads, by name in the skin preview atlas (the shop loads it).
  std::vector<std::string> icons;

  const Member& Info() const override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

 protected:
  void AfterPurchase(Vosk::ILifeScope* scope) override;
  void ShowGoods(const GiftInfo& goods) override;
};

}  // namespace Marovia
