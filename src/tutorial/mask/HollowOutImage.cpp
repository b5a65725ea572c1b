/*
 * Builds the overlay's mesh and decides which taps it takes. The SetTarget overloads store the
 * hole's shape in the component's fields, some of them through tweens that keep rewriting those
 * fields and marking the vertices dirty; OnPopulateMesh reads the fields and draws a rounded or a
 * rectangular hole. Both shapes share one frame of outer corners and texture mapping, in local
 * coordinates with the pivot at zero, and origin is taken in that same space. Tap filtering reads
 * only the target rectangles, so the drawn hole and the area that lets taps through are set
 * separately.
 */
#include "tutorial/mask/HollowOutImage.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"

namespace Marovia {

using engine::Vector2;
using engine::Vector3;

namespace {

// The mesh frame shared by both shapes: the rectangle's corners and the texture mapping.
struct HollowOutFrame {
  float w = 0, h = 0;
  Vector2 tl, tr, br, bl;
  Vector2 uvCentre, uvScale;
  engine::Color32 colour;

  // Texture coordinates follow from the position alone, so hole vertices continue the mapping of
  // the corners. With a width of 200 and u from 0 to 1, uvScale.x is 0.005 and x = -100 gives 0.5
  // - 0.5 = 0.
  void Add(engine::VertexHelper& vh, Vector2 p) const {
    vh.AddVert(Vector3(p.x, p.y, 0.0f), colour, Vector2(uvCentre.x + p.x * uvScale.x, uvCentre.y + p.y * uvScale.y));
  }
};

HollowOutFrame HollowOutFrameOf(const HollowOutImage& image) {
  HollowOutFrame f;
  auto* rt = dynamic_cast<engine::RectTransform*>(image.transform());
  Vector2 pivot = rt ? rt->pivot() : Vector2{};
  if (rt) {
    f.w = rt->rect().width;
    f.h = rt->rect().height;
  }
  // Corners are offsets from the pivot: 200 by 100 with pivot (0.5, 0.5) puts tl at (-100, 50) and
  // br at (100, -50). Without a RectTransform the size stays zero and all four fall on one point.
  f.tl = {-pivot.x * f.w, (1 - pivot.y) * f.h};
  f.tr = {(1 - pivot.x) * f.w, (1 - pivot.y) * f.h};
  f.br = {(1 - pivot.x) * f.w, -pivot.y * f.h};
  f.bl = {-pivot.x * f.w, -pivot.y * f.h};
  engine::Vector4 uv = image.OuterUV();
  f.uvCentre = {(uv.x + uv.z) / 2, (uv.y + uv.w) / 2};
  // An empty rectangle maps every vertex to the centre rather than dividing by zero.
  f.uvScale = {f.w != 0 ? (uv.z - uv.x) / f.w : 0.0f, f.h != 0 ? (uv.w - uv.y) / f.h : 0.0f};
  f.colour = image.color();
  return f;
}

// `offset` turned clockwise by `degrees`.
Vector2 HollowOutTurn(Vector2 offset, float degrees) {
  // The factor converts degrees to radians. Turning (0, r) by 90 gives (r, 0), from the top of a
  // circle to its right.
  float t = degrees * 0.017453292f;
  float c = engine::Mathf::Cos(t), s = engine::Mathf::Sin(t);
  return {offset.x * c + offset.y * s, offset.y * c - offset.x * s};
}

}  // namespace

void HollowOutImage::SetTarget(Vector2 origin_, float radius_, int32_t precision_) {
  origin = origin_;
  radius = radius_;
  precision = precision_;
  SetVerticesDirty();
}

void HollowOutImage::SetTarget(Vector2 origin_, float startRadius, float endRadius, Vector2 startCornorSize,
                               Vector2 endCornorSize, float duration, engine::Ref<engine::RectTransform> target,
                               std::function<void()> onComplete) {
  targetRect = target;
  origin = origin_;
  HollowCircle = true;
  // The start values go into the fields before the tweens are built, because the getters read
  // those fields.
  radius = startRadius;
  cornerSize = startCornorSize;
  // The lambdas hold a Ref and test it on each call, so a late tween step does not touch a
  // component that is gone.
  engine::Ref<HollowOutImage> self(this);
  engine::Tweens::To([self] { return self ? self->radius : 0.0f; },
                     [self](float v) {
                       if (!self) return;
                       self->radius = v;
                       self->SetVerticesDirty();
                     },
                     endRadius, duration)
      ->SetLink(gameObject())
      ->OnComplete([onComplete] {
        // Only the radius tween carries the callback; both run for the same duration, and
        // onComplete must not be called twice. Calling an empty std::function would throw, hence
        // the test.
        if (onComplete) onComplete();
      });
  engine::Tweens::To([self] { return self ? self->cornerSize : Vector2{}; },
                     [self](Vector2 v) {
                       if (!self) return;
                       self->cornerSize = v;
                       self->SetVerticesDirty();
                     },
                     endCornorSize, duration)
      ->SetLink(gameObject());
}

void HollowOutImage::SetTarget(Vector2 origin_, float startRadius, float endRadius, float duration,
                               engine::Ref<engine::RectTransform> target, std::function<void()> onComplete) {
  cornerSize = {};
  // Zero corner sizes keep the four arc centres on the origin, which makes the hole a circle.
  SetTarget(origin_, startRadius, endRadius, Vector2{}, Vector2{}, duration, target, std::move(onComplete));
}

void HollowOutImage::SetTarget(Vector2 origin_, Vector2 startSize, Vector2 endSize, float duration,
                               engine::Ref<engine::RectTransform> target, std::function<void()> onComplete) {
  targetRect = target;
  origin = origin_;
  HollowCircle = false;
  // Holds half the hole's width and height, since the mesh extends this far to each side of
  // origin.
  size = startSize;
  engine::Ref<HollowOutImage> self(this);
  engine::Tweens::To([self] { return self ? self->size : Vector2{}; },
                     [self](Vector2 v) {
                       if (!self) return;
                       self->size = v;
                       self->SetVerticesDirty();
                     },
                     endSize, duration)
      ->SetLink(gameObject())
      ->OnComplete([onComplete] {
        if (onComplete) onComplete();
      });
}

void HollowOutImage::SetTarget(Vector2 size_) {
  // HollowCircle is left alone, so the new size shows only while the rectangular hole is selected.
  size = size_;
  SetVerticesDirty();
}

void HollowOutImage::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (HollowCircle)
    PopulateRounded(vh);
  else
    PopulateRectangle(vh);
}

void HollowOutImage::PopulateRounded(engine::VertexHelper& vh) {
  cornerSize = {std::max(cornerSize.x, 0.0f), std::max(cornerSize.y, 0.0f)};
  const HollowOutFrame f = HollowOutFrameOf(*this);
  const float ox = origin.x, oy = origin.y, cx = cornerSize.x, cy = cornerSize.y, r = radius;
  const int32_t n = std::max(precision, 0);
  // The n inner points cut the quarter turn into n + 1 equal steps: 25 points give 26 steps of
  // about 3.46 degrees. With 0 the arc becomes one straight cut, and the clamp above keeps the
  // divisor at 1 or more.
  const float step = 90.0f / static_cast<float>(n + 1);
  enum { TL, TR, BR, BL };
  int32_t first;
  if (Reverse) {
    f.Add(vh, origin);
    first = 1;
  } else {
    // The outer corners go in first and in the order of the enum, so TL to BL double as their
    // vertex indices 0 to 3.
    for (Vector2 corner : {f.tl, f.tr, f.br, f.bl}) f.Add(vh, corner);
    first = 4;
  }
  // The perimeter, clockwise from the top edge; each run remembers the outer corner it joins.
  std::vector<int32_t> corners;
  auto point = [&](Vector2 p, int32_t corner) {
    f.Add(vh, p);
    corners.push_back(corner);
  };
  auto arc = [&](Vector2 centre, Vector2 start, int32_t corner) {
    for (int32_t k = 1; k <= n; ++k) {
      Vector2 d = HollowOutTurn(start, static_cast<float>(k) * step);
      point({centre.x + d.x, centre.y + d.y}, corner);
    }
  };
  // The order of these calls fixes the indices computed below. An arc adds only the points between
  // its two ends; the ends are added here.
  point({ox - cx, oy + r + cy}, TR);
  point({ox + cx, oy + r + cy}, TR);
  arc({ox + cx, oy + cy}, {0, r}, TR);
  point({ox + cx + r, oy + cy}, TR);
  point({ox + cx + r, oy - cy}, BR);
  arc({ox + cx, oy - cy}, {r, 0}, BR);
  point({ox + cx, oy - r - cy}, BR);
  point({ox - cx, oy - r - cy}, BL);
  arc({ox - cx, oy - cy}, {0, -r}, BL);
  point({ox - cx - r, oy - cy}, BL);
  point({ox - cx - r, oy + cy}, TL);
  arc({ox - cx, oy + cy}, {-r, 0}, TL);
  const int32_t m = static_cast<int32_t>(corners.size());
  // Each is the vertex that closes a straight side. With first = 4 and n = 25 they are 32, 59 and
  // 86, on a perimeter of 108 points.
  const int32_t rightEnd = first + 3 + n, bottomEnd = rightEnd + n + 2, leftEnd = bottomEnd + n + 2;
  for (int32_t i = 0; i < m; ++i) {
    const int32_t a = first + i, b = first + (i + 1) % m;
    if (Reverse) {
      vh.AddTriangle(0, a, b);
      continue;
    }
    // A segment joins the corner of the quadrant it starts in; the straight edge that crosses
    // from one quadrant to the next fills the strip between their two corners.
    vh.AddTriangle(a, b, corners[static_cast<size_t>(i)]);
    if (b == rightEnd) vh.AddTriangle(b, TR, BR);
    if (b == bottomEnd) vh.AddTriangle(b, BR, BL);
    if (b == leftEnd) vh.AddTriangle(b, BL, TL);
  }
  // The loop fills the right, bottom and left strips; the top one is closed here, at the point
  // where the perimeter starts.
  if (!Reverse) vh.AddTriangle(first, TL, TR);
}

void HollowOutImage::PopulateRectangle(engine::VertexHelper& vh) {
  const HollowOutFrame f = HollowOutFrameOf(*this);
  Vector3 scale = transform() ? transform()->localScale() : Vector3(1, 1, 1);
  // A zero scale leaves the half size as it is instead of dividing by zero.
  const float hx = scale.x != 0 ? size.x / scale.x : size.x, hy = scale.y != 0 ? size.y / scale.y : size.y;
  for (Vector2 corner : {f.tl, f.tr, f.br, f.bl}) f.Add(vh, corner);
  f.Add(vh, {origin.x - hx, origin.y + hy});
  f.Add(vh, {origin.x + hx, origin.y + hy});
  f.Add(vh, {origin.x + hx, origin.y - hy});
  f.Add(vh, {origin.x - hx, origin.y - hy});
  if (Reverse) {
    vh.AddTriangle(4, 5, 7);
    vh.AddTriangle(5, 6, 7);
    return;
  }
  // Two triangles for each side, in the order top, right, bottom, left; 0 to 3 are the outer
  // corners and 4 to 7 the hole's.
  const int32_t frame[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6}, {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
  for (const auto& t : frame) vh.AddTriangle(t[0], t[1], t[2]);
}

bool HollowOutImage::IsRaycastLocationValid(Vector2 screenPoint, const engine::Camera* eventCamera) const {
  // A live target decides alone: the filter list is not consulted even for a tap outside it.
  if (engine::RectTransform* target = targetRect.Get())
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint, eventCamera);
  for (const auto& rect : RaycastFilterTargets) {
    engine::RectTransform* r = rect.Get();
    if (r && engine::RectTransformUtility::RectangleContainsScreenPoint(r, screenPoint, eventCamera)) return false;
  }
  return true;
}

void BaseImage::DeclareFields(engine::FieldList<BaseImage>& f) {
  f.Base(&engine::Graphic::DeclareFields);
  f.Value("m_Sprite", &BaseImage::m_Sprite);
  f.Value("m_OverrideSprite", &BaseImage::m_OverrideSprite);
}

void HollowOutImage::DeclareFields(engine::FieldList<HollowOutImage>& f) {
  f.Base(&BaseImage::DeclareFields);
  f.Link("targetRect", &HollowOutImage::targetRect);
  f.Value("HollowCircle", &HollowOutImage::HollowCircle);
  f.Value("Reverse", &HollowOutImage::Reverse);
  f.Value("origin", &HollowOutImage::origin);
  f.Value("radius", &HollowOutImage::radius);
  f.Value("cornerSize", &HollowOutImage::cornerSize);
  f.Value("precision", &HollowOutImage::precision);
  f.Value("size", &HollowOutImage::size);
  f.Link("RaycastFilterTargets", &HollowOutImage::RaycastFilterTargets);
}

ENGINE_COMPONENT_FIELDS(HollowOutImage, "HollowOutImage", &HollowOutImage::DeclareFields);

}  // namespace Marovia
