#include "ui/deck/ActivityPropView.h"

#include <algorithm>

#include "engine/templates/FieldList.h"

namespace Marovia {

ActivityPropView::~ActivityPropView() = default;

void ActivityPropView::Init(std::function<void()> onClick, MaroviaCommon::ActivityId activityId) {
  _onClick = std::move(onClick);
  _activityId = activityId;
}

void ActivityPropView::SetPropNum(int32_t count, float progress, bool isMax) {
  _propNum = count;
  _isMax = isMax;
  SetProgress(progress);
}

void ActivityPropView::SetProgress(float progress) { progressMain = std::min(progress, 1.0f); }

void ActivityPropView::Collect(int32_t count, float progress, MaroviaCommon::ActivityId activityId) {
  ++_collects;
  _activityId = activityId;
  SetPropNum(count, progress, false);
}

void ActivityPropView::OnClick() {
  if (_onClick) _onClick();
}

ENGINE_COMPONENT_FIELDS(ActivityPropView, "ActivityPropView", [](engine::FieldList<ActivityPropView>&) {});

}  // namespace Marovia
