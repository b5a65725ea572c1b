#pragma once
// Builds the ship scene once the start-up load has finished (message 0) and opens the game's first
// screen: the intro film on a first run, else the main panel at once. Opening the main panel makes
// the game load-ready, which starts the simulation clock. Disposing the scope destroys the body.
//
// A step of the scene build that throws ends the start: the error is logged with its step
// (Failure()), and nothing of the main panel opens.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/ui/UIEnums.h"

namespace Vosk {
class UISystem;
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class UserManager;
class SailingManager;
class DeckJPSUtility;
class MaroviaBodyCtrl;
class NightSceneFilm;

class SceneCreator : public Vosk::AbstractExecutor {
  SYS_TYPE(SceneCreator, "Marovia.SceneCreator", Vosk::AbstractExecutor)
  ~SceneCreator() override;
 public:
  // The camera's bounds.
  static constexpr float LimitBounds_L = -50.0f;
  static constexpr float LimitBounds_R = 50.0f;
  static constexpr float LimitBounds_T = 38.0f;
  static constexpr float LimitBounds_B = -27.0f;

  SceneCreator();

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;

  // Returns at once; the scene is built over the next frames.
  void StartGame();
  engine::Task<void> CreateSceneUI();
  void CreateMainPanelUI();
  // A panel other than the coin flight shows on the center, overlay, pop or top layer.
  bool CheckHadShowingPanel();

  MaroviaBodyCtrl* BodyCtrl() const;
  // --- facts for tests and the runner ---
  int32_t StartCount() const { return startCount_; }
  // "step N (what): error" of a start that failed; empty otherwise.
  const std::string& Failure() const { return failure_; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  engine::Task<void> StartGameAsync();
  void Step(int32_t number, const char* what);

  AssetsManager* assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  UserManager* _userManager = nullptr;
  SailingManager* _sailingManager = nullptr;
  DeckJPSUtility* _jps = nullptr;
  Vosk::UISystem* _uiSystem = nullptr;
  engine::Ref<MaroviaBodyCtrl> _bodyCtrl;
  engine::Ref<NightSceneFilm> _film;
  std::vector<Vosk::EUILayer> _checkLayers;
  std::map<Vosk::EUILayer, std::vector<Vosk::UIExecutor*>> _ignoreLayers;
  bool _checkBuilt = false;
  int32_t startCount_ = 0;
  std::string step_;
  std::string failure_;
  engine::TaskHost tasks_;
  // Timer callbacks hold this weakly: after disposal they do nothing.
};

}  // namespace Marovia
