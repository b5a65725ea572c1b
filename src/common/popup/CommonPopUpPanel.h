#pragma once
// Base of the game's pop-ups: plays the pop-up sound when shown, scales its content in from 0.3
// (out-back) while the dimming background fades to 0.7, and sets isTweenEnd when that entrance has
// ended: the back key reaches a pop-up only then. Hiding kills a running entrance (the content
// keeps the scale it had reached; the next entrance starts again from 0.3).
//
// Derived panels override Show, call this Show first, set themselves up and then start their
// entrance with ShowAnim(true, nullptr, true).
//
// Template fields read besides the panel's: "showAnimDua" (seconds, 0.3 when absent), "bgImg"
// (path of the background image), "showCurve" (keys, kept for derived panels).
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

class CommonPopUpPanel : public Vosk::UIPanel {
  SYS_TYPE(CommonPopUpPanel, "Marovia.CommonPopUpPanel", Vosk::UIPanel)
 public:
  CommonPopUpPanel();
  ~CommonPopUpPanel() override;

  static constexpr float StartScale = 0.3f;
  static constexpr float BgAlpha = 0.7f;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  // The entrance of TweenTarget.
  void ShowAnim(bool isShow, std::function<void()> completeCb, bool bgImgAnim);
  // isShow false: only calls completeCb (there is no exit animation).
  void ShowAnim(engine::RectTransform* target, bool isShow, std::function<void()> completeCb, bool bgImgAnim);
  const engine::AnimationCurve& GetShowCurve() const { return showCurve; }

  void ReadFields(const engine::ComponentFields& fields);
  // The fields every pop-up shares, after the panel's (see engine/templates/FieldList.h).
  static void DeclareFields(engine::FieldList<CommonPopUpPanel>& f);

  // The running or last entrance (null before the first).
  const engine::SequencePtr& ShowSequence() const { return _showSeq; }

  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;
  engine::Ref<engine::Image> bgImg;

 private:
  void KillShowSeq();

  engine::SequencePtr _showSeq;
};

}  // namespace Marovia
