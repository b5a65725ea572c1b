#pragma once
// One page of the collection book: its progress bar above a grid of entry cards, built once from
// the kind's list, sized to its rows, and refreshed card by card as entries unlock.
#include <cstdint>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "progression/collection/BookViewBase.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace Marovia {

class IllustratedFindItem;
class IllustratedItem;
class IllustratedProgressBar;
struct ProgressBarGift;

class IllustratedShowPageItem : public BookViewBase {
  SYS_TYPE(IllustratedShowPageItem, "Marovia.IllustratedShowPageItem", BookViewBase)
 public:
  static constexpr float BarMargin = 48.0f;

  ~IllustratedShowPageItem() override;

  void Init(IllustratedType tempType);
  void RefreshShowPage(int32_t tempCardId);
  void RefreshProgressBar();
  void RefreshItemCardById(int32_t id);
  void CloseOtherBtnTips(const ProgressBarGift* gift);

  // The page's height for n cards in c columns of cells h high with spacing s, under a bar.
  static float PageHeight(int32_t n, int32_t c, float h, float s, float barHeight);

  IllustratedType Kind() const { return _mineType; }
  IllustratedProgressBar* Bar() const { return progressBar.Get(); }
  const sys::Dictionary<int32_t, engine::Ref<IllustratedItem>>& Cards() const { return _itemDic; }
  const sys::Dictionary<int32_t, engine::Ref<IllustratedFindItem>>& FindCards() const { return _itemFindDic; }

  engine::Ref<IllustratedProgressBar> progressBar;
  engine::Ref<engine::GridLayoutGroup> itemConent;
  engine::Ref<engine::GridLayoutGroup> FindContent;
  engine::Ref<IllustratedItem> itemCard;
  engine::Ref<IllustratedFindItem> findItemCard;

 private:
  IllustratedType _mineType = IllustratedType::None;
  sys::Dictionary<int32_t, engine::Ref<IllustratedItem>> _itemDic;
  sys::Dictionary<int32_t, engine::Ref<IllustratedFindItem>> _itemFindDic;
  engine::Ref<engine::RectTransform> parent_;
};

}  // namespace Marovia
