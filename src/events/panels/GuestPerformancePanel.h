#pragma once
// The guest performance pop-up (the pool party): an advert button and a close button. Nothing
// opens it and nothing gives it an event row, so it reports the advert and the close only when it
// has one; its close still ends the group-1 event.
#include <cstdint>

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

class GuestPerformancePanel : public CommonPopUpPanel {
  SYS_TYPE(GuestPerformancePanel, "Marovia.GuestPerformancePanel", CommonPopUpPanel)
 public:
  static constexpr const char* Placement = "poolparty";

  ~GuestPerformancePanel() override;

  engine::Ref<engine::RectTransform> tipIcon, adDataMono;
  engine::Ref<engine::Button> adBtn, closeBtn;
  engine::Ref<engine::Image> adBtnImg;
  engine::Ref<engine::Text> descrText;

  const EventControlDetail* _eventDetail = nullptr;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void UpdateBtn(bool ready);
  void OnAdResult(bool rewarded);
  void CloseBtnClick();

 private:
  void Listen(bool on);
  bool listening_ = false;
  bool paused_ = false;
};

}  // namespace Marovia
