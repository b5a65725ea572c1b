#pragma once
// The extra-visitor pop-up of the helicopter and the hot-air balloon: a rewarded advert brings a
// rich passenger aboard at floor 1 and closes the event ("manual"); the close button, message 0 or
// the back key run the opener's leave callback (the aircraft leaves, "incomplete").
#include <functional>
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

enum class ExtraVisitorPanelMsg : int32_t { InvokeHidePanel = 0 };

class ExtraVisitorPanel : public CommonPopUpPanel {
  SYS_TYPE(ExtraVisitorPanel, "Marovia.ExtraVisitorPanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "more_passenger";
  static constexpr const char* yellowBtnBg = "btn_yellow";
  static constexpr const char* blackBtnBg = "btn_black";
  static constexpr const char* img_event_extra_tourist_helicopter = "img_event_extra_tourist_helicopter";
  static constexpr const char* img_event_extra_tourist_ballon = "img_event_extra_tourist_ballon";
  // Kind to description key.
  static std::string TitleKeyOf(SailingEventType type);

  ~ExtraVisitorPanel() override;

  engine::Ref<engine::Button> AdBtn, CloseBtn;
  engine::Ref<engine::Image> TitleImage, adBtnImg;
  engine::Ref<engine::RectTransform> adDataMono;
  engine::Ref<engine::Text> desText, TitleText;

  SailingEventType sailingEventType = SailingEventType::None;
  const EventControlDetail* detail = nullptr;
  std::string adId;
  std::function<void()> action;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void UpdateBtn(bool ready);
  void Close();
  void OnAdResult(bool rewarded);

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
};

}  // namespace Marovia
