#pragma once
// The tester's confirmation that wipes the player's data: every preference and the profile go;
// the diamonds bought in the shop stay recorded on the new profile, and the purchase and ship
// skin records are written again. Then the application ends.
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
}

namespace Marovia {

class ClearAllDataPanel : public Vosk::UIPanel {
  SYS_TYPE(ClearAllDataPanel, "Marovia.ClearAllDataPanel", Vosk::UIPanel)
 public:
  static constexpr float EntranceStartScale = 0.5f;
  static constexpr float EntranceDuration = 0.3f;

  ~ClearAllDataPanel() override;

  engine::Ref<engine::Button> confirmBtn;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  void ClearAllData();

 private:
  void StopEntrance();

  engine::TweenerPtr _entrance;
};

}  // namespace Marovia
