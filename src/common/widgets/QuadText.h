#pragma once
// A text label that also exposes the quads of its characters, laid out by the engine's text
// metric: each line's characters side by side from the line's aligned start, the first line's
// baseline at y = 0 and each further line one line height lower, a quad from the baseline up one
// font size. Every visible character (not white space) has four vertices in the mesh, bottom
// left, top left, top right, bottom right. Callers may edit the vertices and push them back with
// UpdateVertexData.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/templates/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace Marovia {

struct QuadTextCharacterInfo {
  char32_t character = 0;
  bool isVisible = false;
  int32_t materialReferenceIndex = 0;
  // First of its four vertices in its material's mesh (-1 when not visible).
  int32_t vertexIndex = -1;
  float baseLine = 0.0f;
  engine::Vector3 bottomLeft;
  engine::Vector3 topRight;
};

class QuadText : public engine::Text {
 public:
  // Lays the characters out again from the current text and rectangle.
  void ForceMeshUpdate();
  // Text, size, alignment, wrapping or rectangle differ from the last layout.
  bool havePropertiesChanged() const;

  int32_t characterCount() const { return static_cast<int32_t>(characters_.size()); }
  const std::vector<QuadTextCharacterInfo>& characterInfo() const { return characters_; }
  // Vertex positions of one material's mesh (one material here).
  std::vector<engine::Vector3>& vertices(int32_t material = 0);
  // Box around the visible quads (zero when there are none).
  engine::Bounds textBounds() const { return bounds_; }

  // Makes the edited vertices the displayed ones.
  void UpdateVertexData();
  const std::vector<engine::Vector3>& displayedVertices() const { return displayed_; }
  int32_t vertexPushCount() const { return pushes_; }

 private:
  std::string Signature() const;

  std::vector<QuadTextCharacterInfo> characters_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Vector3> displayed_;
  engine::Bounds bounds_;
  std::string laidOut_;
  bool generated_ = false;
  int32_t pushes_ = 0;
};

}  // namespace Marovia
