/*
 * Maps loop interface names to their timings through one constant table, which the lookup function
 * searches.
 */
#include "framework/loop/PlayerLoopTiming.h"

#include "framework/scope/TypeHelper.h"

namespace Vosk {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::unordered_map<std::string, PlayerLoopTiming>& PlayerLoopHelper::LoopTimingWithType() {
  // Constant table: nothing to reset between tests.
  static const std::unordered_map<std::string, PlayerLoopTiming> table = {
      {std::string(TypeHelper::NameIInitialized), PlayerLoopTiming::Initialized},
      {std::string(TypeHelper::NameIStart), PlayerLoopTiming::Start},
      {std::string(TypeHelper::NameIFixedUpdate), PlayerLoopTiming::FixedUpdate},
      {std::string(TypeHelper::NameIUpdate), PlayerLoopTiming::Update},
      {std::string(TypeHelper::NameILateUpdate), PlayerLoopTiming::LateUpdate},
      {std::string(TypeHelper::NameITick), PlayerLoopTiming::Tick},
      {std::string(TypeHelper::NameILateTick), PlayerLoopTiming::LateTick},
  };
  return table;
}

std::optional<PlayerLoopTiming> PlayerLoopHelper::TimingOf(std::string_view interfaceName) {
  const auto& table = LoopTimingWithType();
  // The table's keys are strings, so the view is copied for the search.
  auto it = table.find(std::string(interfaceName));
  // An unknown name gives an empty result rather than a default, since 0 already means
  // Initialized.
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace Vosk
