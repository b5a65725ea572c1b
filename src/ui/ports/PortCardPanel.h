#pragma once
// What the port list and a port's option panel share: the close and mask buttons, the darkened
// background, the row of cards that opens out from the left while the background darkens (the
// first card on top until the row has settled), and closing, which hides and destroys the panel.
// Each panel builds its own cards and says what it does once the row has settled and before it
// closes. Template fields "closeBtn", "maskBtn", "bgImg", "_contentSize" (the row) and
// "showAnimDua".
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Marovia {

class PortCardPanel : public Vosk::UIPanel {
  SYS_TYPE(PortCardPanel, "Marovia.PortCardPanel", Vosk::UIPanel)
 public:
  static void DeclareFields(engine::FieldList<PortCardPanel>& f);

  ~PortCardPanel() override;
  void OnHide() override;
  void OnDestroy() override;
  // Once: stops the opening, then hides and destroys the panel.
  void Close();

  engine::Ref<engine::Button> closeBtn, maskBtn;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::RectTransform> _contentSize;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  // --- facts for tests ---
  int32_t Left() const { return left; }
  int32_t CurrentLeft() const { return _curLeft; }
  int32_t CurrentSpacing() const { return _curSpacing; }
  // The sorting order the opening gave card i (0 when none).
  int32_t SortingOrderOf(size_t i) const { return i < _orders.size() ? _orders[i] : 0; }
  bool IsAnimating() const { return _animating; }

 protected:
  // Binds the close and mask buttons and takes the row's final left inset: the left safe-area
  // inset, rounded up, plus `margin`.
  void BeginShow(int32_t margin);
  // Opens the row of the panel's cards out over showAnimDua along showCurve while the background
  // darkens to 0.7; then settles the cards and calls OpeningEnded.
  void PlayOpening();
  virtual std::vector<engine::GameObject*> CardObjects() const { return {}; }
  virtual void OpeningEnded() {}
  // Runs first in Close (once).
  virtual void BeforeClose() {}

  float safeLeft = 0.0f;
  int32_t left = 0;

 private:
  void SetLayout(float e);
  void EndOpening();
  void StopOpening();

  std::vector<int32_t> _orders;
  int32_t _curLeft = 0;
  int32_t _curSpacing = 0;
  float _progress = 0.0f;
  bool _animating = false;
  bool _closing = false;
  engine::TweenPtr _showSeq;
};

}  // namespace Marovia
