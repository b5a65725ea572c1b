#pragma once
// An attention loop on a tip graphic while its object is active: two wiggles, a pulse and a
// pause, repeated. Deactivation kills it; the small model shows the tip smaller and offset.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class ComponentFields;
class RectTransform;
}  // namespace engine

namespace Marovia {

class PigTipsAnim : public engine::MonoBehaviour {
 public:
  ~PigTipsAnim() override;

  float scaleNum = 1.0f;
  engine::Ref<engine::RectTransform> tipsTrans;
  float shakeAngle = -9.0f;
  float shakeDur = 0.15f;
  int32_t shakeCount = 2;
  float scaleDur = 0.3f;
  float animScale = 1.2f;
  float interTime = 1.0f;
  int32_t loopTime = -1;  // -1: for ever
  bool isShowSmallModel = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DoAnim();
  void StopAnim();
  engine::Sequence* Anim() const { return _anim.get(); }

  void ReadFields(const engine::ComponentFields& f);

 protected:
  virtual engine::Vector2 SmallModelPivot() const { return {0.7f, -0.2f}; }
  void Build();

  std::shared_ptr<engine::Sequence> _anim;
  engine::Vector3 initPostion;
};

}  // namespace Marovia
