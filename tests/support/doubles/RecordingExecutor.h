#pragma once
// A panel executor whose shows a test reads: each show is counted and its arguments kept. A real
// panel is not opened; the show of an executor whose panel is not built yet still runs (it calls
// back whoever waits for the close), so queues behave as in the game. Register it under the
// executor's own type: `scope.Register<ShopPanelUIExecutor>(spy)`.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/ui/PendingPanelExecutor.h"
#include "runtime/core/Args.h"

namespace testsupport {

// What every recording executor keeps, for code that walks executors of several classes.
class RecordedShows {
 public:
  virtual ~RecordedShows() = default;
  int32_t ShowCount() const { return shows_; }
  const sys::Args& LastArgs() const { return lastArgs_; }
  // Forgets the shows so far, for a table of cases that share one fixture.
  void ClearShows() {
    shows_ = 0;
    lastArgs_.clear();
  }

 protected:
  void Record(const sys::Args& args) {
    ++shows_;
    lastArgs_ = args;
  }

 private:
  int32_t shows_ = 0;
  sys::Args lastArgs_;
};

template <class T>
class RecordingExecutor : public T, public RecordedShows {
 public:
  using T::T;

  void Show(const sys::Args& args = {}) override {
    Record(args);
    if constexpr (std::is_base_of_v<Vosk::PendingPanelExecutor, T>) T::Show(args);
  }
  // The name of the executor's own class, not this template's.
  std::string PanelName() const override {
    if constexpr (std::is_base_of_v<Vosk::PendingPanelExecutor, T>) {
      return Vosk::PendingPanelExecutor::PanelNameOf(typeid(T));
    } else {
      return T::PanelName();
    }
  }
};

// The shows kept by the recording executor a fixture registered as `registered`.
inline RecordedShows& Recorded(Vosk::UIExecutor* registered) { return dynamic_cast<RecordedShows&>(*registered); }

}  // namespace testsupport
