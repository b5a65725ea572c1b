// A ship of 60 finished restaurants over three decks (decks 2 and 3 open at level 1), each with
// five staff posts of which three are hired at levels 1 to 3, one post the manager's; 500 coins.
// The HUD, missions and lobby managers are registered so the staff lists can be built.
#pragma once

#include <memory>
#include <string>

#include "support/BenchGame.h"

namespace Bench {

struct StaffedShip {
  static constexpr int Buildings = 60;
  static constexpr int Posts = 5;

  StaffedShip(const std::string& name, int managerPost);

  GameWorld world;
  std::shared_ptr<GameScope> scope;
};

}  // namespace Bench
