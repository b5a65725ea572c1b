#include "utility/ui/ScrollRectPro.h"

namespace Utility {

void ScrollRectPro::OnBeginDrag(engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  if (auto* h = eventHelper.Get()) h->OnBeginDrag(e);
}

void ScrollRectPro::OnDrag(engine::PointerEventData& e) {
  AutoVelocityScrollRect::OnDrag(e);
  if (auto* h = eventHelper.Get()) h->OnDrag(e);
}

void ScrollRectPro::OnEndDrag(engine::PointerEventData& e) {
  AutoVelocityScrollRect::OnEndDrag(e);
  if (auto* h = eventHelper.Get()) h->OnEndDrag(e);
}

void ScrollRectPro::OnPointerClick(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerClick(e);
}

void ScrollRectPro::OnPointerUp(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerUp(e);
}

void ScrollRectPro::OnPointerDown(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerDown(e);
}

}  // namespace Utility
