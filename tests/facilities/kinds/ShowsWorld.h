#pragma once
// The show, sport and game kinds on deck 1: a building of the kind with the points a test lays
// out, its real controller, visitors and staff whose walks end when the world settles them, and
// time stepped at a game speed.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "facilities/kinds/RestaurantWorld.h"

namespace showstest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using restauranttest::Walker;

class ShowsWorld : public restauranttest::RestaurantWorld {
 protected:
  // A built facility of `Kind` with a check point, an entrance, `queuePoints` enter-queue points,
  // a pay queue and an exit; `lay` (a callable taking the `Kind*` and the points' id prefix, or
  // nullptr) adds the kind's own points before the set-up.
  template <class Kind, class Lay>
  Kind* MakeKind(B type, int32_t id, int32_t queuePoints, Lay&& lay) {
    LayOut layOut;
    if constexpr (!std::is_null_pointer_v<std::decay_t<Lay>>)
      layOut = [&lay](Building* b, const std::string& p) { lay(static_cast<Kind*>(b), p); };
    return static_cast<Kind*>(MakeKindOf(type, id, queuePoints, &NewBuilding<Kind>, layOut));
  }

  // A plain point of the building (no slot), for the kinds' walk paths.
  BITrigger* AddMarker(Building* b, const std::string& id, engine::Vector3 pos);

  // `real` seconds of frames at game speed `speed`: buildings and (through the ship body) people
  // take the frame time and the game speed from the engine.
  static void RunAt(float speed, float real, float dt = 0.1f);
  void SetBehaviorTime(int32_t id, int32_t seconds);

  using LayOut = std::function<void(Building*, const std::string&)>;
  Building* MakeKindOf(B type, int32_t id, int32_t queuePoints, BuildingMaker make, const LayOut& lay);
};

}  // namespace showstest
