#pragma once
// The whole game started from a fixture save on the bundled data, driven only by taps on what the
// screen shows and by time: the HUD on its real canvas, the ship with its decks and buildings.
#include <memory>
#include <string>

#include "game/scope/MaroviaLifetimeScope.h"
#include "support/WorldTest.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {
class MainPanel;
}  // namespace Marovia

namespace hudplay {

class HudPlayTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies tests/fixtures/saves/<save> into the data folder, starts the game and runs until the
  // HUD has shown and the launch pop-ups have gone.
  void Launch(const std::string& save);
  // Copies the save now and replaces `from` by `to` in one of its records; Launch keeps it.
  void EditSave(const std::string& save, const std::string& record, const std::string& from, const std::string& to);
  static void Seconds(float s);
  // Taps the named object where the screen shows it and lets a few frames pass; the name of what
  // the finger landed on ("" when nothing).
  static std::string Tap(const std::string& name);
  // Closes every panel above the HUD.
  void CloseAll();
  // How often the panel has opened: its shows while its panel is not built yet, else 1 while it
  // is shown.
  static int32_t Shows(const Vosk::UIExecutor* executor);

  Marovia::MainPanel* Hud() const;
  template <class T>
  T* Get() const {
    return game ? game->Get<T>(false) : nullptr;
  }

  Marovia::MaroviaLifetimeScope* game = nullptr;

 private:
  bool started_ = false;
};

}  // namespace hudplay
