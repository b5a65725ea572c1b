#pragma once
// The maintenance advert pop-up: holds the game and the camera while shown and draws its advert
// button by rewarded-advert availability. No screen opens it; its advert and get buttons have no
// effect, and its close button closes it.
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Marovia {

class MaintainSmokePanel : public CommonPopUpPanel {
  SYS_TYPE(MaintainSmokePanel, "Marovia.MaintainSmokePanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "MaintainSmokePanel";
  static constexpr const char* Placement = "mechanical";
  ~MaintainSmokePanel() override;

  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Button> getBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::RectTransform> adYellowBg;
  engine::Ref<engine::RectTransform> adBlackBg;
  engine::Ref<engine::RectTransform> adShine;
  engine::Ref<engine::RectTransform> adTipIcon;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  // Advert availability changed.
  void UpdateBtn(bool ready);

 private:
  bool _listening = false;
};

}  // namespace Marovia
