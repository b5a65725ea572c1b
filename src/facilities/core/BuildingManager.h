#pragma once
// The ship's building manager, reached through I(). This first cut names the template of a
// building row, answers what the save model asks of it and offers the hooks the ship body calls
// (set-up, recovery, placement of default buildings and the timer pass); placing and recreating
// buildings comes with the facility framework, so for now recovery and placement complete at once
// without building anything.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Transform.h"
#include "engine/routine/Task.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

struct BuildingConfig;
class Building;
struct BuildingSaveData;
class MaroviaBodyCtrl;
class MaroviaSaveModel;
class MainUIExecutor;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  virtual ~BuildingManager();

  // Guest rooms and the presidential suite have a flipped and an unflipped template; every other
  // building's template is named after its type.
  std::string GetBuildingPrefabName(const BuildingConfig& bConfig) const;

  // Set-up by the ship body, before any building exists: the services come from the game scope.
  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  virtual engine::Task<void> RecoverBuilding(engine::Transform* bodyTrans);
  virtual engine::Task<void> RecoverSingleBuilding(const BuildingConfig* buildConfig,
                                                   std::shared_ptr<BuildingSaveData> buildingData);
  virtual engine::Task<void> CreateBuilding(BuildingUpgradeEntrance entrance, MaroviaCommon::BuildingType buildingType,
                                            int32_t bId, bool isDefault);
  // The construction and upgrade pass, with scaled seconds.
  virtual void OnUpdate(float deltaTime);

  // The player owns the most build engineers there can be.
  virtual bool IsBuildEnengineerMax() const;
  // The placed building of a type and id; construction sites only with `ignoreBuilding`. Null
  // while no building has been placed.
  virtual Building* GetBuilding(MaroviaCommon::BuildingType type, int32_t id, bool ignoreBuilding) const;
  // Rebuilds the staff-management hints; outside the panel also sends the HUD its tip (none
  // while no deck offers staff to manage).
  virtual void RefreshEmployeeManagementInfo(bool isOpenUI);

  // Saved default buildings skipped at start because their floor was locked, by floor id.
  sys::Dictionary<int32_t, std::vector<int32_t>> OldUserIgnoreBIdsDic;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  MainUIExecutor* mainUI_ = nullptr;
};

}  // namespace Marovia
