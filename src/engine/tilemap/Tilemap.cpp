#include "engine/tilemap/Tilemap.h"

#include "engine/templates/TemplateRegistry.h"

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

namespace {
Vector3Int ToCells(Vector3 v) {
  return Vector3Int(static_cast<int32_t>(v.x), static_cast<int32_t>(v.y), static_cast<int32_t>(v.z));
}
}  // namespace

void Tilemap::ReadFields(const ComponentFields& f) {
  origin_ = ToCells(f.GetVector3("origin", Vector3(static_cast<float>(origin_.x), static_cast<float>(origin_.y),
                                                   static_cast<float>(origin_.z))));
  size_ = ToCells(f.GetVector3("size", Vector3(static_cast<float>(size_.x), static_cast<float>(size_.y),
                                               static_cast<float>(size_.z))));
  localBounds_ = Bounds(f.GetVector3("boundsCenter", localBounds_.center), f.GetVector3("boundsSize", localBounds_.size()));
}

ENGINE_TEMPLATE_COMPONENT(Tilemap, "Tilemap");

}  // namespace engine
