#pragma once
// The runner's tester-tool lines: each grant made while the tester panel is open, with its amount
// and reason ("tester grant: Coin 999,000,000 reason None").
#include <string>
#include <vector>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class TesterReport {
 public:
  void Poll();

 private:
  const void* listenedTo_ = nullptr;
  std::vector<std::string> pending_;
  HeldService<Marovia::MaroviaSaveModel> save_;
};

}  // namespace runner
