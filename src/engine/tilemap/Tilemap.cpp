#include "engine/tilemap/Tilemap.h"

namespace engine {

void Tilemap::SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile) {
  const Key key{cell.x, cell.y, cell.z};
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

std::unique_ptr<Component> Tilemap::Clone() const {
  auto c = std::make_unique<Tilemap>();
  c->tiles_ = tiles_;
  c->origin_ = origin_;
  c->size_ = size_;
  c->localBounds_ = localBounds_;
  return c;
}

}  // namespace engine
