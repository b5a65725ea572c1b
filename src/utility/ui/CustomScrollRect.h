#pragma once
// A scroll rect inside another one: a gesture that starts across its own axis goes to the
// enclosing scroll rect for its whole length, so a sideways list in a vertical page (or the
// reverse) lets the page scroll when the finger moves the other way.
#include <cstdint>

#include "engine/core/Ref.h"
#include "utility/ui/ScrollRectPro.h"

namespace Utility {

class CustomScrollRect : public ScrollRectPro {
 public:
  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;

  engine::ScrollRect* parentScrollRect() const { return m_Parent.Get(); }
  int32_t direction() const { return m_Direction; }
  int32_t beginDragDirection() const { return m_BeginDragDirection; }

 private:
  bool HandsOver() const { return m_Parent && m_BeginDragDirection != m_Direction; }

  engine::Ref<engine::ScrollRect> m_Parent;
  // 0 horizontal, 1 vertical.
  int32_t m_Direction = 1;
  int32_t m_BeginDragDirection = 1;
};

}  // namespace Utility
