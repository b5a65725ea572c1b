#pragma once
// The small detail bubble over a tapped item: it sizes itself to its text (within a maximum
// width and height, the text wrapping inside the width), pops up, stays a second and goes.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class PopUpDetailView : public engine::MonoBehaviour {
 public:
  static constexpr float TextLRPadding = 24.0f;
  static constexpr float TextTopPadding = 24.0f;
  static constexpr float TextBottomPadding = 48.0f;

  ~PopUpDetailView() override;

  engine::Ref<engine::Text> detailText;
  engine::Ref<engine::RectTransform> view;

  // Above `item`: the bubble's anchor sits `offsetY` over the item's top edge.
  void Show(engine::RectTransform* item, float offsetY, float maxTextW, float maxTextH, const std::string& str);
  void Show(float maxTextW, float maxTextH, const std::string& str);

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  std::shared_ptr<engine::Sequence> _seq;
};

}  // namespace Marovia
