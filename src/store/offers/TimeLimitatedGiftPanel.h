#pragma once
// The time-limited resource pack panel: the current product of the one-time coin pack or of the
// diamond or certificate time-limited pack, with its amount, value, price and (timed packs) the
// time left. Closing the one-time pack without buying it declines it, unless the leave
// confirmation is pending, which then asks first. A kind or product missing from the tables leaves
// the panel without a product (logged): its buy button does nothing.
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Image;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

struct GiftConfig;

class TimeLimitatedGiftPanel : public CommonPopUpPanel {
  SYS_TYPE(TimeLimitatedGiftPanel, "Marovia.TimeLimitatedGiftPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "TimeLimitatedGiftPanel";
  ~TimeLimitatedGiftPanel() override;

  engine::Ref<engine::Button> payBtn, closeBtn;
  engine::Ref<engine::Text> priceText, timeText, resNum, offText, titleText;
  engine::Ref<engine::Image> resImage, bgImage, titleImage;
  engine::Ref<engine::RectTransform> disposableCon, timeCon;
  // Sprite names by art index.
  std::vector<std::string> bgSprites, titleSprites;
  engine::Ref<engine::skeleton::SkeletonGraphic> captainSpine;

  std::string giftLimitatingId;
  GiftType giftType = GiftType::None;
  const GiftConfig* _giftConfig = nullptr;

  void ReadFields(const engine::ComponentFields& fields);
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void PayBtnClick();
  void CloseBtnClick(bool isIAPHide);

 private:
  void RefreshTime();
  bool paused_ = false;
};

class DisposableGiftTipPanel : public CommonPopUpPanel {
  SYS_TYPE(DisposableGiftTipPanel, "Marovia.DisposableGiftTipPanel", CommonPopUpPanel)
 public:
  ~DisposableGiftTipPanel() override;
  engine::Ref<engine::Button> backBtn, closeBtn;
  void ReadFields(const engine::ComponentFields& fields);
  void Show(const sys::Args& args) override;
  void OnBackClick();
  void OnCloseClick();
};

}  // namespace Marovia
