#pragma once
// The activity-item view over the foredeck: the items earned, the bar towards the next batch and
// the full mark; a tap runs the foredeck's handler. It keeps what it shows so far; the drawing
// comes with its template.
#include <cstdint>
#include <functional>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class ActivityPropView : public engine::MonoBehaviour {
 public:
  ~ActivityPropView() override;

  void Init(std::function<void()> onClick, MaroviaCommon::ActivityId activityId);
  void SetPropNum(int32_t count, float progress, bool isMax);
  // Capped at 1.
  void SetProgress(float progress);
  // The pick-up of the items handed over.
  void Collect(int32_t count, float progress, MaroviaCommon::ActivityId activityId);
  void UpdateText() {}
  void OnClick();

  float progressMain = 0.0f;  // the last progress shown
  int32_t PropNum() const { return _propNum; }
  bool IsMax() const { return _isMax; }
  int32_t Collects() const { return _collects; }
  MaroviaCommon::ActivityId Activity() const { return _activityId; }

 private:
  std::function<void()> _onClick;
  MaroviaCommon::ActivityId _activityId = MaroviaCommon::ActivityId::None;
  int32_t _propNum = 0;
  bool _isMax = false;
  int32_t _collects = 0;
};

}  // namespace Marovia
