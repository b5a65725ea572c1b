#pragma once
// The banner a building plays when its construction completes on the current deck. The base
// plays nothing; its kinds pop in, let the building go on 0.6 s in, stay 2 s and shrink away.
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace Marovia {

class Building;

class BuildCompleteView : public engine::MonoBehaviour {
 public:
  static constexpr float GrowSeconds = 0.4f;
  static constexpr float CallbackAt = 0.6f;
  static constexpr float StaySeconds = 2.0f;

  ~BuildCompleteView() override;
  virtual void Play(Building* building, int32_t capacity, std::function<void()> cb);
  void OnDestroy() override;

 protected:
  // The shared entrance, stay and exit; `afterStay` runs once the stay is over.
  void PlaySequence(std::function<void()> cb, std::function<void()> afterStay);

  engine::SequencePtr Seq;
};

}  // namespace Marovia
