#pragma once
// The runner's saving line: once when the game's writes start to fail (a full or read-only disk)
// and once when they work again, as the player is told.
#include "HeldService.h"

namespace Vosk {
class StorageSystem;
}  // namespace Vosk

namespace runner {

class SavingReport {
 public:
  void Poll();

 private:
  HeldService<Vosk::StorageSystem, true> storage_;
  bool failing_ = false;
};

}  // namespace runner
