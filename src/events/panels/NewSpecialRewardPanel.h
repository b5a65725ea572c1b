#pragma once
// The special reward of a sight at sea: the event's coin reward scaled by the photo multiplier
// (take, reason Seek) or that times the row's advert multiplier (a rewarded advert). The reward
// pop-up goes to the front of the automatic pop-up queue; hiding ends the event ("manual") and
// resumes the game whatever its pause owner.
#include <cstdint>
#include <string>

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

class NewSpecialRewardPanel : public CommonPopUpPanel {
  SYS_TYPE(NewSpecialRewardPanel, "Marovia.NewSpecialRewardPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "ad_seek";
  static constexpr const char* yellowBtnBg = "btn_yellow";
  static constexpr const char* blackBtnBg = "btn_black";

  ~NewSpecialRewardPanel() override;

  engine::Ref<engine::Button> TakeBtn, AdBtn;
  engine::Ref<engine::Image> TitleImage, adBtnImg;
  engine::Ref<engine::RectTransform> multipleBg, adDataMono;
  engine::Ref<engine::Text> multipleText, AdCoinText, coinText, TitleText, desText;

  SailingEventType _sailingEventType = SailingEventType::None;
  const EventControlDetail* detail = nullptr;
  int32_t _rewardCoin = 0;
  int32_t adCoin = 0;
  std::string _adId;
  std::string eventName;
  std::string desKey;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void UpdateBtn(bool ready);
  void TakeBtnClick();
  void AdBtnClick();
  void OnAdResult(bool rewarded);
  void ShowReward(int32_t coins);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
  bool paid_ = false;
};

}  // namespace Marovia
