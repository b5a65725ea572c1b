#pragma once
// The scenery-event countdown over a visitor: the event row's duration counted down in real time
// at the game speed it started with, telling the HUD's event button the time left, while the bar
// fills (first trigger) or empties; at the end it runs its callback.
#include <functional>
#include <string>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class SpriteMeshRenderer;

class NewSceneryCDView : public engine::MonoBehaviour {
 public:
  static constexpr float FullW = 1.57f;

  ~NewSceneryCDView() override;

  engine::Ref<SpriteMeshRenderer> iconRenderer, Bg;
  engine::Ref<engine::Transform> progressView;
  engine::Ref<engine::SpriteRenderer> progressBar;

  void Init(SailingEventType type, bool isPhone);
  void SetCD(std::function<void()> action, bool isFirstTrigger);
  void HideView();

  SailingEventType EventType() const { return _type; }
  const std::string& IconName() const { return iconName; }
  const std::string& TimeText() const { return _timeText; }
  bool Running() const { return _running; }
  void OnDestroy() override;

 private:
  void KillTweens();

  SailingEventType _type = SailingEventType::None;
  std::string iconName;
  std::string _timeText;
  float durTime = 0.0f;
  bool _running = false;
  engine::TweenPtr _timeTween, _barTween;
};

}  // namespace Marovia
