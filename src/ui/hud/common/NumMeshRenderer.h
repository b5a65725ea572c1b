#pragma once
// A short numeric text drawn in the scene with one digit sprite per character, centred as a
// group on its object. Glyph objects are children reused by character index; a character
// without a sprite leaves its child hidden and takes no room. An empty text keeps the glyphs
// already shown.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class ComponentFields;
class SpriteAtlas;
}  // namespace engine

namespace Marovia {

class SpriteMeshRenderer;

struct SingleSpriteMRInfo {
  engine::Ref<SpriteMeshRenderer> SpriteMR;
  float width = 0.0f;
  float height = 0.0f;
};

class NumMeshRenderer : public engine::MonoBehaviour {
 public:
  static constexpr const char* AtlasPathFormat = "MaroviaCore/Core/Textures/Atlas/{0}.spriteatlas";
  static constexpr const char* AtlasName = "NumImageAtlas";

  ~NumMeshRenderer() override;

  const std::string& Text() const { return text; }
  void SetText(const std::string& value);
  const std::vector<SingleSpriteMRInfo>& Glyphs() const { return _curSingleList; }

  // The sprite name of a character; empty when it has none.
  static std::string SpriteName(char32_t c);

  void Start() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void Layout();
  static engine::SpriteAtlas* Atlas();

  std::vector<SingleSpriteMRInfo> _curSingleList;
  std::string text;
};

}  // namespace Marovia
