#pragma once
// The HUD's side bar of sailing-event buttons. The sailing events have no buttons yet, so it keeps
// which event was last shown or hidden and whether that was its first showing.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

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
  void ReadFields(const engine::ComponentFields&) {}

 private:
  Shown lastShown_;
  int32_t showCalls_ = 0;
};

}  // namespace Marovia
