#pragma once
// Drives the visible start-up inside "Main": shows the flash and loading panels once the scope is
// built, and after the flash (and any content-pack download) enters the game module once the
// asset catalogue is ready.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/Scope.h"

namespace Marovia {

class MainDispatcher : public Vosk::Scope,
                       public Vosk::IInitialized,
                       public Vosk::IUpdate,
                       public Vosk::ITick,
                       public Vosk::IStart {
  SYS_TYPE(MainDispatcher, "Marovia.MainDispatcher", Vosk::Scope, Vosk::IInitialized, Vosk::IUpdate, Vosk::ITick,
           Vosk::IStart)
 public:
  ~MainDispatcher() override;
  void Initialized() override;
  void Update(float) override {}
  void Tick(float) override {}
  void Start() override {}

  // Initialises the asset catalogue, then enters module 1.
  void StartMarovia();

  // Runs when the flash panel closes: straight on, or through the content-pack download first.
  void OnFlashClosed();
  int32_t StartMaroviaCount() const { return startCount_; }

 private:
  int32_t startCount_ = 0;
};

}  // namespace Marovia
