#pragma once
// The pointing hand in the scene: shown at a world position with a turn and an offset, it taps
// in a loop (down and squashed, a pause, back up) until stopped.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Marovia {

class HandCtrl2D : public engine::MonoBehaviour {
 public:
  static constexpr float UpY = -0.717f;
  static constexpr float DownY = -1.717f;

  HandCtrl2D();
  ~HandCtrl2D() override;

  engine::Ref<engine::Transform> handTrans;
  engine::Ref<engine::GameObject> con;
  engine::Vector3 HandAnimScale = engine::Vector3(1.05f, 0.8f, 0.0f);

  void Play(engine::Vector3 tarPos, float eulerAngles, float offsetX, float offsetY);
  void Stop();
  void ShowCon(bool show);
  bool Playing() const { return _playing; }

 private:
  bool _playing = false;
  engine::TweenPtr _seq;
};

}  // namespace Marovia
