#pragma once
// The tennis rally of a deck decoration: two players hit a ball back and forth along a low arc
// for as long as the decoration is shown. Half a second after the object becomes active the
// ball's flight is built, a game tween (paused and scaled with the game), and the first player
// hits; each hit sends the ball on at the animation's "huipai" event, forwards or backwards.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"

namespace engine {
class ComponentFields;
class Transform;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Marovia {

class TennisTween : public engine::MonoBehaviour {
 public:
  static constexpr const char* HitAnimation = "wangqiu_da";
  static constexpr const char* StandAnimation = "wangqiu";
  static constexpr float StartDelay = 0.5f;
  static constexpr float FlightDuration = 1.0f;
  static constexpr float FirstHitAt = 0.2f;
  static constexpr float SecondHitAt = 0.8f;

  ~TennisTween() override;

  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::skeleton::SkeletonAnimation> firstPlayer;
  engine::Ref<engine::skeleton::SkeletonAnimation> secondPlayer;
  std::string EventName = "huipai";
  bool IsStart = false;
  bool IsEnd = false;
  bool isEndAnima = false;

  void OnEnable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& fields);

  void PlayStartAnima();
  void PlayEndAnima();

  // The ball's flight (null before the first is built) and how many flights were built.
  const engine::SequencePtr& Sequence() const { return sequence; }
  int32_t FlightsBuilt() const { return flightsBuilt_; }

 private:
  static engine::Routine StartRally(engine::Ref<TennisTween> self);
  void BuildFlight();
  // Plays the hit; at its event `forward` says which way the ball flies next.
  void Hit(engine::skeleton::SkeletonAnimation* player, bool forward);

  engine::SequencePtr sequence;
  int32_t flightsBuilt_ = 0;
};

}  // namespace Marovia
