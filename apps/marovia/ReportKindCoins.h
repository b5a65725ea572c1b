#pragma once
// Once the game is load-ready: every 10 s the coins each kind of facility has earned since then
// (the payments stored in its buildings), kinds in the order of their numbers.
#include <map>
#include <string>

#include "common/bignum/BigNum.h"

namespace runner {

class KindCoinsReport {
 public:
  void Poll();

 private:
  // The coins stored in the completed buildings of each kind now.
  static std::map<int, Marovia::BigNum> Stored();

  bool started_ = false;
  double next_ = 0.0;
  std::map<int, Marovia::BigNum> start_;
};

}  // namespace runner
