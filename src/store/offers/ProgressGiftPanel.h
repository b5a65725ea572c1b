#pragma once
// The progress pack panel: one of the three progress packs with its art set, rewards (coins scaled
// by the ship level), price beside the crossed-out worth price and value percent. On closing, the
// pack's icon flies to the HUD's shop button, where the packs stay on sale. An id missing from the
// pack table leaves the panel without rewards (logged).
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class ProgressGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(ProgressGiftPanel, "Marovia.ProgressGiftPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "ProgressGiftPanel";
  static constexpr float IconFlyTime = 0.5f;
  ~ProgressGiftPanel() override;

  engine::Ref<engine::Button> payBtn, closeBtn;
  engine::Ref<engine::Text> quotaText, priceText, virtualPriceText, offText, titleText;
  std::vector<engine::Ref<engine::RectTransform>> awardItems;
  engine::Ref<engine::Image> titleBg, Bg, xiangzi, giftIcon, offImage;
  std::string giftId;
  std::string iconBgName;

  void ReadFields(const engine::ComponentFields& fields);
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void PayBtnClick();
  void CloseBtnClick();

 private:
  engine::SequencePtr sequence;
  engine::TweenPtr flight_;
  bool paused_ = false;
};

}  // namespace Marovia
