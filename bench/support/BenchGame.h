// The game scope most benchmarks run in: settings, storage, the save model and the assets manager
// over a fresh persistent-data folder, with each benchmark's own registrations added.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScope.h"

namespace Marovia {
class MaroviaBodyCtrl;
class Person;
}  // namespace Marovia

namespace Bench {

class GameScope : public Vosk::LifetimeScope {
  SYS_TYPE(GameScope, "Bench.GameScope", Vosk::LifetimeScope)
 public:
  using Extra = std::function<void(GameScope&)>;
  explicit GameScope(Extra extra = {});
  ~GameScope() override;

  // For `Extra`: registrations made while the scope is configured.
  template <class T>
  Vosk::RegistrationBuilder& Add(std::shared_ptr<T> object) {
    return Register(std::move(object));
  }

  std::shared_ptr<Marovia::MaroviaSaveModel> save = std::make_shared<Marovia::MaroviaSaveModel>();
  std::shared_ptr<Marovia::AssetsManager> assets = std::make_shared<Marovia::AssetsManager>();

 protected:
  void Configure() override;

 private:
  Extra extra_;
};

struct GameWorldOptions {
  GameScope::Extra registrations{};             // added while the scope is configured
  std::function<void()> beforeStart{};          // after the static state is reset (clocks, log echo)
  std::function<void(GameScope&)> beforeLoad{}; // after the scope started, before the save model loads
};

// A started scope with a save model on its start-up load; disposed, and its folder removed, with it.
struct GameWorld {
  explicit GameWorld(const std::string& name, GameWorldOptions options = {});
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  Marovia::MaroviaSaveModel& Save() const { return *scope->save; }
  Marovia::AssetsManager& Assets() const { return *scope->assets; }

  std::filesystem::path dir;
  std::shared_ptr<GameScope> scope;
};

// A ship body whose first deck has `points` stroll points 2 units apart, for the deck controller.
Marovia::MaroviaBodyCtrl* MakeStrollBody(int32_t points);

// Gives `p` a state machine of one step that waits for good, its progress reported every frame:
// a person busy the way the frame benchmarks need, without a facility to serve it.
void KeepWaiting(Marovia::Person* p);

}  // namespace Bench
