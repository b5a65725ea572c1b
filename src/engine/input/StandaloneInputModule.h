#pragma once
// Marks the object that feeds touches to its EventSystem. The event system itself turns the
// frame's touches into events; this component carries the module's settings.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class StandaloneInputModule : public UIBehaviour {
 public:
  bool forceModuleActive() const { return forceModuleActive_; }
  void SetForceModuleActive(bool v) { forceModuleActive_ = v; }
  ~StandaloneInputModule() override;

 private:
  bool forceModuleActive_ = false;
};

}  // namespace engine
