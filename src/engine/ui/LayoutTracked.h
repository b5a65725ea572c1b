#pragma once
// A layout controller that watches what its layout depends on (its own rectangle and the
// children it arranges) and marks itself dirty when that changed since the last check. The UI
// frame hooks call CheckForChanges on every enabled one.
#include <cstdint>
#include <vector>

namespace engine {

class LayoutTracked {
 public:
  virtual ~LayoutTracked() = default;
  virtual void CheckForChanges() = 0;

 protected:
  // True when `now` differs from the stored signature (which is then replaced).
  bool SignatureChanged(std::vector<uint64_t> now) {
    if (now == signature_) return false;
    signature_ = std::move(now);
    return true;
  }

 private:
  std::vector<uint64_t> signature_;
};

}  // namespace engine
