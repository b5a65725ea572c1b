#pragma once
// Bends the line of text on its object over a circle of `radius` whose top passes through the
// text's local origin: every character keeps its shape, moves onto the arc and turns to stand
// perpendicular to the circle. Runs in the late frame, after every per-frame update.
#include "common/widgets/QuadText.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/templates/ComponentFields.h"

namespace Scripts::Utilities {

class TextProOnACircleCurve : public engine::MonoBehaviour {
 public:
  float radius = 50.0f;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  // Editor validation: bends at once.
  void OnValidate();

 private:
  void UpdateCurvePositions();

  engine::Ref<Marovia::QuadText> m_TextComponent;
  bool m_forceUpdate = false;
};

}  // namespace Scripts::Utilities
