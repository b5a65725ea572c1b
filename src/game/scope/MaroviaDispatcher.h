#pragma once
// Starts the game once the game scope is built: the start-up load, then the scene.
#include <functional>

#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/Scope.h"

namespace Marovia {

class MaroviaDispatcher : public Vosk::Scope,
                          public virtual Vosk::IInitialized,
                          public virtual Vosk::IStart,
                          public virtual Vosk::ITick,
                          public virtual Vosk::IUpdate {
  SYS_TYPE(MaroviaDispatcher, "Marovia.MaroviaDispatcher", Vosk::Scope, Vosk::IInitialized, Vosk::IStart, Vosk::ITick,
           Vosk::IUpdate)
 public:
  // The start-up load, then SceneCreator message 0 when it has finished. Runs once.
  void Initialized() override;
  void Start() override {}
  void Tick(float) override {}
  void Update(float) override {}

 private:
  // Until the asset load exists: the A/B assignment, the global settings, the save model and the
  // common gateway, in that order, synchronously; then `done`.
  void LoadAll(const std::function<void()>& done);
  void StartScene();

  bool initialized_ = false;
};

}  // namespace Marovia
