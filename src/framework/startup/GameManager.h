#pragma once
// The program's entry point: GameStart is called once by the engine after the first scene has
// loaded; it builds "Prepare", which builds "Main". GameInit is the one-time native set-up, run
// by the event "GameInit" that the flash panel posts once the native launch flow has ended.
//
// Start-up steps are announced through Steps() (one text per step, e.g. "Main built"), so that a
// runner or a test can follow the chain without the chain printing anything itself.
#include <memory>
#include <string>

#include "framework/startup/GameLifetimeScope.h"
#include "framework/startup/GamePrepareLifetimeScope.h"
#include "framework/startup/MainDispatcher.h"
#include "runtime/core/Event.h"

namespace Marovia {

class GameManager {
 public:
  GameManager() = delete;

  // Error filters of the forwarding installed by GameInit (shared with the forwarding itself).
  static constexpr const char* TWEEN_ERROR_CALLBACK = "An error inside a tween callback";

  static void GameStart();
  static void GameBegin();
  static void GameInit();
  static bool IsGameInit();

  // The two start-up scopes; null before they are built.
  static GamePrepareLifetimeScope* PrepareScope();
  static GameLifetimeScope* MainScope();
  // Disposes "Main", then "Prepare" (end of a run or of a test; the game itself never does).
  static void Shutdown();

  // Start-up step announcements.
  static sys::Event<const std::string&>& Steps();
  static void AnnounceStep(const std::string& step);
  // Why the game could not start at all ("start FAILED: ..." was announced); empty while it could.
  static const std::string& StartFailure();

 private:
  static void FailStart(const std::string& why);
  friend class GamePrepareLifetimeScope;
  static void KeepPrepare(std::shared_ptr<GamePrepareLifetimeScope> scope);
  static void KeepMain(std::shared_ptr<GameLifetimeScope> scope);
};

}  // namespace Marovia
