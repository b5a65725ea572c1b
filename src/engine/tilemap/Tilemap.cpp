/*
 * Stores tiles in a map keyed by the cell's x, y and z, and declares the fields that copies and
 * templates use. SetTile and GetTile work on that map alone: placing a tile changes neither the
 * cell box nor the local bounds, which have their own setters.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile) {
  const Key key{cell.x, cell.y, cell.z};
  // Erasing the entry instead of storing a null keeps null tiles out of the map, so tileCount
  // counts filled cells only.
  if (!tile) {
    tiles_.erase(key);
    return;
  }
  tiles_[key] = std::move(tile);
}

TileBase* Tilemap::GetTile(Vector3Int cell) const {
  auto it = tiles_.find(Key{cell.x, cell.y, cell.z});
  return it == tiles_.end() ? nullptr : it->second.get();
}

Tilemap::~Tilemap() = default;

namespace {
Vector3Int ToCells(Vector3 v) {
  // The casts drop the fraction toward zero: 2.9 becomes 2 and -1.5 becomes -1.
  return Vector3Int(static_cast<int32_t>(v.x), static_cast<int32_t>(v.y), static_cast<int32_t>(v.z));
}
}  // namespace

void Tilemap::DeclareFields(FieldList<Tilemap>& f) {
  // Tiles are set by code.
  f.Kept("tiles", &Tilemap::tiles_);
  f.Parsed("origin", &Tilemap::origin_, [](const ComponentFields& fields, const std::string& name) {
    return ToCells(fields.GetVector3(name));
  });
  f.Parsed("size", &Tilemap::size_, [](const ComponentFields& fields, const std::string& name) {
    return ToCells(fields.GetVector3(name));
  });
  f.Value("color", &Tilemap::color, &Tilemap::SetColor);
  f.Field(
      "localBounds",
      [](Tilemap& c, const ComponentFields& fields, const std::string&) {
        c.localBounds_ = Bounds(fields.GetVector3("boundsCenter", c.localBounds_.center),
                                fields.GetVector3("boundsSize", c.localBounds_.size()));
      },
      [](const Tilemap& source, Tilemap& copy) { copy.localBounds_ = source.localBounds_; });
}

ENGINE_COMPONENT_FIELDS(Tilemap, "Tilemap", &Tilemap::DeclareFields);
ENGINE_LINK_ANCHOR(Tilemap);

}  // namespace engine
