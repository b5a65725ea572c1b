#pragma once
// The ripple played where the player taps: a short UI skeleton animation, after which the tap
// panel's action takes the ripple back into its pool.
#include <functional>
#include <string>

#include "common/widgets/IClickedWaveAnima.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ClickedRound : public Vosk::MonoBase, public IClickedWaveAnima {
  SYS_TYPE(ClickedRound, "Marovia.ClickedRound", Vosk::MonoBase)
 public:
  ~ClickedRound() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::skeleton::SkeletonGraphic> skeleton;
  std::string animation = "animation_shao";

  // Plays the ripple once from its start, then runs `action` (none is fine). Without a skeleton
  // to play, the action runs at once, so the ripple still goes back.
  void PlayAnima(std::function<void()> action) override;
};

}  // namespace Marovia
