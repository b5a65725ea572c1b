#pragma once
// The runner's saving line: once when the game's writes start to fail (a full or read-only disk)
// and once when they work again, as the player is told.
#include "HeldService.h"
#include "runtime/core/Event.h"

namespace Vosk {
class StorageSystem;
}  // namespace Vosk

namespace runner {

class SavingReport {
 public:
  void Poll();

 private:
  HeldService<Vosk::StorageSystem, true> storage_;
  const Vosk::StorageSystem* listened_ = nullptr;
  int drops_ = 0;
  sys::Subscription changed_;
  bool told_ = false;  // a change was told since the last look
  bool failing_ = false;
};

}  // namespace runner
