#pragma once
// The save model's scope with the progression services: roles, the collection book's pages and
// model, the missions, the wheel and the sign-in, with recording neighbours (HUD, analytics,
// toast, book panel) that write one call log. Tables are given per test as JSON text.
#include <memory>
#include <string>
#include <vector>

#include "data/save/SaveModelFixture.h"
#include "events/EventManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/track/TrackManager.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/lottery/GuestLotteryManager.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace progressiontest {

using namespace Marovia;
using Calls = std::vector<std::string>;
using R = MaroviaCommon::RoleType;

class ProgressionTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;

  // One start of the game with the tables given so far, in the order they were first given.
  MaroviaSaveModel& Start();
  // Gives a table, or replaces the one of that name.
  void Table(const std::string& name, const std::string& json);
  // A start on an empty data folder, for the cases of a table that each begin a new game.
  MaroviaSaveModel& NewGame();
  // A start again on the same data folder (the records are read back).
  MaroviaSaveModel& Restart() { return Start(); }

  template <class T>
  T& Get() {
    return *scope->Get<T>(false);
  }
  RoleCollectionManager& Roles() { return Get<RoleCollectionManager>(); }
  CollectIllustratedManager& Book() { return Get<CollectIllustratedManager>(); }
  EventCollectionManager& Events() { return Get<EventCollectionManager>(); }
  FindGoodsCollectionManager& Goods() { return Get<FindGoodsCollectionManager>(); }
  MissionManager& Missions() { return Get<MissionManager>(); }
  RewardWheelManager& Wheel() { return Get<RewardWheelManager>(); }
  SignDayManager& SignIn() { return Get<SignDayManager>(); }
  GuestLotteryManager& Lottery() { return Get<GuestLotteryManager>(); }
  // The roles the player has.
  void Unlock(R role);
  // Calls of the log that start with `prefix`; the log is emptied by Clear().
  Calls Only(const std::string& prefix) const;
  void Clear() { calls.clear(); }
  // The text the log writes for a boxed argument.
  static std::string Text(const std::any& a);

  Calls calls;
  bool loggedIn = false;

 private:
  std::vector<std::pair<std::string, std::string>> tables_;
};

}  // namespace progressiontest
