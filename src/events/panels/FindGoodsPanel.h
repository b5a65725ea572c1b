#pragma once
// The lost-item pop-up: a visitor's request to find a lost item (accept starts the search, close
// ends the event, "manual"), a reminder of a running search (never ends the event) and the found
// item with its coin reward (take, or a rewarded advert for the reward times the row's multiplier;
// reason Seek). The base reward stays in the scheduler's findGoodsReward from the request's first
// view until it is paid.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/Ref.h"
#include "events/panels/ShowFindGoodsType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class Visitor;

enum class FindGoodsPanelMsg : int32_t { InvokeHidePanel = 0, Tutorial5 = 1 };

class FindGoodsPanel : public CommonPopUpPanel {
  SYS_TYPE(FindGoodsPanel, "Marovia.FindGoodsPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "ad_seek";
  static constexpr float dismissDua = 0.3f;

  ~FindGoodsPanel() override;

  engine::Ref<engine::Button> TakeBtn, AdBtn, NoProblemBtn, CloseBtn;
  engine::Ref<engine::Image> TitleImage, adBtnImg, headPortrait, visitorStar;
  engine::Ref<engine::RectTransform> FindOut, FindStart, multipleBg, tutoTip, starLevel, adDataMono;
  engine::Ref<engine::Text> floorText, timeText, startDesText, AdCoinText, multipleText, coinText, outDesText,
      bonusCoinText;

  engine::Ref<Visitor> visitor;
  SailingEventType sailingEventType = SailingEventType::None;
  int32_t rewardCoin = 0;
  const EventControlDetail* detail = nullptr;
  std::string adId;
  bool isFirst = false;
  ShowFindGoodsType showFindGoodsType = ShowFindGoodsType::None;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void UpdateBtn(bool ready);
  void NoProblemBtnClick();
  void HidePanel();
  void TakeBtnClick();
  void AdBtnClick();
  void OnAdResult(bool rewarded);
  void ShowRewardUI(MaroviaCommon::GoodsType goods, int32_t value);

 private:
  void Listen(bool on);
  bool FindGoodsTutorialDone() const;
  bool listening_ = false;
  bool paused_ = false;
  bool paid_ = false;
};

}  // namespace Marovia
