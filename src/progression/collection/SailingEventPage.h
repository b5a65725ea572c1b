#pragma once
// The shared rules of the book's special-event and found-goods pages: the entry list built once
// from the page's table and sorted on every read, the stored red marks and their acknowledgement.
// `Traits` names the page's table, records and saves (EventCollectionManager.cpp,
// FindGoodsCollectionManager.cpp).
#include <algorithm>
#include <memory>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "progression/collection/CollectionDetail.h"

namespace Marovia {

// Unlocked entries first, each half by stars from high to low.
inline bool CollectionDetailBefore(const CollectionDetail& x, const CollectionDetail& y) {
  if (x.IsUnlocked != y.IsUnlocked) return x.IsUnlocked;
  return x.StarNum > y.StarNum;
}

template <class Traits>
class SailingEventPage {
 public:
  using Detail = typename Traits::Detail;
  using List = std::vector<std::shared_ptr<Detail>>;

  void Reset() {
    list_.clear();
    built_ = false;
  }

  const List& Entries(MaroviaSaveModel* save, const AssetsManager* assets) {
    if (!built_) Build(save, assets);
    std::stable_sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) {
      return CollectionDetailBefore(*a, *b);
    });
    return list_;
  }

  // The first entry of the type, building the list when needed; null when the page has none.
  Detail* Find(MaroviaSaveModel* save, const AssetsManager* assets, SailingEventType type) {
    if (!built_) Build(save, assets);
    for (auto& d : list_)
      if (d->Id == type) return d.get();
    return nullptr;
  }

  static bool IsMet(const MaroviaSaveModel* save, SailingEventType type) {
    const auto* met = Met(save);
    return met && met->ContainsKey(type);
  }

  static int32_t MetCount(const MaroviaSaveModel* save) {
    const auto* met = Met(save);
    return met ? static_cast<int32_t>(met->Count()) : 0;
  }

  static bool StoredRedMark(const MaroviaSaveModel* save, SailingEventType type) {
    const auto* marks = save ? Traits::RedMarks(*save) : nullptr;
    const bool* mark = marks ? marks->Find(type) : nullptr;
    return mark && *mark;
  }

  // Leaves the mark while the entry's reward waits or when no mark was ever stored.
  void ClearRedMark(MaroviaSaveModel* save, SailingEventType type) {
    auto* marks = save ? Traits::RedMarks(*save) : nullptr;
    if (!marks || !marks->ContainsKey(type)) return;
    const auto* rewards = Traits::Rewards(*save);
    if (rewards && rewards->GetIsCollectedReward(type)) return;
    marks->Set(type, false);
    Traits::SaveRedMarks(*save);
    for (auto& d : list_)
      if (d->Id == type) d->RedMark = false;
  }

  // The unlock hook's record steps: the entry unlocked and red, the mark stored (the caller
  // writes it).
  static void MarkMet(MaroviaSaveModel* save, Detail& detail) {
    detail.IsUnlocked = true;
    detail.RedMark = true;
    if (auto* marks = save ? Traits::RedMarks(*save) : nullptr) marks->Set(detail.Id, true);
  }

 private:
  static const sys::Dictionary<SailingEventType, bool>* Met(const MaroviaSaveModel* save) {
    if (!save || !save->VisitorEventSaveData) return nullptr;
    return Traits::MetMap(*save->VisitorEventSaveData).get();
  }

  void Build(MaroviaSaveModel* save, const AssetsManager* assets) {
    built_ = true;
    list_.clear();
    if (!assets) return;
    auto* rewards = save ? Traits::Rewards(*save) : nullptr;
    auto* marks = save ? Traits::RedMarks(*save) : nullptr;
    bool marksChanged = false;
    for (const auto& row : Traits::Rows(*assets).Values()) {
      if (!row || !Traits::InBook(*row)) continue;
      if (rewards && !rewards->GetCollectedReward(row->EventType)) Traits::AddReward(*rewards, row->EventType, row->GoodsValue);
      auto detail = std::make_shared<Detail>();
      detail->Id = row->EventType;
      detail->NameKey = row->NameKey;
      detail->DesKey = row->DesKey;
      detail->Icon = Traits::Icon(*row);
      detail->StarNum = row->Level;
      detail->IsUnlocked = IsMet(save, row->EventType);
      if (marks) {
        if (const bool* mark = marks->Find(row->EventType)) {
          detail->RedMark = *mark;
        } else {
          marks->Set(row->EventType, false);
          marksChanged = true;
        }
      }
      detail->GoodsType = row->GoodsType;
      detail->CoinReward = row->GoodsValue;
      list_.push_back(std::move(detail));
    }
    if (marksChanged) Traits::SaveRedMarks(*save);
  }

  List list_;
  bool built_ = false;
};

}  // namespace Marovia
