#pragma once
// Starts the game once the game scope is built: the start-up asset load, then the scene.
#include <memory>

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
  ~MaroviaDispatcher() override;
  // The start-up asset load, then SceneCreator message 0 when it has finished. Runs once; a
  // load that stops on a failure starts no scene.
  void Initialized() override;
  void Start() override {}
  void Tick(float) override {}
  void Update(float) override {}

 private:
  void StartScene();

  bool initialized_ = false;
  // The load's callback may come after this object has gone with its scope.

 protected:
  void Disposeable(bool disposing) override;
};

}  // namespace Marovia
