#pragma once
// The one-time pop-up that pays the compensation diamonds kept in the player's profile. Showing it
// marks the profile compensated; only the confirm button pays (and closes it), so a game quit with
// the pop-up open brings it back at the next start.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class RegainDiamondPanel : public Vosk::UIPanel {
  SYS_TYPE(RegainDiamondPanel, "Marovia.RegainDiamondPanel", Vosk::UIPanel)
 public:
  static constexpr float dismissDua = 0.3f;
  // The message text stops growing the panel at this height.
  static constexpr float MaxTipHeight = 300.0f;
  static constexpr const char* PanelName = "RegainDiamondPanel";

  ~RegainDiamondPanel() override;

  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Text> tip;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> bgCon;
  engine::Ref<engine::RectTransform> diamondView;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ConfirmClick();

 private:
  engine::SequencePtr seq;
  bool paused_ = false;
  bool paid_ = false;
};

}  // namespace Marovia
