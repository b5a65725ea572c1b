#pragma once
// Once the game is load-ready: every 10 s the coins each kind of facility has earned since then
// (the payments stored in its buildings and the pay bubbles the script tapped there, which go
// straight to the balance, credited when tapped), kinds in the order of their numbers.
#include <map>
#include <string>

#include "common/bignum/BigNum.h"

namespace runner {

// Coins a tapped pay bubble puts in the balance, by the kind of the building the payer was in.
void AddBubblePayment(int kind, const Marovia::BigNum& coins);

class KindCoinsReport {
 public:
  void Poll();
  // The coins stored in the completed buildings of each kind now, with the bubble payments so far.
  static std::map<int, Marovia::BigNum> Stored();

 private:
  bool started_ = false;
  double next_ = 0.0;
  std::map<int, Marovia::BigNum> start_;
};

}  // namespace runner
