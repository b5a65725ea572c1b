#pragma once
// The runner's shop lines: each opening with its highlighted tab once the opening has ended, every
// change of coins or diamonds while the shop is open ("coins 500 -> 750, diamonds 50 -> 30"), and
// the closing.
#include <cstdint>
#include <string>

namespace runner {

class ShopReport {
 public:
  void Poll();

 private:
  bool open_ = false;
  bool tabShown_ = false;
  std::string coins_;
  int32_t diamonds_ = 0;
};

}  // namespace runner
