#pragma once
// The find-goods countdown over a visitor: prepared for one sailing event, then told the progress
// and the seconds left.
#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class FindGoodsCDView : public engine::MonoBehaviour {
 public:
  ~FindGoodsCDView() override;
  void Init(SailingEventType type);
  void SetCD(float progress, float remainingSeconds);
  void HideView();

  SailingEventType EventType() const { return _type; }
  float Progress() const { return _progress; }
  float Remaining() const { return _remaining; }

 private:
  SailingEventType _type = SailingEventType::None;
  float _progress = 0.0f;
  float _remaining = 0.0f;
};

}  // namespace Marovia
