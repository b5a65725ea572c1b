#pragma once
// What a panel installs on a ScrollRectPro to see its drags and pointer events.
namespace engine {
class PointerEventData;
}

namespace Utility {

class IEventSystemHelperPro {
 public:
  virtual ~IEventSystemHelperPro() = default;
  virtual void OnBeginDrag(engine::PointerEventData& eventData) = 0;
  virtual void OnDrag(engine::PointerEventData& eventData) = 0;
  virtual void OnEndDrag(engine::PointerEventData& eventData) = 0;
  virtual void OnPointerClick(engine::PointerEventData& eventData) = 0;
  virtual void OnPointerUp(engine::PointerEventData& eventData) = 0;
  virtual void OnPointerDown(engine::PointerEventData& eventData) = 0;
};

}  // namespace Utility
