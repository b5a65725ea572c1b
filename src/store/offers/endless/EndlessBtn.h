#pragma once
// The endless offer's entrance on the offer bar: opens the panel, shows the round's time left and
// the red dot while the first open row is free or an advert.
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
class Text;
}  // namespace engine

namespace Marovia {

class EndlessBtn : public Vosk::MonoBase {
  SYS_TYPE(EndlessBtn, "Marovia.EndlessBtn", Vosk::MonoBase)
 public:
  ~EndlessBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> Time;
  engine::Ref<engine::GameObject> TagTips;

  void Init();
  void SetTagTips(bool show);
  void RefreshUI();
  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
