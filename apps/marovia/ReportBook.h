#pragma once
// The runner's collection book lines: each page of the open book once it is built (its entries
// and its bar), and the HUD's book tips once the book has closed.
#include <set>

namespace runner {

class BookReport {
 public:
  void Poll();

 private:
  std::set<int> printed_;
  bool open_ = false;
};

}  // namespace runner
