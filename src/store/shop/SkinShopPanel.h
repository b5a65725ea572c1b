#pragma once
// The aurora skin pack, sold from the skin list's aurora card and once by the guide: the skin-pack
// shop of the Aurora_Skin pack with the aurora hull's preview, plus a badge that pulses every few
// seconds. Opening it enters the aurora pack as a running offer (from ship level 10, while the
// skin is not owned). After the purchase it shows the skin list, or refreshes it when it is open.
//
// Template fields: those of SkinPackShopPanel with "diamondText3" and "StaminaDeratePerText2" as
// the diamond and reduction labels, and "img_christmas_countdown_big" (the badge).
#include "store/shop/SkinPackShopPanel.h"

namespace Marovia {

class SkinShopPanel : public SkinPackShopPanel {
  SYS_TYPE(SkinShopPanel, "Marovia.SkinShopPanel", SkinPackShopPanel)
 public:
  static constexpr const char* ShipImgName = "skin_Aurora";

  ~SkinShopPanel() override;
  static void DeclareFields(engine::FieldList<SkinShopPanel>& f);

  engine::Ref<engine::Transform> img_christmas_countdown_big;

  const Member& Info() const override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args& args) override;
  void OnHide() override;

  // The badge's endless pulse; a new showing replaces it.
  const engine::SequencePtr& Sequence() const { return sequence; }
  // The flag the opener passed (the list true, the guide false); nothing depends on it.
  bool OpenedFromList() const { return fromList_; }

 protected:
  void AfterPurchase(Vosk::ILifeScope* scope) override;

 private:
  engine::SequencePtr sequence;
  bool fromList_ = false;
};

}  // namespace Marovia
