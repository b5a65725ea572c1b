#pragma once
// A skeleton drawn in the UI. The graphic's colour is its tint. Like SkeletonAnimation it
// initialises in Awake and advances every Update. Template type "SkeletonGraphic" (the player's
// fields, plus the graphic's "color" and "raycastTarget").
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine::skeleton {

class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~SkeletonGraphic() override;

 protected:
  std::string PlayerName() const override { return name(); }
};

}  // namespace engine::skeleton
