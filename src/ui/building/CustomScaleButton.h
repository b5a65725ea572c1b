#pragma once
// A press-feedback button that rests at a size of its own (the collection book's progress bar
// rests larger than 1): a press shrinks it by `SmallDown` and a release brings it back to its
// resting size; a tap runs its click and plays the click sound.
#include <functional>

#include "utility/button/ButtonPro.h"

namespace Marovia {

class CustomScaleButton : public Utility::ButtonPro {
 public:
  bool playSound = true;
  float nomalScaleValue = 1.0f;
  float SmallDown = 0.2f;
  float pointDownScaleValue = 0.8f;

  // A new resting size: the button grows or shrinks to it, then `cb` runs.
  void SetNomalScaleValue(float tempScale, std::function<void()> cb);

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnEnable() override;

  // Template fields: those of ButtonPro, "playSound", "nomalScaleValue" and "SmallDown".
  static void DeclareFields(engine::FieldList<CustomScaleButton>& f);

 protected:
  float PressedScale() const override { return pointDownScaleValue; }
  float RestingScale() const override { return nomalScaleValue; }

 private:
  std::function<void()> callback_;
};

}  // namespace Marovia
