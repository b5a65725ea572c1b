#pragma once
// The runner's staff lines: each hire and level-up with what it cost, and each facility's
// automation reward when it becomes due (fully staffed, every slot at its last level) and when
// it is paid.
#include <cstdint>
#include <map>

#include "HeldService.h"
#include "common/bignum/BigNum.h"

namespace Marovia {
class MaroviaSaveModel;
}  // namespace Marovia

class StaffReport {
 public:
  void Poll();

 private:
  runner::HeldService<Marovia::MaroviaSaveModel> save_;
  struct Facility {
    std::map<int32_t, int32_t> levels;  // employee id -> level
    int32_t unLockReward = 0;
    int32_t maxLvReward = 0;
    uint64_t signature = 0;  // of the above: an unchanged one skips the comparison
  };
  bool started_ = false;
  const Marovia::MaroviaSaveModel* lookedAt_ = nullptr;
  uint64_t staffWrites_ = 0;  // the save model's count of staff saves when last compared
  std::map<int32_t, Facility> facilities_;
  Marovia::BigNum coins_;
  int32_t diamonds_ = 0;
  int32_t certificates_ = 0;
};
