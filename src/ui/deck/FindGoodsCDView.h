#pragma once
// The find-goods countdown over a visitor: prepared for one sailing event, then told the share of
// the wait passed and the seconds left; it draws the bar shrinking and tells the HUD's event
// button the "mm:ss" left.
#include <string>

#include "data/config/records/KeyEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class SpriteMeshRenderer;

class FindGoodsCDView : public engine::MonoBehaviour {
 public:
  ~FindGoodsCDView() override;

  engine::Ref<SpriteMeshRenderer> iconRenderer;
  engine::Ref<engine::Transform> progressView;
  engine::Ref<engine::SpriteRenderer> progressBar;

  void Init(SailingEventType type);
  // `time`: the share of the wait passed; `timer`: the seconds left.
  void SetCD(float time, float timer);
  void HideView();
  // The bubble's tap: the treasure pop-up for a treasure chest, else the find-goods pop-up, both
  // as a tip.
  void OnTap();
  // "mm:ss" of whole minutes and the whole seconds within the minute; "00:00" at or below 0.
  static std::string CountdownText(float seconds);

  SailingEventType EventType() const { return _type; }
  const std::string& IconName() const { return iconName; }
  const std::string& TimeText() const { return _timeText; }
  float Progress() const { return _progress; }
  float Remaining() const { return _remaining; }

 private:
  SailingEventType _type = SailingEventType::None;
  std::string iconName;
  std::string _timeText;
  float _progress = 0.0f;
  float _remaining = 0.0f;
  bool _tapBound = false;
};

}  // namespace Marovia
