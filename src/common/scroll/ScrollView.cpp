/*
 * Shows a long or endless list with a small set of reused item objects. A rebuild measures the
 * view, sizes the pool and calls SetNumItems(), which sizes the content and places the first
 * window. After that LateUpdate() drives everything: it applies auto scroll, spring-back or
 * inertia, and when the content has moved it calls UpdatePosition() to recycle items and notify
 * listeners. Drag and wheel handlers only move the content and leave recycling to that pass.
 * Motion code relies on cached bounds, which must be refreshed after each move.
 */
#include "common/scroll/ScrollView.h"

#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace Marovia {

using engine::Bounds;
using engine::Mathf;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

ENGINE_TEMPLATE_COMPONENT(ScrollView, "ScrollView");

namespace {
// Passed as an index to ClosestPosition() to mean "the line nearest to the current position"
// instead of a given item.
constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::max();
// Compared with squared lengths, so it stands for a distance of 0.00001 units.
constexpr float kMoveEpsilon = 1e-10f;

// The C++ remainder takes the sign of v, so negatives are lifted back into 0..count-1: Wrap(-1, 5)
// is 4. The count must not be zero.
int32_t Wrap(int32_t v, int32_t count) {
  int32_t r = v % count;
  return r < 0 ? r + count : r;
}

bool BoundsDiffer(const Bounds& a, const Bounds& b) {
  return (a.center - b.center).sqrMagnitude() >= kMoveEpsilon || (a.extents - b.extents).sqrMagnitude() >= kMoveEpsilon;
}

// Maps 0..1 to 0..1 with a slow start and end; the halves meet at t = 0.5, where the result is
// 0.5.
float EaseInOutCubic(float t) {
  if (2.0f * t < 1.0f) {
    float u = 2.0f * t;
    return 0.5f * u * u * u;
  }
  float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * u + 2.0f);
}
}  // namespace

// The default curve gives full size at distance 0 and half size one view length away.
ScrollView::ScrollView() : m_ScaleAnimation(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f)) {}

// Passes each current value as the fallback, so a field that is absent keeps its default. The item
// count is stored directly, without SetNumItems(), because the pool does not exist yet; the
// rebuild applies it later.
void ScrollView::ReadFields(const engine::ComponentFields& f) {
  cancelTouch = f.GetBool("cancelTouch", cancelTouch);
  f.Reference("m_ViewPort", m_ViewPort);
  f.Reference("m_Content", m_Content);
  f.Reference<RectTransform>("m_ItemTemplate", [this](RectTransform* t) { SetItemTemplate(t); });
  m_NumItems = f.GetInt("m_NumItems", m_NumItems);
  m_MotionType = f.GetEnum("m_MotionType", m_MotionType);
  m_MovementType = f.GetEnum("m_MovementType", m_MovementType);
  m_Elasticity = f.GetFloat("m_Elasticity", m_Elasticity);
  m_Inertia = f.GetBool("m_Inertia", m_Inertia);
  m_DecelerationRate = f.GetFloat("m_DecelerationRate", m_DecelerationRate);
  m_ScrollSensitivity = f.GetFloat("m_ScrollSensitivity", m_ScrollSensitivity);
  // Packed as left, right, top, bottom; casting to int cuts off fractions.
  engine::Vector4 margin = f.GetVector4(
      "m_Margin", engine::Vector4(static_cast<float>(m_Margin.left), static_cast<float>(m_Margin.right),
                                  static_cast<float>(m_Margin.top), static_cast<float>(m_Margin.bottom)));
  m_Margin = {static_cast<int32_t>(margin.x), static_cast<int32_t>(margin.y), static_cast<int32_t>(margin.z),
              static_cast<int32_t>(margin.w)};
  SetFixedCount(f.GetInt("m_FixedCount", m_FixedCount));
  if (f.Has("m_ItemSize")) m_ItemSize = f.GetVector2("m_ItemSize", m_ItemSize);
  m_Space = f.GetVector2("m_Space", m_Space);
  m_Loop = f.GetBool("m_Loop", m_Loop);
  m_AutoAttach = f.GetBool("m_AutoAttach", m_AutoAttach);
  // x holds the speed threshold and y the snap duration.
  Vector2 snap = f.GetVector2("m_AttachSnap", Vector2(m_AttachSnap.VelocityThreshold, m_AttachSnap.Duration));
  m_AttachSnap = {snap.x, snap.y};
  m_ScaleCurve = f.GetBool("m_ScaleCurve", m_ScaleCurve);
}

// ---- template, count, loop -------------------------------------------------------------------

void ScrollView::SetItemTemplate(RectTransform* t) {
  // Clones of the former template are useless for the new one, so the pool is emptied; the next
  // SetNumItems() fills it again.
  while (!m_VirtualItems.empty()) {
    ItemInfo info = m_VirtualItems.front();
    m_VirtualItems.erase(m_VirtualItems.begin());
    if (RectTransform* rt = info.transform.Get()) engine::Destroy(rt->gameObject());
  }
  // Both containers hold pointers into m_VirtualItems, which has just been emptied.
  tmpContains.clear();
  tmpPool.clear();
  m_ItemTemplate = t;
  m_ItemSize = Vector2::zero;
  if (t) {
    // The template stays hidden as a model; only its clones are shown.
    t->gameObject()->SetActive(false);
    m_ItemSize = t->sizeDelta();
  }
}

// Stores the count even before the list is built, so an early call is not lost: the rebuild passes
// m_NumItems back in. Afterwards it grows the pool if needed, resizes the content and forces every
// visible item to render again.
void ScrollView::SetNumItems(int32_t n) {
  m_NumItems = n < 0 ? 0 : n;
  if (!m_HasInit || !m_Content || !m_ItemTemplate || !m_ViewPort) return;
  // A short list without looping needs one object per item. A looping list needs the full pool,
  // because the same item can appear several times in the window.
  size_t wanted = static_cast<size_t>(m_NumItems < m_MaxInit && !m_Loop ? m_NumItems : m_MaxInit);
  while (m_VirtualItems.size() < wanted) {
    size_t before = m_VirtualItems.size();
    CreateItem();
    // CreateItem() adds nothing when template or content is gone; without this break the loop
    // would never end.
    if (m_VirtualItems.size() == before) break;
  }
  int32_t k = m_FixedCount;
  // Rounds up, so 10 items at 3 per line make 4 lines. The divisor k must be at least 1.
  m_TotalLine = (m_NumItems + k - 1) / k;
  // Held at 0 for an empty list, which would otherwise count -1 gaps.
  float gaps = static_cast<float>(m_TotalLine - 1 > 0 ? m_TotalLine - 1 : 0);
  float lines = static_cast<float>(m_TotalLine);
  float kf = static_cast<float>(k);
  const ScrollMargin& m = m_Margin;
  engine::Rect view = m_ViewPort->rect();
  Vector2 size;
  if (Vertical()) {
    // Across the scroll direction the content is never narrower than the view. Along it, 4 lines
    // of 100 with spacing 10 give 430 plus margins.
    size.x = Mathf::Max(view.width, m_ItemSize.x * kf + static_cast<float>(m.left + m.right) + m_Space.x * (kf - 1.0f));
    size.y = m_ItemSize.y * lines + static_cast<float>(m.top + m.bottom) + m_Space.y * gaps;
  } else {
    size.y = Mathf::Max(view.height, m_ItemSize.y * kf + static_cast<float>(m.top + m.bottom) + m_Space.y * (kf - 1.0f));
    size.x = m_ItemSize.x * lines + static_cast<float>(m.left + m.right) + m_Space.x * gaps;
  }
  m_Content->SetSizeDelta(size);
  UpdateBounds();
  UpdatePosition(true);
}

// Fills the pool before switching on, since a looping window always spans m_MaxInit indices and a
// short list may have created fewer objects. Switching off keeps the extra objects for reuse.
void ScrollView::SetLoop(bool b) {
  if (b) {
    while (m_HasInit && m_VirtualItems.size() < static_cast<size_t>(m_MaxInit)) {
      size_t before = m_VirtualItems.size();
      CreateItem();
      if (m_VirtualItems.size() == before) break;
    }
  }
  m_Loop = b;
  UpdatePosition(true);
}

void ScrollView::CreateItem() {
  RectTransform* tpl = m_ItemTemplate.Get();
  RectTransform* content = m_Content.Get();
  if (!tpl || !content) return;
  engine::GameObject* go = engine::Instantiate(tpl->gameObject());
  go->transform()->SetParent(content, true);
  // Parenting with the world transform kept can alter the local scale, so it is set back to one.
  go->transform()->SetLocalScale(Vector3::one);
  auto* rt = go->GetComponent<RectTransform>();
  if (!rt) rt = go->AddComponent<RectTransform>();
  // Anchored to the content's top left corner with a centred pivot; PlaceItem() computes item
  // centres on that basis.
  rt->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  rt->SetPivot(Vector2(0.5f, 0.5f));
  go->SetActive(false);
  ItemInfo info;
  info.transform = rt;
  // Growing the vector can move its elements and leave stored pointers dangling, so both
  // containers are cleared below.
  m_VirtualItems.push_back(info);
  // The window's pointers are rebuilt by the next position pass.
  tmpContains.clear();
  tmpPool.clear();
}

// ---- building --------------------------------------------------------------------------------

void ScrollView::ResetList() {
  if (!isActiveAndEnabled()) return;
  // Set before the coroutine starts, so that LateUpdate() does not launch a second rebuild while
  // this one waits.
  m_Rebuilding = true;
  StartCoroutine(RebuildRoutine());
}

// Called each frame until the first build. It waits for a view with real width and height, because
// the pool size is computed from them.
void ScrollView::StartRebuildIfReady() {
  if (m_HasInit || m_Rebuilding || !IsActive()) return;
  RectTransform* view = ViewRect();
  if (!view) return;
  engine::Rect r = view->rect();
  if (r.width > 0.0f && r.height > 0.0f) ResetList();
}

// Rebuilds the pool from scratch after the layout has had time to settle: a first build waits an
// extra frame, and each build waits for the end of a frame.
engine::Routine ScrollView::RebuildRoutine() {
  if (!m_HasInit || !m_Content || !m_ItemTemplate || !m_ViewPort) co_await engine::NextFrame{};
  co_await engine::WaitForEndOfFrame{};
  m_Rebuilding = false;
  RectTransform* content = m_Content.Get();
  // Checked again because objects can be destroyed during the waits.
  if (!content || !m_ViewPort) co_return;
  // With the content's origin at its top left, scrolling forward means growing y or falling x, as
  // FirstLine() assumes.
  content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
  content->SetPivot(Vector2(0.0f, 1.0f));
  // Passing the same template back in discards the old clones and reads the item size afresh,
  // which AxisCell() below depends on.
  SetItemTemplate(m_ItemTemplate.Get());
  float cell = AxisCell();
  int32_t lines = cell > 0.0f ? Mathf::CeilToInt(ViewSize() / cell) : 0;
  // The extra line covers the one partly scrolled out. A view of 500 with a cell of 110 needs 5
  // lines, so 6 are kept, or 12 objects at 2 per line.
  m_MaxInit = m_FixedCount * (lines + 1);
  // A fitter or layout group would overwrite the sizes and positions set here.
  if (auto* fitter = content->GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(false);
  if (auto* group = content->GetComponent<engine::LayoutGroup>()) group->SetEnabled(false);
  // Has to come before SetNumItems(), which returns early while this is false.
  m_HasInit = true;
  // No real line has this value, so the next position pass cannot mistake the window for
  // unchanged.
  m_CurLine = std::numeric_limits<int32_t>::min();
  SetNumItems(m_NumItems);
}

// ---- recycling -------------------------------------------------------------------------------

int32_t ScrollView::FirstLine(float offset) const {
  RectTransform* content = m_Content.Get();
  if (!content) return 0;
  Vector2 pos = content->anchoredPosition();
  float p = Mathf::Round(Vertical() ? pos.y : pos.x) + offset;
  float cx = CellX(), cy = CellY();
  // Looping takes the floor of a signed value, so lines before the start are negative: y -30 with
  // a cell of 110 gives line -1. Margins play no part in this mode.
  if (m_Loop) {
    if (Vertical()) return cy > 0.0f ? Mathf::FloorToInt(p / cy) : 0;
    return cx > 0.0f ? Mathf::FloorToInt(-p / cx) : 0;
  }
  if (Vertical()) {
    if (p < 0.0f || cy <= 0.0f) return 0;
    return Mathf::FloorToInt(Mathf::Abs(p - static_cast<float>(m_Margin.top)) / cy);
  }
  // Horizontal content moves left as the list advances, so a position of 0 or more is still the
  // start.
  if (p >= 0.0f || cx <= 0.0f) return 0;
  return Mathf::FloorToInt(Mathf::Abs(p + static_cast<float>(m_Margin.left)) / cx);
}

// The virtual index is the place in the endless sequence, the actual index the item to show there.
// With 10 items, virtual 12 shows item 2 and virtual -1 shows item 9; an empty list uses 0 to
// avoid dividing by zero.
void ScrollView::SetIndex(ItemInfo& info, int32_t v) {
  info.virtualIndex = v;
  info.actualIndex = m_NumItems == 0 ? 0 : Wrap(v, m_NumItems);
  if (RectTransform* rt = info.transform.Get()) rt->gameObject()->SetName(std::to_string(info.actualIndex));
}

void ScrollView::PlaceItem(ItemInfo& info, int32_t line, int32_t column) {
  RectTransform* rt = info.transform.Get();
  if (!rt) return;
  float L = static_cast<float>(line), j = static_cast<float>(column);
  float w = m_ItemSize.x, h = m_ItemSize.y;
  Vector2 pos;
  if (Vertical()) {
    pos.x = (j + 0.5f) * w + j * m_Space.x + static_cast<float>(m_Margin.left);
    pos.y = -(L + 0.5f) * h - L * m_Space.y;
    if (!m_Loop) pos.y -= static_cast<float>(m_Margin.top);
  } else {
    pos.x = (L + 0.5f) * w + L * m_Space.x;
    if (!m_Loop) pos.x += static_cast<float>(m_Margin.left);
    pos.y = -(j + 0.5f) * h - j * m_Space.y - static_cast<float>(m_Margin.top);
  }
  rt->SetAnchoredPosition(pos);
}

// Works out which indices should be visible, keeps the objects already showing them and gives the
// rest new indices. Unless forced, it returns at once while the first line is unchanged, so small
// movements cost little.
void ScrollView::UpdatePosition(bool force) {
  if (!m_HasInit) return;
  int32_t line = FirstLine(0.0f);
  if (line == m_CurLine && !force) return;
  m_CurLine = line;
  m_StartIdx = m_FixedCount * line;
  m_EndIdx = m_StartIdx + m_MaxInit;
  if (!m_Loop && m_EndIdx > m_NumItems) m_EndIdx = m_NumItems;

  tmpContains.clear();
  tmpPool.clear();
  if (m_VirtualItems.empty()) return;
  // First pass: sort objects into those still in the window and those free for reuse. Free ones
  // are marked inactive, which hides them later if no index claims them.
  for (ItemInfo& info : m_VirtualItems) {
    if (info.virtualIndex >= m_StartIdx && info.virtualIndex < m_EndIdx) {
      tmpContains[info.virtualIndex] = &info;
      info.active = true;
    } else {
      tmpPool.push_back(&info);
      info.active = false;
    }
    info.renderable = false;
  }
  for (int32_t L = m_CurLine;; ++L) {
    bool done = false;
    for (int32_t j = 0; j < m_FixedCount; ++j) {
      // Computed in 64 bits so that an index near the int32 limit does not wrap and miss the end
      // test.
      int64_t v64 = static_cast<int64_t>(m_StartIdx) + static_cast<int64_t>(L - m_CurLine) * m_FixedCount + j;
      if (v64 >= m_EndIdx) {
        done = true;
        break;
      }
      int32_t v = static_cast<int32_t>(v64);
      auto it = tmpContains.find(v);
      if (it != tmpContains.end()) {
        it->second->active = true;
        // An object that keeps its index also keeps its position and content; a forced pass still
        // asks for its content to be rendered again.
        it->second->renderable = force;
        continue;
      }
      if (tmpPool.empty()) continue;  // never happens: the window holds at most m_MaxInit indices
      ItemInfo* info = tmpPool.front();
      tmpPool.pop_front();
      PlaceItem(*info, L, j);
      SetIndex(*info, v);
      info->active = true;
      info->renderable = true;
    }
    if (done) break;
  }
  // Handlers run last, once all objects have their indices, and each object is activated before
  // its own handler is called.
  for (size_t i = 0; i < m_VirtualItems.size(); ++i) {
    ItemInfo& info = m_VirtualItems[i];
    RectTransform* rt = info.transform.Get();
    if (!rt) continue;
    if (rt->gameObject()->activeSelf() != info.active) rt->gameObject()->SetActive(info.active);
    if (info.renderable) {
      info.renderable = false;
      // A handler may change the list; index again rather than keep the reference.
      m_OnItemRender.Invoke(info.actualIndex, rt);
    }
  }
}

// Scales each visible item by its distance from the view's origin, in view lengths. An item 200
// away in a view of 400 has d = 0.5, which the default curve turns into scale 0.75.
void ScrollView::ScaleItems() {
  RectTransform* view = ViewRect();
  float size = ViewSize();
  if (!view || size <= 0.0f) return;
  for (ItemInfo& info : m_VirtualItems) {
    RectTransform* rt = info.transform.Get();
    if (!info.active || !rt) continue;
    Vector3 local = view->InverseTransformPoint(rt->position());
    float d = Mathf::Abs(Vertical() ? local.y : local.x) / size;
    float s = m_ScaleAnimation.Evaluate(d);
    rt->SetLocalScale(Vector3(s, s, s));
  }
}

// ---- scrolling to an item --------------------------------------------------------------------

Vector2 ScrollView::ClosestPosition(int32_t index) const {
  int32_t line;
  if (index == kNoIndex) {
    line = FirstLine(Vertical() ? CellY() * 0.5f : -CellX() * 0.5f);
  } else if (!m_Loop || m_TotalLine <= 0) {
    // Without wrap-around there is only one copy of each item: its own line.
    line = index < 0 ? 0 : index / m_FixedCount;
  } else {
    // The copy of the item's line nearest to the current line, counted in lines.
    int32_t count = m_TotalLine;
    // Wrapping the index first lets callers pass one outside the list; the fallback of 1 avoids a
    // zero divisor.
    int32_t a = Wrap(index, m_NumItems > 0 ? m_NumItems : 1) / m_FixedCount;
    int32_t c = Wrap(m_CurLine, count);
    int32_t d = a - c;
    if (Mathf::Abs(d) > count / 2) d = d > 0 ? -(count - Mathf::Abs(d)) : count - Mathf::Abs(d);
    line = m_CurLine + d;
  }
  float L = static_cast<float>(line);
  if (Vertical()) {
    float y = L * (m_ItemSize.y + m_Space.y);
    if (!m_Loop) y += static_cast<float>(m_Margin.top);
    return {0.0f, y};
  }
  float x = L * (m_ItemSize.x + m_Space.x);
  if (!m_Loop) x += static_cast<float>(m_Margin.left);
  // Negated because the content moves left to reveal later lines.
  return {-x, 0.0f};
}

// Only records the goal; LateUpdate() does the moving. The end position is fixed now, from the
// current line and layout, so later layout changes do not shift it. Clearing the velocity stops
// inertia from resuming afterwards.
void ScrollView::ScrollTo(int32_t index, float duration) {
  m_Velocity = Vector2::zero;
  autoScrollState.Enable = true;
  autoScrollState.Duration = duration;
  autoScrollState.StartTime = engine::Time::unscaledTime();
  autoScrollState.EndScrollPosition = ClosestPosition(index);
}

// ---- frame -----------------------------------------------------------------------------------

void ScrollView::OnEnable() {
  UIBehaviour::OnEnable();
  if (!m_ViewPort) {
    RectTransform* found = nullptr;
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
      engine::Transform* child = transform()->GetChild(i);
      if (child->gameObject()->name() == "Viewport") {
        found = dynamic_cast<RectTransform*>(child);
        break;
      }
    }
    // Falls back to the list's own rectangle if no direct child named "Viewport" has one.
    m_ViewPort = found ? found : rectTransform();
  }
}

void ScrollView::OnDisable() {
  m_HasRebuiltLayout = false;
  // A rebuild that never finished would otherwise keep StartRebuildIfReady() from starting
  // another.
  m_Rebuilding = false;
  m_Velocity = Vector2::zero;
  m_Dragging = false;
  UIBehaviour::OnDisable();
}

// Runs one step of motion, then reacts to whatever moved the content this frame, including drags
// and the wheel. Unscaled time keeps scrolling independent of the game speed.
void ScrollView::LateUpdate() {
  StartRebuildIfReady();
  RectTransform* content = m_Content.Get();
  if (!content) return;
  m_HasRebuiltLayout = true;
  UpdateBounds();
  float dt = engine::Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero);
  int axis = Axis();

  // Auto scroll takes priority: while it is enabled, neither spring-back nor inertia runs.
  if (autoScrollState.Enable) {
    float elapsed = engine::Time::unscaledTime() - autoScrollState.StartTime;
    // The lower bound on the duration prevents division by zero; a zero duration finishes as soon
    // as any time has passed.
    float t = Mathf::Clamp(elapsed / Mathf::Max(autoScrollState.Duration, Mathf::Epsilon), 0.0f, 1.0f);
    float r = EaseInOutCubic(t);
    Vector2 current = content->anchoredPosition();
    Vector2 end = autoScrollState.EndScrollPosition;
    // The eased share applies to the distance still left, not to the original one, so no start
    // position has to be stored. At t = 1 the share is 1 and the content lands on the end.
    SetContentPosition(current + (end - current) * r);
    // Within one unit of the end it snaps into place and stops, which can be before the duration
    // is over.
    if ((content->anchoredPosition() - end).sqrMagnitude() <= 1.0f) {
      SetContentPosition(end);
      autoScrollState.Enable = false;
    }
  } else if (!m_Dragging && (offset.sqrMagnitude() >= kMoveEpsilon || m_Velocity.sqrMagnitude() >= kMoveEpsilon)) {
    Vector2 position = content->anchoredPosition();
    if (m_MovementType == MovementType::Elastic && offset.sqrMagnitude() >= kMoveEpsilon) {
      if (m_AutoAttach) {
        // Attaching to the nearest line replaces the spring. ScrollTo() zeroes the velocity, so
        // the move further down is skipped and the animation starts next frame.
        ScrollTo(kNoIndex, m_AttachSnap.Duration);
      } else if (dt > 0.0f) {
        float speed = m_Velocity[axis];
        // Pulls the content towards the edge it has passed. The velocity goes through a local so
        // that the updated speed can be stored for the next frame.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_Elasticity,
                                           Mathf::Infinity, dt);
        m_Velocity[axis] = speed;
      }
    } else if (m_Inertia) {
      // Raising the rate to the power of dt makes the slowdown independent of frame rate: a rate
      // of 0.1 leaves a tenth of the speed after one second.
      m_Velocity *= Mathf::Pow(m_DecelerationRate, dt);
      // Ends the slow tail: 10 is a squared speed, so motion stops below about 3.2 units per
      // second.
      if (m_Velocity.sqrMagnitude() < 10.0f) m_Velocity = Vector2::zero;
      position += m_Velocity * dt;
      if (m_AutoAttach && m_Velocity.magnitude() < m_AttachSnap.VelocityThreshold) {
        ScrollTo(kNoIndex, m_AttachSnap.Duration);
      }
    } else {
      m_Velocity = Vector2::zero;
    }
    if (!(m_Velocity == Vector2::zero)) {
      // Cancels any overshoot before moving, so a clamped list stops exactly at its edge.
      if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
      SetContentPosition(position);
    }
  }

  // A frame without time gives no speed (it would divide by zero).
  if (m_Dragging && m_Inertia && dt > 0.0f) {
    // Estimates the drag speed for use after release. It needs last frame's position, so it must
    // stay ahead of the update of m_PrevPosition below.
    Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / dt;
    // Blending evens out jerky input; at dt = 0.02 the new speed counts for 20 percent.
    m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, Mathf::Clamp(dt * 10.0f, 0.0f, 1.0f));
  }

  if (BoundsDiffer(m_ViewBounds, m_PrevViewBounds) || BoundsDiffer(m_ContentBounds, m_PrevContentBounds) ||
      (content->anchoredPosition() - m_PrevPosition).sqrMagnitude() >= kMoveEpsilon) {
    // Listeners are told before items are recycled. Positions are stored after the call, so a move
    // made by a listener is included.
    m_OnValueChanged.Invoke(normalizedPosition());
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_PrevPosition = content->anchoredPosition();
    UpdatePosition(false);
    if (m_ScaleCurve) ScaleItems();
  }
}

// ---- bounds ----------------------------------------------------------------------------------

RectTransform* ScrollView::ViewRect() const {
  if (RectTransform* v = m_ViewPort.Get()) return v;
  return rectTransform();
}

float ScrollView::ViewSize() const {
  RectTransform* view = ViewRect();
  if (!view) return 0.0f;
  engine::Rect r = view->rect();
  return Vertical() ? r.height : r.width;
}

// Converts the content's corners into view space, where they can be compared with the view
// rectangle even if the content is scaled.
Bounds ScrollView::ContentBounds() const {
  RectTransform* content = m_Content.Get();
  RectTransform* view = ViewRect();
  if (!content || !view) return Bounds();
  std::array<Vector3, 4> corners;
  content->GetWorldCorners(corners);
  // Starting from infinities lets the first corner set both limits.
  Vector3 mn{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  Vector3 mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (const Vector3& w : corners) {
    Vector3 p = view->InverseTransformPoint(w);
    mn = Vector3::Min(p, mn);
    mx = Vector3::Max(p, mx);
  }
  Bounds b(mn, Vector3::zero);
  b.Encapsulate(mx);
  return b;
}

// Refreshes the cached bounds that CalculateOffset() and the normalized position read. Call it
// after anything that moves or resizes the content or the view.
void ScrollView::UpdateBounds() {
  RectTransform* view = ViewRect();
  if (!view) return;
  engine::Rect vr = view->rect();
  m_ViewBounds = Bounds(Vector3(vr.center()), Vector3(vr.size()));
  m_ContentBounds = ContentBounds();
  RectTransform* content = m_Content.Get();
  if (!content) return;
  engine::ScrollRect::AdjustBounds(m_ViewBounds, content->pivot(), m_ContentBounds);
}

// Returns the correction that brings the content back to the view edge if it were first moved by
// delta; zero means no gap. With the view's top at 250 and the content's at 230, the result is 20.
// If both ends leave a gap, the top or left edge wins.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  Vector2 offset = Vector2::zero;
  if (m_MovementType == MovementType::Unrestricted) return offset;
  if (Vertical()) {
    float top = m_ContentBounds.max().y + delta.y;
    float bottom = m_ContentBounds.min().y + delta.y;
    if (top < m_ViewBounds.max().y) offset.y = m_ViewBounds.max().y - top;
    else if (bottom > m_ViewBounds.min().y) offset.y = m_ViewBounds.min().y - bottom;
  } else {
    float left = m_ContentBounds.min().x + delta.x;
    float right = m_ContentBounds.max().x + delta.x;
    if (left > m_ViewBounds.min().x) offset.x = m_ViewBounds.min().x - left;
    else if (right < m_ViewBounds.max().x) offset.x = m_ViewBounds.max().x - right;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vector2 position) {
  RectTransform* content = m_Content.Get();
  if (!content) return;
  Vector2 current = content->anchoredPosition();
  // Keeps the other axis where it is, so callers may pass a full position without causing sideways
  // drift.
  if (Vertical()) position.x = current.x;
  else position.y = current.y;
  if ((position - current).sqrMagnitude() >= kMoveEpsilon) {
    content->SetAnchoredPosition(position);
    // Keeps the cached bounds in step with the move for the next offset calculation.
    UpdateBounds();
  }
}

float ScrollView::NormalizedOnAxis(int axis) const {
  Bounds content = m_ContentBounds, view = m_ViewBounds;
  float contentSize = content.size()[axis], viewSize = view.size()[axis];
  float viewMin = view.min()[axis], contentMin = content.min()[axis];
  // Content of 1000 in a view of 400, with minimums of -500 and -200, gives 300 / 600 = 0.5.
  if (contentSize > viewSize) return (viewMin - contentMin) / (contentSize - viewSize);
  // Content that fits has no range to divide by, so the result is one end or the other.
  return viewMin > contentMin ? 1.0f : 0.0f;
}

// The component across the scroll direction has no effect, because SetContentPosition() discards
// it.
void ScrollView::SetNormalizedPosition(Vector2 v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}

void ScrollView::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* content = m_Content.Get();
  if (!content) return;
  UpdateBounds();
  Vector2 local = content->anchoredPosition();
  if (auto moved = engine::ScrollRect::NormalizedContentCoordinate(m_ViewBounds, m_ContentBounds, local[axis], value, axis)) {
    local[axis] = *moved;
    SetContentPosition(local);
  }
}

// ---- input -----------------------------------------------------------------------------------

void ScrollView::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (cancelTouch || e.button != engine::PointerEventData::InputButton::Left) return;
  m_Velocity = Vector2::zero;
}

void ScrollView::OnBeginDrag(engine::PointerEventData& e) {
  if (cancelTouch || e.button != engine::PointerEventData::InputButton::Left || !IsActive() || !m_Content) return;
  // Captures the pointer and content positions that OnDrag() measures from.
  UpdateBounds();
  m_PointerStartLocalCursor = Vector2::zero;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                                   m_PointerStartLocalCursor);
  m_ContentStartPosition = m_Content->anchoredPosition();
  m_Dragging = true;
}

void ScrollView::OnDrag(engine::PointerEventData& e) {
  if (cancelTouch || !m_Dragging || e.button != engine::PointerEventData::InputButton::Left || !IsActive() ||
      !m_Content)
    return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, e.pressEventCamera(),
                                                                        local))
    return;
  UpdateBounds();
  // Measured from the start of the drag instead of adding up steps, so errors do not accumulate.
  Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
  Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  // Puts the content back at the edge; clamped lists stop there. Elastic ones then get part of the
  // overshoot back through RubberDelta(), while unrestricted ones have no offset at all.
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= engine::ScrollRect::RubberDelta(offset.x, m_ViewBounds.size().x);
    if (offset.y != 0.0f) position.y -= engine::ScrollRect::RubberDelta(offset.y, m_ViewBounds.size().y);
  }
  SetContentPosition(position);
}

// Leaves the velocity alone, so LateUpdate() can carry the motion on or spring back.
void ScrollView::OnEndDrag(engine::PointerEventData& e) {
  if (cancelTouch || e.button != engine::PointerEventData::InputButton::Left) return;
  m_Dragging = false;
}

void ScrollView::OnScroll(engine::PointerEventData& e) {
  if (!IsActive() || !m_Content) return;
  UpdateBounds();
  // The vertical sign is flipped because a growing content y moves the list forward.
  Vector2 delta(e.scrollDelta.x, -e.scrollDelta.y);
  if (Vertical()) {
    // The stronger wheel direction drives the list: a scroll of (3, 1) moves a vertical list by 3
    // times the sensitivity.
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  } else {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
  // Only clamped lists are corrected here; an elastic one may overshoot and is pulled back by
  // LateUpdate().
  if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
  SetContentPosition(position);
  UpdateBounds();
}

}  // namespace Marovia
