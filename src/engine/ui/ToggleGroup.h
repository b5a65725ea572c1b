#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Switches every other toggle off (notifying them when sendCallback).
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switch-off refused and none on, the first toggle goes on; with several on, only the
  // first stays on.
  void EnsureValidState();
  std::vector<Toggle*> toggles() const;

  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }
  ~ToggleGroup() override;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
