#pragma once
// Container of a deck's locked-area items; Init registers each direct child item's object under
// its area id with the decoration registry (DecorateManager), which it empties first.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class LockAreaItemBase : public engine::MonoBehaviour {
 public:
  ~LockAreaItemBase() override;

  void Init();
  bool IsInit() const { return init_; }

 private:
  bool init_ = false;
};

}  // namespace Marovia
