#pragma once
// A map of tiles on the cells of a grid. Headless: it keeps the tiles by cell, the covered cell
// box (`origin`, `size`, `cellBounds`) and the local box the tiles span (`localBounds`, set by the
// template since no cell layout is computed here).
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3Int.h"
#include "engine/tilemap/TileBase.h"

namespace engine {

class ComponentFields;

class Tilemap : public Component {
 public:
  Vector3Int origin() const { return origin_; }
  void SetOrigin(Vector3Int v) { origin_ = v; }
  Vector3Int size() const { return size_; }
  void SetSize(Vector3Int v) { size_ = v; }
  BoundsInt cellBounds() const { return BoundsInt(origin_, size_); }
  Bounds localBounds() const { return localBounds_; }
  void SetLocalBounds(Bounds b) { localBounds_ = b; }

  // Null clears the cell.
  void SetTile(Vector3Int cell, std::shared_ptr<TileBase> tile);
  TileBase* GetTile(Vector3Int cell) const;
  template <class T>
  T* GetTile(Vector3Int cell) const {
    return dynamic_cast<T*>(GetTile(cell));
  }
  bool HasTile(Vector3Int cell) const { return GetTile(cell) != nullptr; }
  int32_t tileCount() const { return static_cast<int32_t>(tiles_.size()); }
  void ClearAllTiles() { tiles_.clear(); }
  // The tint of every tile (white by default); covers fade through its alpha.
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  ~Tilemap() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Tilemap>& f);

 private:
  using Key = std::tuple<int32_t, int32_t, int32_t>;
  std::map<Key, std::shared_ptr<TileBase>> tiles_;
  Vector3Int origin_;
  Vector3Int size_;
  Bounds localBounds_;
  Color color_ = Color::white;
};

}  // namespace engine
