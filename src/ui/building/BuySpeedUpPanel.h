#pragma once
// The game speed-up pop-up: the first speed-up is free, later ones cost diamonds or one rewarded
// advert under the daily limit. A purchase replaces what is left with a full speed-up and tells
// the HUD to judge it again; the countdown itself is the HUD's.
#include <cstdint>
#include <memory>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class BuySpeedUpPanel : public CommonPopUpPanel {
  SYS_TYPE(BuySpeedUpPanel, "Marovia.BuySpeedUpPanel", CommonPopUpPanel)
 public:
  static constexpr float DiamondBtnLongW = 400.0f;
  static constexpr const char* AdPlacement = "ad_speed";

  ~BuySpeedUpPanel() override;

  engine::Ref<engine::Button> diamondBtn;
  engine::Ref<engine::Button> freeBtn;
  engine::Ref<engine::Button> adBuyBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> costDiamondText;
  engine::Ref<engine::Text> adLimintText;
  engine::Ref<engine::Text> descrText;
  engine::Ref<engine::Image> adBuyBtnBgImg;
  std::shared_ptr<engine::Sprite> enableBgSp;
  std::shared_ptr<engine::Sprite> unEnableBgSp;
  engine::Ref<engine::GameObject> diamondShiny;
  engine::Ref<engine::GameObject> freeShiny;
  engine::Ref<engine::GameObject> adShiny;
  engine::Ref<engine::RectTransform> diamondCon;
  engine::Ref<engine::RectTransform> adBuyBtnCon;
  engine::Ref<engine::GameObject> adTipIcon;

  // The speed factor in per cent, halves to even (1.5 -> 150).
  static int32_t SpeedPercent(float gameSpeedUp);

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void UpdateADBtn(bool ready);
  void OnFreeBtnClick();
  void OnDiamondBtnClick();
  void OnAdBtnClick();
  void OnCloseBtnClick();

  bool Closing() const { return _clickClose; }

 private:
  void HandleBuy(bool isAD);

  engine::SequencePtr _diamondConSeq;
  float _diamondWidth = 0.0f;
  bool _clickClose = false;
  bool _adListening = false;
};

}  // namespace Marovia
