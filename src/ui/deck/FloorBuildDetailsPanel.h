#pragma once
// A facility's details from the locked-deck hint: its name and large picture, the frame sized
// around the picture.
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class FloorBuildDetailsPanel : public CommonPopUpPanel {
  SYS_TYPE(FloorBuildDetailsPanel, "Marovia.FloorBuildDetailsPanel", CommonPopUpPanel)
 public:
  static constexpr float PictureScale = 1.1f;
  static constexpr float FrameExtraW = 180.0f;
  static constexpr float FrameExtraH = 280.0f;

  ~FloorBuildDetailsPanel() override;

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Image> MoreGameBtnImage;
  engine::Ref<engine::Text> TitleText;

  void UpdatePanel() override;
  // args: the facility's hint row (const FloorUnlockHintItemInfo*).
  void Show(const sys::Args& args) override;
  void OnCloseBtnClick();
};

}  // namespace Marovia
