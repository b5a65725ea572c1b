#pragma once
// The HUD's side bar of sailing-event buttons. The sailing events have no buttons yet, so it keeps
// which event was last shown or hidden and whether that was its first showing.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class ActivityEventBtn;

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
  void ReadFields(const engine::ComponentFields& f);

 private:
  Shown lastShown_;
  int32_t showCalls_ = 0;
};

}  // namespace Marovia
