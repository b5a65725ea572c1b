/*
 * Turns a sprite's JSON into a Sprite, refusing it at the first member that does not fit.
 * Rectangle, pivot, border and scale are checked before the sprite is created; the outline is then
 * read straight into it, so a bad outline drops the whole sprite.
 */
#include "engine/assets/SpriteAsset.h"

#include "engine/assets/AssetJson.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

// The optional outline a mesh draws the sprite with: "vertices" ([x, y] in world units about the
// pivot), "triangles" (three indices per triangle) and "uv" (one [u, v] per vertex), all or none.
bool ReadOutline(const sys::Json& json, Sprite& sprite, std::string& error) {
  auto verts = json.find("vertices");
  auto tris = json.find("triangles");
  auto uvs = json.find("uv");
  // Presence is what counts here: with none of the three members the sprite simply has no outline,
  // while one or two of them is an error.
  if (verts == json.end() && tris == json.end() && uvs == json.end()) return true;
  const std::string who = "sprite '" + sprite.name + "': ";
  if (verts == json.end() || tris == json.end() || uvs == json.end()) {
    error = who + "an outline needs \"vertices\", \"triangles\" and \"uv\" together";
    return false;
  }
  // Appends to `out`, so each call gets a fresh list. An empty list is refused as well, which
  // means an outline has at least one vertex.
  auto points = [&](const sys::Json& list, const char* key, std::vector<Vector2>& out) {
    if (!list.is_array() || list.empty()) {
      error = who + "\"" + key + "\" must be a list of [x, y]";
      return false;
    }
    for (const sys::Json& p : list) {
      Vector2 v;
      if (!assetjson::ReadVector2(p, v)) {
        error = who + "\"" + key + "\" must be a list of [x, y]";
        return false;
      }
      out.push_back(v);
    }
    return true;
  };
  std::vector<Vector2> vertices, uv;
  if (!points(*verts, "vertices", vertices) || !points(*uvs, "uv", uv)) return false;
  // Indices are stored in 16 bits, so the highest vertex they can name is 65535.
  if (vertices.size() > 65536) {
    error = who + "an outline has at most 65536 vertices";
    return false;
  }
  if (uv.size() != vertices.size()) {
    error = who + "\"uv\" needs one entry per vertex";
    return false;
  }
  if (!tris->is_array() || tris->empty() || tris->size() % 3 != 0) {
    error = who + "\"triangles\" must list three vertex indices per triangle";
    return false;
  }
  std::vector<uint16_t> triangles;
  for (const sys::Json& t : *tris) {
    int32_t i = -1;
    // With 4 vertices the indices 0 to 3 pass and 4 is refused. Together with the vertex limit
    // this keeps the narrowing below lossless.
    if (!assetjson::ReadInt(t, i) || i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      error = who + "\"triangles\" names a vertex the outline does not have";
      return false;
    }
    triangles.push_back(static_cast<uint16_t>(i));
  }
  // The lists move into the sprite only once all three have passed, so a failure leaves its
  // outline untouched.
  sprite.outlineVertices = std::move(vertices);
  sprite.outlineTriangles = std::move(triangles);
  sprite.outlineUv = std::move(uv);
  return true;
}

}  // namespace

std::shared_ptr<Sprite> SpriteFromJson(const sys::Json& json, const std::string& name, std::string& error) {
  if (!json.is_object()) {
    error = "sprite '" + name + "' must be a JSON object";
    return nullptr;
  }
  Rect rect;
  auto r = json.find("rect");
  // A width or height of zero passes; only negative sizes are refused.
  if (r == json.end() || !assetjson::ReadRect(*r, rect) || rect.width < 0.0f || rect.height < 0.0f) {
    error = "sprite '" + name + "' needs \"rect\": [x, y, width, height] with a size of at least zero";
    return nullptr;
  }
  Vector2 pivot{0.5f, 0.5f};
  // An absent pivot keeps the centre set above, but one that is present and malformed fails the
  // sprite instead of falling back.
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
  auto sprite = Sprite::Create(name, rect, pivot, ppu, border);
  if (!ReadOutline(json, *sprite, error)) return nullptr;
  return sprite;
}

}  // namespace engine
