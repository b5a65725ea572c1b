#pragma once
// The announcement of a sight at sea, opened by the tap on the foredeck visitor's bubble: "no
// problem" lengthens the voyage by the row's duration and starts the visitor's scenery countdown;
// the close button, message 0 or the back key end the event.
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

class Visitor;

enum class NewSpecialSceneryPanelMsg : int32_t { InvokeHidePanel = 0 };

class NewSpecialSceneryPanel : public CommonPopUpPanel {
  SYS_TYPE(NewSpecialSceneryPanel, "Marovia.NewSpecialSceneryPanel", CommonPopUpPanel)
 public:
  ~NewSpecialSceneryPanel() override;

  engine::Ref<engine::Button> NoProblemBtn, CloseBtn;
  engine::Ref<engine::Image> TitleImage, headPortrait;
  engine::Ref<engine::Text> desText, visitorText;
  engine::Ref<engine::RectTransform> visitorBg, sceneryImage;

  engine::Ref<Visitor> visitor;
  const EventControlDetail* detail = nullptr;
  SailingEventType _sailingEventType = SailingEventType::None;
  std::string eventName;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void NoProblemBtnClick();
  void CloseBtnClick();

 private:
  bool paused_ = false;
};

}  // namespace Marovia
