#pragma once
// What the drifting container and the extra-visitor helicopter share: a group-1 event object that
// drifts in from `startPoint` to `centerPoint` in 5 s, holds a tap window of the row's `Duration`
// (tap tag shown, a bar shrinking from 1.57 to 0.3 and the HUD's group-1 button counting down),
// drifts out to `endPoint` in 5 s and closes the event. The sequence runs at the game speed of its
// start and carries the "ANIMKEY" id, so pausing the game pauses it.
#include <string>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class SpriteRenderer;
class Transform;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Marovia {

class AssetsManager;
class EventManager;
class MainUIExecutor;
class ScaleButton2D;
class TrackManager;

class EventSceneObject : public Vosk::MonoBase {
 public:
  static constexpr float ProgressBarMaxW = 1.57f;
  static constexpr float ProgressBarMinW = 0.3f;
  static constexpr float MoveSeconds = 5.0f;
  static constexpr float TagStartScale = 0.3f;
  static constexpr float TagScaleSeconds = 0.3f;

  ~EventSceneObject() override;
  std::type_index LifeScopeType() const override;

  // Sets the object up for a new event of `type` and starts its sequence.
  virtual void Init(SailingEventType type);
  // The player taps the object (its button, only while the window is open) or the event's bar
  // button (at any time).
  virtual void BtnClick(SailingEventType type) = 0;

  // "mm:ss" of the whole minutes and seconds of `seconds`.
  static std::string CountdownText(float seconds);

  engine::Ref<engine::Transform> TagTips2D, startPoint, centerPoint, endPoint;
  engine::Ref<engine::SpriteRenderer> progressBar;

  // The kind of the running (or last) event.
  SailingEventType EventType = SailingEventType::None;
  // The tap window is open.
  bool isClick = false;
  float duration = 0.0f;

 protected:
  virtual engine::skeleton::SkeletonAnimation* Body() const = 0;
  virtual ScaleButton2D* Button() const = 0;
  engine::Transform* Moving() const;
  void ShowGroupButton(bool show);
  void SetBarWidth(float width);
  void Resolve();
  void PlaceTag(SailingEventType type);

  EventManager* eventManager_ = nullptr;
  AssetsManager* assets_ = nullptr;
  MainUIExecutor* mainUI_ = nullptr;
  TrackManager* track_ = nullptr;
  std::shared_ptr<engine::Sequence> seq;
  engine::Vector3 tagFullScale_ = engine::Vector3::one;
  bool resolved_ = false;
};

}  // namespace Marovia
