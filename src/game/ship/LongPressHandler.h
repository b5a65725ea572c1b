/*
 * Component that turns pointer down and up events into one callback, with the timing done in
 * Update.
 */
#pragma once
// Reports a press held for longPressThreshold seconds, once per press.
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/EventInterfaces.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class LongPressHandler : public engine::MonoBehaviour,
                         public virtual engine::IPointerDownHandler,
                         public virtual engine::IPointerUpHandler {
 public:
  ~LongPressHandler() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // Drops the current press unreported; counting resumes only with a new pointer down.
  void Reset();
  void Update() override;

  float longPressThreshold = 1.0f;
  // May stay empty: a press that reaches the threshold then ends without a report.
  std::function<void()> OnLongPress;


 private:
  bool _isPointerDown = false;
  float _pointerDownTimer = 0.0f;
};

}  // namespace Marovia
