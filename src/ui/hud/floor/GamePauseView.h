#pragma once
// The time-stopped label that panels which pause the game place over their view; it sizes itself
// to its text, up to 450 wide.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace engine {
class ComponentFields;
class Text;
}  // namespace engine

namespace Marovia {

class GamePauseView : public engine::MonoBehaviour {
 public:
  static constexpr float LeftPadding = 84.0f;
  static constexpr float RightPadding = 30.0f;
  static constexpr float MaxTextW = 450.0f;

  ~GamePauseView() override;

  engine::Ref<engine::Text> titleText;

  void Init();
  // Sizes the label and the view to the label's current text.
  void Fit();
  static void DeclareFields(engine::FieldList<GamePauseView>& f);
};

}  // namespace Marovia
