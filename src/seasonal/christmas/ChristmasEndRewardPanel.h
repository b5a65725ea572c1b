#pragma once
// The end reward of a finished contest: the win reward (diamonds) or the lose reward card, and a
// receive button that grants it, ends the player's contest and flies the reward to the HUD.
// Show([bool isWin]).
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class GetRewardItem;

class ChristmasEndRewardPanel : public Vosk::UIPanel {
  SYS_TYPE(ChristmasEndRewardPanel, "Marovia.ChristmasEndRewardPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "ChristmasEndRewardPanel";
  static constexpr float AnimBgDua = 0.25f;
  static constexpr float AnimTitleDua = 0.4f;
  static constexpr float AnimContinueTextDua = 0.25f;
  ~ChristmasEndRewardPanel() override;

  engine::Ref<engine::RectTransform> winItemRect, loseItem;
  engine::Ref<engine::Image> winDiamondIcon, loseIcon;
  engine::Ref<engine::Text> titleText, descrText, winRewardNumText, loseNumText;
  engine::Ref<engine::GameObject> receiveBtn;
  // The lose reward shown as a card of the reward pop-up.
  engine::Ref<GetRewardItem> loseRewardCard;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup, loseCanvasGroup;
  engine::AnimationCurve titleCurve, scaleCurve;
  static constexpr float AnimItemDua = 0.35f;
  static constexpr float AnimLoseItemDua = 0.55f;

  void ReadFields(const engine::ComponentFields& f);
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnReceive();
  bool IsWin() const { return _isWin; }

 private:
  void PlayOpening();
  bool _isWin = false;
  bool _paused = false;
  bool _closing = false;
  engine::SequencePtr _seq;
};

}  // namespace Marovia
