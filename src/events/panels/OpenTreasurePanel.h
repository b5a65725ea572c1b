#pragma once
// The treasure pop-up: the request to go and find the box on its floor (go starts the search,
// close ends the event, "close"), a reminder of the running search (never ends it) and the box
// itself, opened by a rewarded advert for coins, diamonds or certificates (about a third each,
// reason Randombox) before the reward pop-up shows.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/EventConfigRecords.h"
#include "engine/core/Ref.h"
#include "events/panels/ShowFindGoodsType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class Visitor;

enum class OpenTreasurePanelMsg : int32_t { InvokeHidePanel = 0 };

class OpenTreasurePanel : public CommonPopUpPanel {
  SYS_TYPE(OpenTreasurePanel, "Marovia.OpenTreasurePanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "randombox";
  static constexpr const char* dakai = "dakai";
  static constexpr const char* dakai2 = "dakai2";
  static constexpr const char* TitleKey = "Event_title_box";
  // Seconds after which the prize is presented even when the box's opening never reports its end.
  static constexpr float OpenTimeOut = 3.0f;

  struct Prize {
    MaroviaCommon::GoodsType goods = MaroviaCommon::GoodsType::coin;
    int32_t amount = 0;
  };
  // The box's prize for the drawn kind (0 coins, 1 diamonds, 2 certificates); the diamond and
  // certificate amounts are drawn from the row's ranges, 0 with a log line when a range is short.
  static Prize PrizeOf(int32_t kind, int32_t rewardCoin, const EventControlDetail& row);

  ~OpenTreasurePanel() override;

  engine::Ref<engine::RectTransform> tipIcon, adDataMono;
  engine::Ref<engine::Button> adBtn, closeBtn, goBtn, getBtn;
  engine::Ref<engine::Image> adBtnImg, iconImg;
  engine::Ref<engine::skeleton::SkeletonGraphic> baoxiang;
  engine::Ref<engine::Text> titleText, descrText, adText;

  bool isFind = false;
  SailingEventType eventType = SailingEventType::None;
  const EventControlDetail* eventDetail = nullptr;
  int32_t rewardCoin = 0;
  std::string adId;
  MaroviaCommon::AddPropertyType addPropertyType = MaroviaCommon::AddPropertyType::Randombox;
  ShowFindGoodsType showFindGoodsType = ShowFindGoodsType::None;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void UpdateBtn(bool ready);
  void OnGoBtn();
  void OnCloseBtnClick();
  void OnAdBtn();
  void OnAdResult(bool rewarded);

 private:
  Visitor* BoxVisitor() const;
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
  bool opening_ = false;
};

}  // namespace Marovia
