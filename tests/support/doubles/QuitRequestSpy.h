#pragma once
// Stands in for the end of the process when the game asks to quit: counts the requests and runs a
// check at the moment of each, after the quit hooks added before it (the storages' last writes).
// The play world goes on stepping afterwards, which a quitting phone would not: what the game
// writes after the request is not what the player finds at the next launch.
#include <functional>
#include <utility>

#include "engine/core/Engine.h"

namespace testdoubles {

class QuitRequestSpy {
 public:
  explicit QuitRequestSpy(std::function<void()> atQuit = {}) : atQuit_(std::move(atQuit)) {
    engine::Engine::AddQuitHook(kName, [this] {
      ++requests;
      if (atQuit_) atQuit_();
    });
  }
  ~QuitRequestSpy() { engine::Engine::RemoveQuitHook(kName); }
  QuitRequestSpy(const QuitRequestSpy&) = delete;
  QuitRequestSpy& operator=(const QuitRequestSpy&) = delete;

  int requests = 0;

 private:
  static constexpr const char* kName = "quit request spy";
  std::function<void()> atQuit_;
};

}  // namespace testdoubles
