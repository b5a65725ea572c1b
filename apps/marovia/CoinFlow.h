#pragma once
// The coins the player spends, from the save model's coin events: each reduction adds what it took,
// so a report can print what was spent beside what was earned (a balance's change alone cannot
// tell the two apart). It listens to the save model of the running game and follows a restart.
#include "HeldService.h"
#include "common/bignum/BigNum.h"

namespace Marovia {
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class CoinFlow {
 public:
  CoinFlow() = default;
  ~CoinFlow();
  CoinFlow(const CoinFlow&) = delete;
  CoinFlow& operator=(const CoinFlow&) = delete;

  // Listens to the running game's save model once there is one; call before reading.
  void Poll();
  // The coins spent since the listening began.
  const Marovia::BigNum& Spent() const { return spent_; }

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  Marovia::MaroviaSaveModel* listened_ = nullptr;
  int drops_ = 0;  // the held save's drops when listening began
  Marovia::BigNum last_;
  Marovia::BigNum spent_;
};

}  // namespace runner
