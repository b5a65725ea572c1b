#pragma once
// The runner's lower-hold lines: whenever the shown deck turns to or from the lower hold, and
// whenever the engineer of an engine, power or water room takes a new step, the console it walks
// to or checks ("walks to ComputerRight", "checks ComputerRight").
#include <array>
#include <map>
#include <string>

#include "HeldService.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"

namespace Marovia {
class Building;
class BuildingFsmImpl;
class MaroviaSaveModel;
class DynamicRoomFsmImpl;
}  // namespace Marovia

namespace runner {

class LowerHoldReport {
 public:
  void Poll();

 private:
  bool shown_ = false;
  std::map<int, std::string> steps_;  // building id -> last step printed
  struct Seen {
    int id = 0;
    const void* engineer = nullptr;
    const void* task = nullptr;
    int message = 0;
    std::string customId;
    bool valid = false;
  };
  static constexpr std::array<MaroviaCommon::BuildingType, 3> Types{
      MaroviaCommon::BuildingType::LH_DynamicRoom, MaroviaCommon::BuildingType::LH_PowerRoom,
      MaroviaCommon::BuildingType::LH_WaterRoom};
  // Each room's state machine as last seen, with the engine-room controller cast from it.
  struct Held {
    engine::Ref<Marovia::Building> room;
    const void* fsm = nullptr;
    Marovia::DynamicRoomFsmImpl* controller = nullptr;
    Seen seen;  // what the room's last step was read from
  };
  std::array<Held, 3> held_;
  HeldService<Marovia::MaroviaSaveModel> save_;  // its drops tell a new game scope
  int drops_ = 0;
};

}  // namespace runner
