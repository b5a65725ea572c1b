#pragma once
// A skeleton in the scene. It initialises in Awake (when it has data) and advances its animation
// state every Update by the frame's scaled time (unscaled when unscaledTime is set) x timeScale.
// Template type "SkeletonAnimation" (fields in SkeletonPlayer.h).
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine::skeleton {

class SkeletonAnimation : public MonoBehaviour, public SkeletonPlayer {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~SkeletonAnimation() override;

 protected:
  std::string PlayerName() const override { return name(); }
};

}  // namespace engine::skeleton
