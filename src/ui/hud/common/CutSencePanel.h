#pragma once
// The curtain that covers a scene change: its three parts slide in and their pictures fade in,
// the covered action runs, and after a short hold the curtain plays back out and hides itself
// (without being destroyed), then the finished action runs.
// Show([covered action]) or Show([covered action, finished action]); an argument that is not an
// action counts as none.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class RectTransform;
}

namespace Marovia {

class CutSencePanel : public Vosk::UIPanel {
  SYS_TYPE(CutSencePanel, "Marovia.CutSencePanel", Vosk::UIPanel)
 public:
  static constexpr float MoveDuration = 0.7f;
  static constexpr float HoldDuration = 0.2f;

  ~CutSencePanel() override;

  engine::Ref<engine::RectTransform> right;
  engine::Ref<engine::RectTransform> left;
  engine::Ref<engine::RectTransform> rightPic;
  engine::AnimationCurve curve;

  void Show(const sys::Args& args) override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& fields);

  const engine::SequencePtr& Sequence() const { return _seq; }

 private:
  void KillSequence();

  engine::SequencePtr _seq;
  std::function<void()> _covered;
  std::function<void()> _finished;
};

}  // namespace Marovia
