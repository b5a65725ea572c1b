#pragma once
// A panel button with the game's press feedback: it shrinks while pressed (from ButtonPro), and a
// tap runs the button's click, then a short vibration and the click or toggle sound.
#include "ui/building/ScaleButton2D.h"
#include "utility/button/ButtonPro.h"

namespace Marovia {

class ScaleButton : public Utility::ButtonPro {
 public:
  bool playSound = true;
  ScaleButtonSound soundType = ScaleButtonSound::Click;
  ButtonVibration buttonVibration = ButtonVibration::Default;

  void OnPointerClick(engine::PointerEventData& eventData) override;

  // Template fields: those of ButtonPro, "playSound", "soundType" (0 click, 1 close, 2 toggle)
  // and "buttonVibration" (0 none, 1 default).
  static void DeclareFields(engine::FieldList<ScaleButton>& f);
};

// The clip a press-feedback control plays for its sound type.
const char* ScaleButtonClip(ScaleButtonSound soundType);

}  // namespace Marovia
