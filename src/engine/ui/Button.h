#pragma once
// A button: a click (the finger lifted over the same button it went down on, without dragging
// away) or a submit invokes onClick while it is active and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  using ButtonClickedEvent = UiEvent<>;

  ButtonClickedEvent& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  // Number of clicks delivered (taps that reached onClick).
  int32_t clickCount() const { return clicks_; }
  Button();
  ~Button() override;

 private:
  void Press();
  ButtonClickedEvent onClick_;
  int32_t clicks_ = 0;
};

}  // namespace engine
