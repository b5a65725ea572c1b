#pragma once
// Put on each list of the collection book: when the list starts being dragged, every open chest
// bubble of the shown page closes. Other pointer events are left alone.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "utility/ui/IEventSystemHelperPro.h"

namespace Marovia {

class IllustratedPanel;

class ScrollRectHelperPro : public engine::MonoBehaviour, public Utility::IEventSystemHelperPro {
 public:
  ~ScrollRectHelperPro() override;
  void Init(IllustratedPanel* panel);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData&) override {}
  void OnPointerUp(engine::PointerEventData&) override {}
  void OnPointerDown(engine::PointerEventData&) override {}

 private:
  engine::Ref<IllustratedPanel> _illustratedPanel;
};

}  // namespace Marovia
