#pragma once
// Entries of the collection book: what a page shows of a role, an event or a found good.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"

namespace Marovia {

struct CollectionDetail {
  virtual ~CollectionDetail() = default;

  int32_t Id = 0;  // left 0 by the pages, whose entries carry an id of their own
  std::string NameKey;
  std::string Texture;
  std::string Icon;
  std::string DesKey;
  bool IsUnlocked = false;
  bool RedMark = false;
  int32_t StarNum = 0;
  MaroviaCommon::GoodsType GoodsType = MaroviaCommon::GoodsType::coin;
  int32_t CoinReward = 0;
};

// One role of the role page.
struct RoleCollectionDetail : CollectionDetail {
  MaroviaCommon::RoleType Id = MaroviaCommon::RoleType::None;
  std::string PortInfoKey;
  int32_t CurShred = 0;
  int32_t NeedShred = 0;

  bool ShredEnough() const { return CurShred >= NeedShred; }
};

// One entry of the special-event page.
struct EventCollectionDetail : CollectionDetail {
  SailingEventType Id = SailingEventType::None;
};

// One entry of the found-goods page.
struct FindGoodsCollectionDetail : CollectionDetail {
  SailingEventType Id = SailingEventType::None;
};

}  // namespace Marovia
