#pragma once
// The collection book's progress bar of one page and its milestone chests.
#include <cstdint>
#include <memory>
#include <vector>

namespace Marovia {

struct ProgressBarGift {
  int32_t progressId = 0;   // the milestone row's id
  float giftBtnPos = 0.0f;  // position along the bar, 0 to 1
  bool isCanPickedUp = false;
  bool isPickUped = false;
  int32_t targetValue = 0;
  int32_t CoinReward = 0;
  int32_t DiamondReward = 0;
};

struct ProgressBarData {
  float progressPercent = 0.0f;
  std::vector<std::shared_ptr<ProgressBarGift>> progressBarGifts;  // in table order
  int32_t totalValue = 0;
  int32_t curReachedNum = 0;

  // The first chest of the milestone, or null.
  ProgressBarGift* GetBarGiftItemDataById(int32_t nProgressId) const {
    for (const auto& gift : progressBarGifts)
      if (gift->progressId == nProgressId) return gift.get();
    return nullptr;
  }
};

}  // namespace Marovia
