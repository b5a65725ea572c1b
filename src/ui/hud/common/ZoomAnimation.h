#pragma once
// A double pulse on its object, then a pause, for as long as the object is active.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace Marovia {

class ZoomAnimation : public engine::MonoBehaviour {
 public:
  ~ZoomAnimation() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  std::shared_ptr<engine::Sequence> sequence;
};

}  // namespace Marovia
