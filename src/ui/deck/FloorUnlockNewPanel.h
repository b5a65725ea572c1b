#pragma once
// The celebration of a deck just unlocked: the title, then the deck's facility cards flying in;
// continue is ignored until they have landed. Game and camera stay paused while it shows.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class FloorUnlockNewPanel : public Vosk::UIPanel {
  SYS_TYPE(FloorUnlockNewPanel, "Marovia.FloorUnlockNewPanel", Vosk::UIPanel)
 public:
  static constexpr float ItemWidth = 264.0f;
  static constexpr float ItemPadding = 40.0f;

  ~FloorUnlockNewPanel() override;

  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::RectTransform> itemContent;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::CanvasGroup> titleCanvasGroup;
  engine::Ref<engine::CanvasGroup> allConCanvasGroup;
  engine::Ref<engine::GameObject> buildingItemObj;
  engine::Ref<engine::Text> continueText;
  engine::Ref<engine::Text> titleText;

  // The row of n cards: its width and card i's x.
  static float ContentWidth(int32_t n);
  static float CardX(int32_t i);
  static const char* TitleKey(int32_t floorId);

  void UpdatePanel() override;
  // args: the floor id, then an optional completion action (may be null).
  void Show(const sys::Args& args) override;
  void OnHide() override;

  void OnContinueBtnClick();
  bool CanClose() const { return canClose; }
  const std::vector<engine::RectTransform*>& Items() const { return items; }

 private:
  void RewardStep();
  void KillSequences();

  int32_t floorId = 0;
  std::vector<engine::RectTransform*> items;
  std::function<void()> completeCb;
  bool canClose = false;
  engine::SequencePtr _showSeq, _rewardSeq, _hideSeq;
};

}  // namespace Marovia
