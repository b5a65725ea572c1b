#include "utility/ui/AutoVelocityScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"

namespace Utility {

void AutoVelocityScrollRect::Awake() {
  ScrollRect::Awake();
  SetDecelerationRate(0.135f);
}

void AutoVelocityScrollRect::Update() {
  engine::RectTransform* c = content();
  if (c && std::isnan(c->anchoredPosition().y)) c->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void AutoVelocityScrollRect::OnDrag(engine::PointerEventData& e) {
  float dy = e.delta.y;
  isDrag = engine::Mathf::Abs(dy) >= dragLimit;
  bool turned = false;
  if (dy > 0.0f && _lastForward != 1) {
    _lastForward = 1;
    turned = true;
  } else if (dy < 0.0f && _lastForward != 0) {
    _lastForward = 0;
    turned = true;
  }
  if (turned) {
    _lastTime = engine::Time::time();
    _lastPos = engine::Vector3(e.position.x, e.position.y, 0.0f);
  }
  ScrollRect::OnDrag(e);
}

void AutoVelocityScrollRect::OnEndDrag(engine::PointerEventData& e) {
  _lastForward = -1;
  if (isDrag) {
    float dt = engine::Time::time() - _lastTime;
    engine::Vector3 d = engine::Vector3(e.position.x, e.position.y, 0.0f) - _lastPos;
    // A release in the frame the direction changed has no time to measure over: the scroll
    // rect's own speed stands rather than a speed that is not a number.
    if (dt > 0.0f) {
      engine::Vector3 v = (d + d) / (dt * dt) * dt;
      SetVelocity(engine::Vector2(v.x, v.y));
    }
  }
  isDrag = false;
  ScrollRect::OnEndDrag(e);
}

}  // namespace Utility
