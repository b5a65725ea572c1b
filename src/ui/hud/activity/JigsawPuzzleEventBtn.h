#pragma once
// The event-bar button of the jigsaw activity: a tap moves the camera to the activity's visitor
// and then opens the jigsaw event pop-up.
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
}  // namespace engine

namespace Marovia {

class JigsawPuzzleEventBtn : public Vosk::MonoBase {
  SYS_TYPE(JigsawPuzzleEventBtn, "Marovia.JigsawPuzzleEventBtn", Vosk::MonoBase)
 public:
  ~JigsawPuzzleEventBtn() override;
  std::type_index LifeScopeType() const override;

  std::string imageName;

  void Init();
  void Hide();
  void OnLanguageChanged() {}
  void RefreshText() {}
  void OnClick();

  void ReadFields(const engine::ComponentFields& f);

 private:
  bool _ready = false;
};

}  // namespace Marovia
