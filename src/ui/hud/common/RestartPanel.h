#pragma once
// The notice after a save restore or an account deletion: it closes every other panel above the
// bottom layer, holds camera and game, and its one button quits the application.
// Show([title key, description key]).
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

class RestartPanel : public CommonPopUpPanel {
  SYS_TYPE(RestartPanel, "Marovia.RestartPanel", CommonPopUpPanel)
 public:
  ~RestartPanel() override;

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> desText;
  engine::Ref<engine::Button> confirmBtn;

  void Show(const sys::Args& args) override;
  void ReadFields(const engine::ComponentFields& fields);
};

}  // namespace Marovia
