#pragma once
// The tappable icon over a lazy staff member. Shown while the member idles; a tap wakes it.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ComponentFields;
class GameObject;
}  // namespace engine

namespace Marovia {

class LazinessView : public engine::MonoBehaviour {
 public:
  LazinessView();
  ~LazinessView() override;

  engine::Ref<engine::GameObject> content;  // the icon and its tap area

  void Init(std::function<void()> cb);
  // Activates the view with its content shown.
  void Show();
  // Deactivates the view; `anim` asks for the shrink first, which a headless view skips.
  void Hide(bool anim);
  void DisplayContent(bool display);
  void OnClick();
  bool Shown() const { return _shown; }

  void ReadFields(const engine::ComponentFields& f);

 private:
  std::function<void()> _cb;
  bool _shown = false;
};

}  // namespace Marovia
