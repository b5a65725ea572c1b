#pragma once
// The settlement explanation bubble: the text keeps its preferred width up to a maximum and
// wraps beyond it; the bubble hugs the text with padding, never lower than its minimum height.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class SettlementExplain : public engine::MonoBehaviour {
 public:
  static constexpr float TextMaxWidth = 410.0f;
  static constexpr float ExplainMinHeight = 91.0f;
  static constexpr float TextLRPadding = 22.0f;
  static constexpr float TextTBPadding = 20.0f;

  ~SettlementExplain() override;

  engine::Ref<engine::Text> descrText;
  engine::Ref<engine::RectTransform> arrowR;
  engine::Ref<engine::RectTransform> arrowL;

  // Shows the localised text of the key and sizes the bubble around it.
  void Init(const std::string& textKey);
  // Sizes the bubble around the text it holds now.
  void Layout();
};

}  // namespace Marovia
