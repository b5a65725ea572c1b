#pragma once
// The age-appropriateness notice inside the flash panel. While the notice is open the engine's
// time scale is 0, so game time (and the flash panel's closing wait) stands still.
// Template fields: "PauseBtn" and "closeBtn" (buttons), "Nonage" (the notice object).
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class TheRightAge : public Vosk::MonoBase {
  SYS_TYPE(TheRightAge, "Marovia.TheRightAge", Vosk::MonoBase)
 public:
  std::type_index LifeScopeType() const override;
  // Hides the notice and wires the two buttons (replacing their earlier handlers).
  void Init();
  void ReadFields(const engine::ComponentFields& fields);

  engine::Ref<engine::Button> PauseBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> Nonage;
};

}  // namespace Marovia
