#pragma once
// The ship's building manager, reached through I(). This first cut names the template of a
// building row and offers the hooks the ship body calls (set-up, recovery, placement of default
// buildings and the timer pass); placing and recreating buildings comes with the facility
// framework, so for now recovery and placement complete at once without building anything.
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
struct BuildingSaveData;
class MaroviaBodyCtrl;

class BuildingManager {
 public:
  static BuildingManager& I() { return sys::Singleton<BuildingManager>::I(); }
  virtual ~BuildingManager();

  // Guest rooms and the presidential suite have a flipped and an unflipped template; every other
  // building's template is named after its type.
  std::string GetBuildingPrefabName(const BuildingConfig& bConfig) const;

  virtual void Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon);
  virtual engine::Task<void> RecoverBuilding(engine::Transform* bodyTrans);
  virtual engine::Task<void> RecoverSingleBuilding(const BuildingConfig* buildConfig,
                                                   std::shared_ptr<BuildingSaveData> buildingData);
  virtual engine::Task<void> CreateBuilding(BuildingUpgradeEntrance entrance, MaroviaCommon::BuildingType buildingType,
                                            int32_t bId, bool isDefault);
  // The construction and upgrade pass, with scaled seconds.
  virtual void OnUpdate(float deltaTime);

  // Saved default buildings skipped at start because their floor was locked, by floor id.
  sys::Dictionary<int32_t, std::vector<int32_t>> OldUserIgnoreBIdsDic;

 protected:
  MaroviaBodyCtrl* body_ = nullptr;
  Vosk::ILifeScope* scope_ = nullptr;
  engine::Transform* tmpCon_ = nullptr;
};

}  // namespace Marovia
