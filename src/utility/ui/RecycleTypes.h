#pragma once
// Records and roles of the recycled list: the layout, the place of each item, what the list's
// owner provides and what each cell provides.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "runtime/core/Args.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Utility {

SYS_ENUM(ItemLayout, int32_t, Horizontal = 0, Vertical = 1, Grid = 2)

struct LayoutData {
  int32_t count = 0;
  ItemLayout layout = ItemLayout::Horizontal;
  // Width, height.
  engine::Vector2 cellSize;
  // Horizontal, vertical gap.
  engine::Vector2 spacing;
  // Left, right, top, bottom.
  engine::Vector4 padding;
};

// The centre of an item's cell relative to the content's top-left corner (y negative downwards).
struct ItemData {
  ItemData() = default;
  ItemData(int32_t index, engine::Vector2 pos) : Index(index), Pos(pos) {}
  int32_t Index = 0;
  engine::Vector2 Pos;
};

// What the list's owner provides.
class ItemManager {
 public:
  virtual ~ItemManager() = default;
  // The cell template object.
  virtual engine::GameObject* Template() const = 0;
  // Marker transforms; entries 0 and 1 bound the visible window.
  virtual std::vector<engine::Transform*> Anchors() const = 0;
  // The values handed to the cell that shows item `index`.
  virtual sys::Args GetEntityParams(int32_t index) = 0;
};

// What each cell provides.
class IItemEntity {
 public:
  virtual ~IItemEntity() = default;
  virtual engine::RectTransform* RectTransform() const = 0;
  virtual ::Utility::ItemData ItemData() const = 0;
  virtual void SetItemData(const ::Utility::ItemData& data) = 0;
  virtual void ItemShow(const sys::Args& args) = 0;
  virtual void ItemHide() = 0;
  virtual void Refresh(const sys::Args& args) = 0;
};

}  // namespace Utility
