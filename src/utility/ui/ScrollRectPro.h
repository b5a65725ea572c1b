#pragma once
// A scroll rect that passes its drags and pointer events on to an optional helper after handling
// them itself. It takes pointer clicks, downs and ups itself, so they never bubble past it.
#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "utility/ui/AutoVelocityScrollRect.h"
#include "utility/ui/IEventSystemHelperPro.h"

namespace Utility {

class ScrollRectPro : public AutoVelocityScrollRect,
                      public engine::IPointerClickHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerDownHandler {
 public:
  // Sets the helper (null clears it).
  void Init(IEventSystemHelperPro* helper) { eventHelper = helper; }
  IEventSystemHelperPro* helper() const { return eventHelper.Get(); }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;

 protected:
  engine::Ref<IEventSystemHelperPro> eventHelper;
};

}  // namespace Utility
