#pragma once
// A bowling game on its lane: the throw, the lane's pins reacting 1.5 s of real time later
// whatever the game speed, and the game's own wait in game time. Only its own messages count: the
// common cancel does not stop the wait; ForceExit stops the pins' sequence.
#include <memory>

#include "engine/core/Ref.h"
#include "people/fsm/TouristFSMState.h"

namespace engine {
class Sequence;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Marovia {

class ArenaBuildingFsmImpl;

class VisitorBowlingState : public TouristFSMState {
 public:
  explicit VisitorBowlingState(Visitor* visitor);
  ~VisitorBowlingState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void KillSeq();

  ArenaBuildingFsmImpl* _fsmImpl = nullptr;
  engine::Ref<engine::skeleton::SkeletonAnimation> bowLingQiuPingAni;
  std::shared_ptr<engine::Sequence> _seq;
};

}  // namespace Marovia
