#pragma once
// The bubble over a lazy staff member: it pops in when the member turns lazy, and a tap sends the
// member back to work.
#include <functional>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Marovia {

class ScaleButton2D;

class LazinessView : public Vosk::MonoBase {
 public:
  LazinessView();
  ~LazinessView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::Transform> content;    // scaled in and out
  engine::Ref<engine::Transform> iconTrans;  // where its coin flight starts

  void Init(std::function<void()> cb);
  void Show();
  void Hide(bool anim);
  // Decoration mode hides the content and its tap.
  void DisplayContent(bool display);
  void PlayCollectCoinAnim();
  void OnClick();
  bool Shown() const { return _shown; }

 private:
  std::function<void()> _cb;
  bool _shown = false;
};

}  // namespace Marovia
