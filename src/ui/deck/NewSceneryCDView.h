#pragma once
// The scenery-event countdown over a visitor: it lasts the event row's duration in game time and
// then runs its callback.
#include <functional>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class NewSceneryCDView : public engine::MonoBehaviour {
 public:
  ~NewSceneryCDView() override;
  void Init(SailingEventType type, bool isPhone);
  void SetCD(std::function<void()> action, bool isFirstTrigger);
  void HideView();
  void Update() override;

  SailingEventType EventType() const { return _type; }
  bool Running() const { return _running; }

 private:
  SailingEventType _type = SailingEventType::None;
  std::function<void()> _action;
  float _duration = 0.0f;
  float _timer = 0.0f;
  bool _running = false;
};

}  // namespace Marovia
