#pragma once
// Finishes a running construction or upgrade at once, for diamonds or one rewarded advert. The
// price is fixed when the pop-up opens; a purchase closes the pop-up first and then completes the
// building, and taps after closing has begun buy nothing, so a double tap pays once.
#include <cstdint>
#include <memory>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class Building;

class BuildSpeedUpPanel : public CommonPopUpPanel {
  SYS_TYPE(BuildSpeedUpPanel, "Marovia.BuildSpeedUpPanel", CommonPopUpPanel)
 public:
  static constexpr const char* AdPlacement = "build_speedUp";
  // The diamond button's width when it stands alone.
  static constexpr float DiamondBtnLongW = 400.0f;

  ~BuildSpeedUpPanel() override;

  engine::Ref<engine::Button> diamondBuyBtn;
  engine::Ref<engine::Button> adBuyBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> costDiamondText;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> DescrText;
  engine::Ref<engine::Image> adBuyBtnBgImg;
  std::shared_ptr<engine::Sprite> adEnableBgSp;
  std::shared_ptr<engine::Sprite> unEnableBgSp;
  engine::Ref<engine::GameObject> diamondShiny;
  engine::Ref<engine::GameObject> adShiny;
  engine::Ref<engine::RectTransform> diamondCon;
  engine::Ref<engine::GameObject> adTipIcon;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnDiamondBuyBtnClick();
  void OnAdBtnClick();
  void OnCloseBtnClick();
  void UpdateBtn(bool ready);

  static void DeclareFields(engine::FieldList<BuildSpeedUpPanel>& f);

  int32_t CostDiamond() const { return _costDiamond; }
  Building* Target() const { return _building.Get(); }

 private:
  void Finish();
  // Completes the running construction or upgrade, if any.
  static void FinishBuilding(Building* b);
  void SlideDiamondCon(bool in);

  bool _bound = false;
  engine::Ref<Building> _building;
  int32_t _costDiamond = 0;
  bool _clickClose = false;
  bool _listening = false;
};

}  // namespace Marovia
