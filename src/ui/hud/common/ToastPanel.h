#pragma once
// A short message in a box that pops up, stays a second and vanishes. A second show while the
// box is on screen restarts it with the new text; the earlier text is dropped.
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class ToastPanel : public Vosk::UIPanel {
  SYS_TYPE(ToastPanel, "Marovia.ToastPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t SetText = 0;
  static constexpr float stayDua = 1.0f;
  static constexpr float topPadding = 57.0f;
  static constexpr float contentMinHeight = 236.0f;

  ~ToastPanel() override;

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Text> toastText;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void ReadFields(const engine::ComponentFields& f);

 private:
  float _maxWidth = 0.0f;
  std::shared_ptr<engine::Sequence> _seq;
};

}  // namespace Marovia
