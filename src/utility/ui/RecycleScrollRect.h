#pragma once
// A long list in one row, one column or a grid that shows only the cells in view: cells leaving
// the visible window are hidden and parked, cells entering it come from the pool and are filled
// by the owner. The window lies between the owner's two anchor markers.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utility/ui/ItemCellPool.h"
#include "utility/ui/RecycleTypes.h"
#include "utility/ui/ScrollRectPro.h"

namespace Utility {

class RecycleScrollRect : public ScrollRectPro {
 public:
  static constexpr engine::Vector2 Vec2Half{0.5f, 0.5f};

  void Init(ItemManager* manager, const ::Utility::LayoutData& layout);
  // Scrolls so that the item is in view, then refreshes (an index without a place does nothing).
  void FocusItem(int32_t index);
  // Hides and parks every shown cell; the layout stays.
  void OnHide();
  // Shows and hides cells for the current scroll position.
  void RefreshItems();

  const std::map<int32_t, engine::Ref<IItemEntity>>& EntityPair() const { return entityPair_; }
  void SetEntityPair(std::map<int32_t, engine::Ref<IItemEntity>> pair) { entityPair_ = std::move(pair); }

  const ::Utility::LayoutData& layoutData() const { return LayoutData; }
  const std::vector<::Utility::ItemData>& ItemDatas() const { return itemDatas; }
  int32_t column() const { return Column; }
  int32_t row() const { return Row; }
  engine::RectTransform* tempTran() const { return TempTran.Get(); }
  ItemCellPool* cellPool() const { return CellPool.get(); }
  const std::array<float, 2>& windowAnchors() const { return anchors; }

 private:
  void SpawnItems();
  bool Visible(const ::Utility::ItemData& data) const;
  void Park(IItemEntity* cell);

  std::unique_ptr<ItemCellPool> CellPool;
  ::Utility::LayoutData LayoutData;
  std::vector<::Utility::ItemData> itemDatas;
  std::map<int32_t, engine::Ref<IItemEntity>> entityPair_;
  std::vector<int32_t> removeCache;
  engine::Ref<engine::RectTransform> TempTran;
  int32_t Column = 0;
  int32_t Row = 0;
  engine::Ref<ItemManager> Manager;
  engine::Vector3 tempPos;
  std::array<float, 2> anchors{0.0f, 0.0f};
  bool created_ = false;
};

}  // namespace Utility
