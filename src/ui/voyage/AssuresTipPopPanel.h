#pragma once
// The vacancy tip shown before confirming a draw while guest-room places of some star level are
// free: the vacancy rows again, a button back to recruiting and one that confirms anyway.
#include <cstdint>
#include <memory>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "runtime/core/Event.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct SolicitingDisplay;

class AssuresTipPopPanel : public CommonPopUpPanel {
  SYS_TYPE(AssuresTipPopPanel, "Marovia.AssuresTipPopPanel", CommonPopUpPanel)
 public:
  ~AssuresTipPopPanel() override;

  void UpdatePanel() override;
  // [display, confirm action]
  void Show(const sys::Args& args) override;
  void OnConfirm();
  void Close();

  engine::Ref<engine::Button> confirmBtn, StayBtn, CloseBtn;
  engine::Ref<engine::RectTransform> threeStar, twoStar, oneStar;
  engine::Ref<engine::Text> threeAtCount, twoAtCount, oneAtCount;
  engine::Ref<engine::Text> threeMaxCount, twoMaxCount, oneMaxCount;

 private:
  std::shared_ptr<SolicitingDisplay> _solicitingDisplay;
  sys::Action<> confirmAction;
};

}  // namespace Marovia
