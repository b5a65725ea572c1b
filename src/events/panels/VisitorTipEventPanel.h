#pragma once
// The tip pop-up of an eating visitor: take the tip (raised by the role's bonus) or watch a
// rewarded advert for the tip times the row's multiplier (reason tip). It has no close button;
// every way out ends the tip event and runs the opener's callback once, as it hides.
#include <cstdint>
#include <functional>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class Visitor;

class VisitorTipEventPanel : public CommonPopUpPanel {
  SYS_TYPE(VisitorTipEventPanel, "Marovia.VisitorTipEventPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "ad_seek";

  ~VisitorTipEventPanel() override;

  engine::Ref<engine::Button> takeBtn, AdBtn;
  engine::Ref<engine::Image> headPortrait, visitorStar;
  engine::Ref<engine::Text> coinText, adCoinText, bonusCoinText, multipleText;
  engine::Ref<engine::RectTransform> starLevel, adDataMono;

  engine::Ref<Visitor> visitor;
  SailingEventType _sailingEventType = SailingEventType::None;
  const EventControlDetail* detail = nullptr;
  int32_t _rewardCoin = 0;
  std::string _adId;
  std::function<void()> _action;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void UpdateBtn(bool ready);
  void TakeBtnClick();
  void AdBtnClick();
  void OnAdResult(bool rewarded);
  void ShowRewardUI(MaroviaCommon::GoodsType goods, int32_t value);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
  bool paid_ = false;
};

}  // namespace Marovia
