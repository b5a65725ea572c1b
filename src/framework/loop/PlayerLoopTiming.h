#pragma once
// The timings of a scope's frame loop and which loop interface feeds each.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Vosk {

enum class PlayerLoopTiming : int32_t {
  Initialized = 0,
  Start = 1,
  FixedUpdate = 2,
  Update = 3,
  LateUpdate = 4,
  Tick = 5,
  LateTick = 6,
};

struct PlayerLoopHelper {
  // Full interface name -> timing ("Vosk.ITick" -> Tick), filled once.
  static const std::unordered_map<std::string, PlayerLoopTiming>& LoopTimingWithType();
  static std::optional<PlayerLoopTiming> TimingOf(std::string_view interfaceName);
};

}  // namespace Vosk
