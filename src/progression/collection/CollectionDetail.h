#pragma once
// One entry of the collection book: what a page shows of a role, an event or a port.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"

namespace Marovia {

struct CollectionDetail {
  virtual ~CollectionDetail() = default;

  int32_t Id = 0;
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

}  // namespace Marovia
