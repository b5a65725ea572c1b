#pragma once
// What the settlement panel shows of the voyage just settled (in memory only).
#include <cstdint>

#include "common/bignum/BigNum.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct VisitorConfig;

struct SettleDisplayData {
  int32_t TotalEarning = 0;
  bool IsNewRecord = false;
  // Star level (0 for passengers without one) to the average earning, in the order first met.
  sys::Dictionary<int32_t, BigNum> AverageInfoDic;
  const VisitorConfig* BestVisitorConfig = nullptr;  // null when nobody was aboard
  int32_t BestVisitorLv = 0;
  BigNum BestVisitorEarning;

  // The best passenger keeps its values.
  void Clear() {
    AverageInfoDic.Clear();
    IsNewRecord = false;
  }
};

}  // namespace Marovia
