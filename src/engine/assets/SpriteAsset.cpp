#include "engine/assets/SpriteAsset.h"

#include "engine/assets/AssetJson.h"

namespace engine {

std::shared_ptr<Sprite> SpriteFromJson(const sys::Json& json, const std::string& name, std::string& error) {
  if (!json.is_object()) {
    error = "sprite '" + name + "' must be a JSON object";
    return nullptr;
  }
  Rect rect;
  auto r = json.find("rect");
  if (r == json.end() || !assetjson::ReadRect(*r, rect) || rect.width < 0.0f || rect.height < 0.0f) {
    error = "sprite '" + name + "' needs \"rect\": [x, y, width, height] with a size of at least zero";
    return nullptr;
  }
  Vector2 pivot{0.5f, 0.5f};
  if (auto p = json.find("pivot"); p != json.end() && !assetjson::ReadVector2(*p, pivot)) {
    error = "sprite '" + name + "': \"pivot\" must be [x, y]";
    return nullptr;
  }
  Vector4 border;
  if (auto b = json.find("border"); b != json.end() && !assetjson::ReadVector4(*b, border)) {
    error = "sprite '" + name + "': \"border\" must be [left, bottom, right, top]";
    return nullptr;
  }
  float ppu = 100.0f;
  if (auto p = json.find("pixelsPerUnit"); p != json.end() && (!assetjson::ReadFloat(*p, ppu) || ppu <= 0.0f)) {
    error = "sprite '" + name + "': \"pixelsPerUnit\" must be a number above zero";
    return nullptr;
  }
  return Sprite::Create(name, rect, pivot, ppu, border);
}

}  // namespace engine
