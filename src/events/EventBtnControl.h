#pragma once
// The HUD's side bar of sailing-event buttons. The sailing events have no buttons, so it keeps
// which event was last shown or hidden and whether that was its first showing.
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class ActivityEventBtn;
class Employee;

class EventBtnControl : public engine::MonoBehaviour {
 public:
  ~EventBtnControl() override;

  struct Shown {
    int32_t eventType = 0;
    bool show = false;
    bool first = false;
  };
  void ShowMaroviaEventUI(int32_t eventType, bool show, bool first);
  const Shown& LastShown() const { return lastShown_; }
  int32_t ShowCalls() const { return showCalls_; }
  void OnLanguageChanged() {}
  // The foredeck activity's item button: its count (HUD message 63) and progress (64).
  engine::Ref<ActivityEventBtn> activityEventBtn;
  void RefreshActivityUI(int32_t num);
  void RefreshActivityProgress(float progress);
  // An event group's countdown and progress (HUD message 29).
  void UpdateProgress(int32_t eventControlGroup, const std::string& timeStr, float progress);
  // The activity and jigsaw buttons follow the open activities (HUD message 60).
  void RefreshActivityBtn();
  // The lazy staff member's rest button (HUD messages 68 and 69).
  void ShowRestUI(Employee* employee);
  void RestBtnAnima(bool show);
  bool RestShown() const { return restShown_; }
  void ReadFields(const engine::ComponentFields& f);

 private:
  Shown lastShown_;
  int32_t showCalls_ = 0;
  bool restShown_ = false;
};

}  // namespace Marovia
