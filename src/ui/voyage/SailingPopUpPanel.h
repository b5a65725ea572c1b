#pragma once
// The voyage banner: a one-line title slides in from above the screen over a darkening
// background, waits half a second and slides out again; the panel then hides itself.
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class SailingPopUpPanel : public Vosk::UIPanel {
  SYS_TYPE(SailingPopUpPanel, "Marovia.SailingPopUpPanel", Vosk::UIPanel)
 public:
  static constexpr float animBgDua = 0.4f;
  static constexpr float BgAlpha = 0.7f;
  static constexpr float MoveInDua = 0.5f;
  static constexpr float StayDua = 0.5f;
  static constexpr float MoveOutDua = 0.4f;

  ~SailingPopUpPanel() override;

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::RectTransform> sailCon;
  engine::Ref<engine::Text> titleText;
  engine::AnimationCurve moveCurve;

  // [title key]
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

  float HideY() const { return _hideY; }

 private:
  void HideAnim();
  void KillSeqs();

  engine::SequencePtr _seq;
  engine::SequencePtr _hideSeq;
  float _hideY = 0.0f;
};

}  // namespace Marovia
