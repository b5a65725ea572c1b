/*
 * Bends a text by rewriting the vertices of its character quads in place. UpdateCurvePositions has
 * the text lay out its flat mesh, maps each visible character's baseline point from the straight
 * line to the arc, moves and turns the quad around that point, and hands the vertices back.
 * LateUpdate and OnValidate both lead there, and neither does so without a text component.
 */
#include "common/widgets/TextProOnACircleCurve.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include <cmath>

#include "common/widgets/Line2CirArcTransformator.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace Scripts::Utilities {

void TextProOnACircleCurve::Awake() { m_TextComponent = GetComponent<Marovia::QuadText>(); }

void TextProOnACircleCurve::OnEnable() { m_forceUpdate = true; }

void TextProOnACircleCurve::LateUpdate() {
  if (!m_TextComponent) return;
  if (!m_forceUpdate && !m_TextComponent->havePropertiesChanged()) return;
  UpdateCurvePositions();
}

void TextProOnACircleCurve::OnValidate() {
  m_forceUpdate = true;
  if (!m_TextComponent) m_TextComponent = GetComponent<Marovia::QuadText>();
  if (m_TextComponent) UpdateCurvePositions();
}

void TextProOnACircleCurve::UpdateCurvePositions() {
  Marovia::QuadText& text = *m_TextComponent;
  // The flat mesh has to come first: the loop edits the vertices in place, so starting from a bent
  // mesh would add a second bend to the first.
  text.ForceMeshUpdate();
  if (text.characterCount() == 0) return;

  engine::Bounds bounds = text.textBounds();
  float left = bounds.center.x - bounds.extents.x;
  float right = bounds.center.x + bounds.extents.x;
  engine::Vector2 c{0.0f, -radius};
  MapLineSegmentToIsometricArc::Line2CirArcTransformator arc({left, 0.0f}, {right, 0.0f}, c, {0.0f, 0.0f});

  for (const auto& info : text.characterInfo()) {
    if (!info.isVisible) continue;
    auto& verts = text.vertices(info.materialReferenceIndex);
    const size_t i = static_cast<size_t>(info.vertexIndex);
    if (i + 3 >= verts.size()) continue;
    // The pivot lies midway between two opposite corners in x and on the baseline in y. Taking it
    // from the vertices makes them relative, so the rotation turns the character about its own
    // foot.
    engine::Vector3 m{(verts[i].x + verts[i + 2].x) / 2.0f, info.baseLine, 0.0f};
    for (size_t k = 0; k < 4; ++k) verts[i + k] = verts[i + k] - m;
    engine::Vector2 p = arc.MapLinePoint({m.x, m.y});
    // The angle from the centre is 90 degrees at the top, so subtracting 90 keeps the top
    // character upright. With radius 50, a point at (50, -50) has angle 0 and turns by -90,
    // clockwise.
    float alpha = static_cast<float>(std::atan2(static_cast<double>(p.y) - c.y, static_cast<double>(p.x) - c.x)) *
                      57.29578f -
                  90.0f;
    engine::Matrix4x4 turn = engine::Matrix4x4::TRS({p.x, p.y, 0.0f}, engine::Quaternion::Euler(0.0f, 0.0f, alpha),
                                                    engine::Vector3::one);
    for (size_t k = 0; k < 4; ++k) verts[i + k] = turn.MultiplyPoint3x4(verts[i + k]);
  }
  text.UpdateVertexData();
}

ENGINE_COMPONENT_FIELDS(TextProOnACircleCurve, "TextProOnACircleCurve", [](engine::FieldList<TextProOnACircleCurve>& f) {
  f.Value("radius", &TextProOnACircleCurve::radius);
});

}  // namespace Scripts::Utilities
