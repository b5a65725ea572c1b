#pragma once
// The race and the HUD's activity cards as the tests see them: what the game hands them, kept.
#include <cstdint>

#include "activities/carousel/MainPanelManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/bignum/BigNum.h"

namespace testsupport {

class LeaderboardSimulateManagerSpy : public Marovia::LeaderboardSimulateManager {
 public:
  void AddLeaderboardEarnCash(Marovia::BigNum cash) override { earnedCash = earnedCash + cash; }
  Marovia::BigNum earnedCash;
};

class MainPanelManagerSpy : public Marovia::MainPanelManager {
 public:
  void SyncSaveData() override { ++saveSyncs; }
  int32_t saveSyncs = 0;
};

}  // namespace testsupport
