#pragma once
// The second scenery pop-up, opened by the tap on the visitor's countdown bubble once its first
// countdown has run: start shows the sight (EventManager.FocusEvent); close ends the event. Either
// way the camera and the game are resumed before it closes.
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class Visitor;

class NewSceneryTwoPanel : public CommonPopUpPanel {
  SYS_TYPE(NewSceneryTwoPanel, "Marovia.NewSceneryTwoPanel", CommonPopUpPanel)
 public:
  ~NewSceneryTwoPanel() override;

  engine::Ref<engine::Button> startBtn, closeBtn;
  engine::Ref<engine::Image> TitleImage;
  engine::Ref<engine::Text> desText;

  engine::Ref<Visitor> visitor;
  SailingEventType _sailingEventType = SailingEventType::None;
  std::string imageName;
  std::string eventName;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void StartBtnClick();
  void CloseBtnClick();

 private:
  void ResumeOnce();
  bool paused_ = false;
};

}  // namespace Marovia
