/*
 * Keeps two copies of the mesh: a working one that callers edit and a displayed one that changes
 * when they push it. ForceMeshUpdate rebuilds both from the text and rectangle, discarding earlier
 * edits, and stores a signature of its inputs. havePropertiesChanged compares that signature with
 * a fresh one, so edited vertices alone never count as a change.
 */
#include "common/widgets/QuadText.h"

#include "engine/math/Mathf.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "runtime/text/NumberFormat.h"

namespace Marovia {

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == 0x3000 || c == 0x00A0; }

}  // namespace

// Any input that affects the layout in ForceMeshUpdate has to be part of this string, or a change
// to it goes unnoticed.
std::string QuadText::Signature() const {
  engine::Rect r = rectTransform()->rect();
  return text() + '\x1f' + std::to_string(fontSize()) + '\x1f' + std::to_string(static_cast<int>(alignment())) +
         '\x1f' + std::to_string(static_cast<int>(horizontalOverflow())) + '\x1f' + (supportRichText() ? "r" : "p") +
         '\x1f' + sys::ToString(r.x) + ',' + sys::ToString(r.y) + ',' + sys::ToString(r.width) + ',' +
         sys::ToString(r.height) + ',' + sys::ToString(lineSpacing());
}

bool QuadText::havePropertiesChanged() const { return !generated_ || Signature() != laidOut_; }

void QuadText::ForceMeshUpdate() {
  characters_.clear();
  vertices_.clear();
  bounds_ = engine::Bounds();
  laidOut_ = Signature();
  generated_ = true;

  const float size = static_cast<float>(fontSize());
  engine::Rect r = rectTransform()->rect();
  float wrap = horizontalOverflow() == engine::HorizontalWrapMode::Wrap ? r.width : 0.0f;
  auto lines = engine::TextMetric::Lines(text(), size, supportRichText(), wrap);
  // The remainder picks the horizontal column, 0 left, 1 centre, 2 right: alignment 4 gives 1.
  const int column = static_cast<int>(alignment()) % 3;
  const float lineHeight = engine::TextMetric::kLineHeight * size * lineSpacing();

  bool any = false;
  engine::Vector3 lo, hi;
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    float width = engine::TextMetric::LineWidth(line, size);
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - width / 2.0f : r.xMax() - width;
    float baseline = -static_cast<float>(li) * lineHeight;
    for (char32_t c : line) {
      float w = engine::TextMetric::CharWidth(c, size);
      QuadTextCharacterInfo info;
      info.character = c;
      info.baseLine = baseline;
      info.bottomLeft = {x, baseline, 0.0f};
      info.topRight = {x + w, baseline + size, 0.0f};
      info.isVisible = !IsBlank(c);
      if (info.isVisible) {
        // Blanks get an entry in characters_ but no vertices, so the two indices drift apart: in
        // "a b" the letters start at vertices 0 and 4, and the space keeps -1.
        info.vertexIndex = static_cast<int32_t>(vertices_.size());
        vertices_.push_back(info.bottomLeft);
        vertices_.push_back({info.bottomLeft.x, info.topRight.y, 0.0f});
        vertices_.push_back(info.topRight);
        vertices_.push_back({info.topRight.x, info.bottomLeft.y, 0.0f});
        // Seeds the box from the first visible quad; starting from zero would stretch it to the
        // origin.
        if (!any) {
          lo = info.bottomLeft;
          hi = info.topRight;
          any = true;
        }
        lo = {engine::Mathf::Min(lo.x, info.bottomLeft.x), engine::Mathf::Min(lo.y, info.bottomLeft.y), 0.0f};
        hi = {engine::Mathf::Max(hi.x, info.topRight.x), engine::Mathf::Max(hi.y, info.topRight.y), 0.0f};
      }
      characters_.push_back(info);
      x += w;
    }
  }
  if (any) bounds_ = engine::Bounds((lo + hi) * 0.5f, hi - lo);
  displayed_ = vertices_;
}

std::vector<engine::Vector3>& QuadText::vertices(int32_t /*material*/) { return vertices_; }

void QuadText::UpdateVertexData() {
  displayed_ = vertices_;
  ++pushes_;
}

ENGINE_COMPONENT_FIELDS(QuadText, "QuadText", [](engine::FieldList<QuadText>& f) {
  // Named as those of a plain text label.
  f.Base(&engine::Text::DeclareFields);
});

}  // namespace Marovia
