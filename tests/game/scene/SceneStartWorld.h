#pragma once
// The whole start on the bundled data: "Main" as the start-up chain builds it, less the flash and
// loading panels, then module 1, the asset load and the scene, over the test's data folder.
#include <memory>
#include <string>

#include "framework/res/ResSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "game/film/NightSceneFilm.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "runtime/time/DateTime.h"
#include "support/WorldTest.h"

namespace Marovia {

class SceneStartTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the game and steps frames until the scene is built (or failed: a failure fails the test).
  void Launch();
  bool Built() const;
  // Ends the run as quitting the game would, keeping the data folder.
  void Quit();
  void Restart();
  // Copies a save under tests/fixtures/saves into the data folder.
  void UseSave(const std::string& name) const;
  static NightSceneFilm* Film();
  static void Seconds(float s, float frame = 0.02f);
  static float CameraSize();
  bool PlotSaved() const;
  bool MainPanelShown() const;

  std::shared_ptr<vosktest::RootScope> main;
  std::shared_ptr<Vosk::ResSystem> resSystem;
  MaroviaLifetimeScope* game = nullptr;
  SceneCreator* creator = nullptr;
  sys::DateTime startTime;
};

}  // namespace Marovia
