#pragma once
// A hint bubble with an arrow, placed beside a target rectangle on the side its arrow names; it
// pops up, stays a second and goes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

SYS_ENUM(ArrowDir, int32_t, None = 0, Right = 1, Left = 2, Top = 3, Bottom = 4)

class OutputTextCtrl : public engine::MonoBehaviour {
 public:
  ~OutputTextCtrl() override;

  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::RectTransform> rightArrowRect, leftArrowRect, topArrow, buttomArrow;

  void Show(const std::string& text, engine::RectTransform* tarRect, ArrowDir dir);
  void OnDisable() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  std::shared_ptr<engine::Sequence> seq;
};

}  // namespace Marovia
