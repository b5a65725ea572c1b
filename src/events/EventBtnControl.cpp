#include "events/EventBtnControl.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "ui/hud/activity/ActivityEventBtn.h"

namespace Marovia {

EventBtnControl::~EventBtnControl() = default;

void EventBtnControl::ShowMaroviaEventUI(int32_t eventType, bool show, bool first) {
  lastShown_ = {eventType, show, first};
  ++showCalls_;
}

void EventBtnControl::RefreshActivityUI(int32_t num) {
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->RefreshMergeUI(num);
}

void EventBtnControl::RefreshActivityProgress(float progress) {
  if (ActivityEventBtn* items = activityEventBtn.Get()) items->RefreshProgress(progress);
}

// The sailing events have no countdown buttons.
void EventBtnControl::UpdateProgress(int32_t, const std::string&, float) {}

void EventBtnControl::RefreshActivityBtn() {}

void EventBtnControl::ShowRestUI(Employee* employee) {
  if (employee) RestBtnAnima(true);
}

void EventBtnControl::RestBtnAnima(bool show) { restShown_ = show; }

void EventBtnControl::ReadFields(const engine::ComponentFields& f) { f.Reference("activityEventBtn", activityEventBtn); }

ENGINE_TEMPLATE_COMPONENT(EventBtnControl, "EventBtnControl");

}  // namespace Marovia
