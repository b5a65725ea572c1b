/*
 * Each drag picks its receiver once, in OnBeginDrag, by comparing the drag's axis with this rect's
 * own; the later handlers ask HandsOver and follow that choice. Events go either to the base class
 * or, through ExecuteEvents, to the enclosing scroll rect's object.
 */
#include "utility/ui/CustomScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"

namespace Utility {

void CustomScrollRect::Awake() {
  ScrollRectPro::Awake();
  // The search starts at the parent so that this rect cannot find itself.
  if (engine::Transform* parent = transform()->parent()) {
    m_Parent = parent->gameObject()->GetComponentInParent<engine::ScrollRect>();
  }
  m_Direction = horizontal() ? 0 : 1;
  // Equal directions mean no handover, so scroll events before the first drag stay here.
  m_BeginDragDirection = m_Direction;
}

void CustomScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  if (!m_Parent) {
    ScrollRectPro::OnBeginDrag(e);
    return;
  }
  // A tie counts as vertical: a delta of (3, -3) gives 1, while (4, -3) gives 0.
  m_BeginDragDirection = engine::Mathf::Abs(e.delta.y) >= engine::Mathf::Abs(e.delta.x) ? 1 : 0;
  if (m_BeginDragDirection == m_Direction) {
    ScrollRectPro::OnBeginDrag(e);
    return;
  }
  engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(
      m_Parent->gameObject(), [&e](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
}

void CustomScrollRect::OnDrag(engine::PointerEventData& e) {
  if (!HandsOver()) {
    ScrollRectPro::OnDrag(e);
    return;
  }
  engine::ExecuteEvents::Execute<engine::IDragHandler>(m_Parent->gameObject(),
                                                       [&e](engine::IDragHandler& h) { h.OnDrag(e); });
}

void CustomScrollRect::OnEndDrag(engine::PointerEventData& e) {
  if (!HandsOver()) {
    ScrollRectPro::OnEndDrag(e);
    return;
  }
  engine::ExecuteEvents::Execute<engine::IEndDragHandler>(m_Parent->gameObject(),
                                                          [&e](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
}

// Goes by the direction of the most recent drag, not by the scroll delta.
void CustomScrollRect::OnScroll(engine::PointerEventData& e) {
  if (!HandsOver()) {
    ScrollRectPro::OnScroll(e);
    return;
  }
  engine::ExecuteEvents::Execute<engine::IScrollHandler>(m_Parent->gameObject(),
                                                         [&e](engine::IScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace Utility
