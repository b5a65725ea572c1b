#pragma once
// Once the game is load-ready: every 10 s the coins each kind of facility has earned since then
// (the payments stored in its buildings, those the script collected from them, and the pay bubbles
// the script tapped there, which go straight to the balance once the payer has paid), kinds in the order of their numbers.
#include <map>
#include <string>

#include "common/bignum/BigNum.h"

namespace Marovia {
class Building;
class Visitor;
}

namespace runner {

// A pay bubble the script tapped: the payer, the kind of its building and what it would pay now.
// It counts for that kind when the bubble's coins land in the balance.
void AddTappedPayer(Marovia::Visitor* payer, int kind, int32_t coins);

// Taps a building's coin bubble: what its cashier stored stays counted for its kind once collected.
void CollectStoredCoins(Marovia::Building* building);

class KindCoinsReport {
 public:
  ~KindCoinsReport();
  void Poll();
  // Before this time Poll reads nothing: the frame loop need not call it (the first look has none).
  double NextLook() const { return started_ ? next_ : 0.0; }
  // Counts the pay bubbles' coins that land in the balance from now on.
  void Listen();
  // The coins stored in the completed buildings of each kind now, with the bubble payments so far.
  static std::map<int, Marovia::BigNum> Stored();

 private:
  bool started_ = false;
  double next_ = 0.0;
  std::map<int, Marovia::BigNum> start_;
  void* listening_ = nullptr;  // the save model whose bubble payments are counted
};

}  // namespace runner
