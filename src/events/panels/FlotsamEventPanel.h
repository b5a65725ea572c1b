#pragma once
// The flotsam pop-up of the wooden box and the two containers: take the content, or watch a
// rewarded advert for the content times the row's multiplier; either way the container emerges and
// opens, the content is granted (reason drift), the reward pop-up shows and the event closes
// ("manual"). The back key does not reach it.
#include <cstdint>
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
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class FlotsamEventPanel : public CommonPopUpPanel {
  SYS_TYPE(FlotsamEventPanel, "Marovia.FlotsamEventPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "drift";
  static constexpr float dismissDua = 0.3f;
  static constexpr const char* TitleKey = "Event_title_container";

  // What each container holds and how it looks; a kind without content has goods None.
  struct Content {
    MaroviaCommon::GoodsType goods = MaroviaCommon::GoodsType::coin;
    bool known = false;
    const char* icon = "";
    const char* title = "";
    const char* emerge = "";
    const char* open = "";
  };
  static Content ContentOf(SailingEventType type);

  ~FlotsamEventPanel() override;

  engine::Ref<engine::Button> TakeBtn, AdBtn;
  engine::Ref<engine::Image> TitleImage, adBtnImg, coinIcon, AdCoinIcon;
  engine::Ref<engine::RectTransform> multipleBg, adDataMono;
  engine::Ref<engine::Text> AdCoinText, multipleText, coinText, TitleText, desText;
  engine::Ref<engine::skeleton::SkeletonGraphic> FlotsamAnima;

  SailingEventType sailingEventType = SailingEventType::None;
  const EventControlDetail* detail = nullptr;
  int32_t reward = 0;
  bool watchAd = false;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void UpdateBtn(bool ready);
  void TakeBtnClick();
  void AdBtnClick();
  void OnAdResult(bool rewarded);
  // Emerge, open, then the grant.
  void OpenContainer();

 private:
  void PlayOnce(const std::string& animation, std::function<void()> done);
  void Grant();
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
  bool opening_ = false;
};

}  // namespace Marovia
