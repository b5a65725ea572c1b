#pragma once
// The activity scope's dispatcher: once the scope is built it loads the entered game's assets and
// then opens that game's panel. An activity with no game panel (the merge game, none set), or a
// panel that cannot be shown, would leave the player in module 2 with the HUD hidden and the
// camera held: the module is then left on the next frame, so module 1 gets message 58.
#include <memory>

#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/RoleInterfaces.h"
#include "framework/scope/Scope.h"

namespace Vosk {
class UIExecutor;
}

namespace Marovia {

class ActivityDispatcher : public Vosk::Scope,
                           public virtual Vosk::IInitialized,
                           public virtual Vosk::IStart,
                           public virtual Vosk::ITick,
                           public virtual Vosk::IUpdate {
  SYS_TYPE(ActivityDispatcher, "Marovia.ActivityDispatcher", Vosk::Scope, Vosk::IInitialized, Vosk::IStart,
           Vosk::ITick, Vosk::IUpdate)
 public:
  ~ActivityDispatcher() override;
  void Initialized() override;
  void Start() override {}
  void Tick(float) override {}
  void Update(float) override {}

  // Runs when the loads have completed (after the loading screen has finished).
  void OnAssetsLoaded();

 private:
  Vosk::UIExecutor* GamePanel() const;
  void LeaveStranded(const char* why);

  // The load's completion may come after the scope has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 protected:
  void Disposeable(bool disposing) override;
};

}  // namespace Marovia
