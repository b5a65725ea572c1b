#pragma once
// Builds the ship scene once the start-up load has finished (message 0). The scene itself is not
// built yet; starting opens the main-thread dispatch, stamps the advert start time and launches
// the timers, as the main panel's creation does.
#include <any>
#include <cstdint>

#include "framework/scope/AbstractRoles.h"

namespace Marovia {

class SceneCreator : public Vosk::AbstractExecutor {
  SYS_TYPE(SceneCreator, "Marovia.SceneCreator", Vosk::AbstractExecutor)
  ~SceneCreator() override;
 public:
  // Message 0: start the game.
  static constexpr int32_t StartGameMsg = 0;

  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  void StartGame();
  // The main panel's creation; for now the timers start to advance.
  void CreateMainPanelUI();
  // How often the game was started by this scope (once, normally).
  int32_t StartCount() const { return startCount_; }

 private:
  int32_t startCount_ = 0;
};

}  // namespace Marovia
