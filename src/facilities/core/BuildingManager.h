#pragma once
// The ship's building manager, reached through I(). This first cut names the template of a
// building row and answers what the save model asks of it; construction, upgrades and the
// building lists come with the facility framework.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "runtime/core/StaticState.h"

namespace engine {
class Transform;
}
namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct BuildingConfig;
class Building;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class MainUIExecutor;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  virtual ~BuildingManager() = default;

  // Guest rooms and the presidential suite have a flipped and an unflipped template; every other
  // building's template is named after its type.
  std::string GetBuildingPrefabName(const BuildingConfig& bConfig) const;

  // Set-up by the ship body, before any building exists: the services come from the game scope.
  void Init(MaroviaBodyCtrl* bodyCtrl, Vosk::ILifeScope* lifeScope, engine::Transform* tmpCon);

  // The player owns the most build engineers there can be.
  virtual bool IsBuildEnengineerMax() const;
  // The placed building of a type and id; construction sites only with `ignoreBuilding`. Null
  // while no building has been placed.
  virtual Building* GetBuilding(MaroviaCommon::BuildingType type, int32_t id, bool ignoreBuilding) const;
  // Rebuilds the staff-management hints; outside the panel also sends the HUD its tip (none
  // while no deck offers staff to manage).
  virtual void RefreshEmployeeManagementInfo(bool isOpenUI);

 private:
  MaroviaSaveModel* _saveModel = nullptr;
  MainUIExecutor* _mainUI = nullptr;
};

}  // namespace Marovia
