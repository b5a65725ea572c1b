// A game at Miami ready to recruit: `places` recruiting places, eight ordinary roles and twelve
// special ones at port 0 (three of each star level 1 to 4), three recruiting pools, the recruit
// tutorial done. The lobby and recruiting managers are registered, with each benchmark's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "support/BenchGame.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Bench {

struct RecruitingShip {
  RecruitingShip(const std::string& name, int32_t places, GameScope::Extra registrations = {});

  // Twelve finished guest rooms, four of each type, and 300 saved passengers (40 special, every
  // tenth of them already a resident), all aboard as the game recreates them at start.
  void FillShip();

  std::shared_ptr<Marovia::SolicitingManager> soliciting = std::make_shared<Marovia::SolicitingManager>();
  GameWorld world;
  std::shared_ptr<GameScope> scope;
  std::vector<MaroviaCommon::RoleType> specials;
};

}  // namespace Bench
