#pragma once
// The piggy bank's panel: the pot against its purchase threshold and cap, its value label, the
// time left and the buy button, which works only once the pot reaches the threshold. After the
// pop-in the gauge counts up from the pot the player last saw, which is then saved as seen.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Marovia {

struct PiggyBankConfig;

class SavingGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(SavingGiftPanel, "Marovia.SavingGiftPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "SavingGiftPanel";
  static constexpr const char* TitleSpritePrefix = "img_saving_pot_popup_title_text_";
  static constexpr float CountUpDua = 1.0f;

  ~SavingGiftPanel() override;
  static void DeclareFields(engine::FieldList<SavingGiftPanel>& f);

  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> startText;
  engine::Ref<engine::Text> centerText;
  engine::Ref<engine::Text> endText;
  engine::Ref<engine::Text> atDiamondText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> OffText;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Slider> giftSlider;
  engine::Ref<engine::Image> PayBtnImage;
  engine::Ref<engine::Image> TitleImage;
  engine::Ref<engine::Image> FreeImage;
  int32_t startInt = 0;
  std::string btn_black = "btn_black";
  std::string btn_yellow = "btn_yellow";

  // The value percent the label shows for a pot of `diamondCount`.
  static int32_t CalculateDiscount(int32_t diamondCount);

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void PayBtnClick();
  void CloseBtnClick();
  // The buy button works (yellow and pulsing) only from the purchase threshold.
  bool PayEnabled() const { return payEnabled_; }
  bool Pulsing() const { return btnSequence && btnSequence->IsActive(); }

 private:
  const PiggyBankConfig* Row() const;
  engine::SequencePtr Pulse(engine::Transform* target) const;
  void CountUp();

  engine::SequencePtr sequence;
  engine::SequencePtr btnSequence;
  engine::TweenerPtr countUp_;
  bool paused_ = false;
  bool payEnabled_ = false;
  bool closing_ = false;
};

}  // namespace Marovia
