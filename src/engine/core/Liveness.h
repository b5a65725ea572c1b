#pragma once
// What Ref<T> reads: a shared flag that outlives its holder. Engine objects hold one (cleared when
// the scene destroys them); so does any other object that hands out handles or callbacks which may
// run after it is gone (a scope service clears it in Dispose). The flag is cleared at the latest
// by the destructor, so a handle never reaches freed memory.
#include <memory>

namespace engine {

class Liveness {
 public:
  Liveness();
  virtual ~Liveness();
  Liveness(const Liveness&) = delete;
  Liveness& operator=(const Liveness&) = delete;

  // False once the holder is destroyed or disposed.
  bool IsAlive() const { return *alive_; }
  // The shared flag Ref<T> keeps; valid after the holder is freed.
  const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

 protected:
  // Clears the flag for good: every handle on the holder reads as null from now on.
  void MarkDead() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
