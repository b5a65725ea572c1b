#pragma once
// The race and the HUD's activity cards as the tests see them: what the game hands them, kept.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "activities/carousel/MainPanelManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/bignum/BigNum.h"
#include "online/notification/NotificationManager.h"

namespace testsupport {

class LeaderboardSimulateManagerSpy : public Marovia::LeaderboardSimulateManager {
 public:
  void AddLeaderboardEarnCash(Marovia::BigNum cash) override { earnedCash = earnedCash + cash; }
  // When set, the answer of CanAddLeaderboardPoints; otherwise the race's own.
  bool CanAddLeaderboardPoints() override {
    return canAddPoints ? *canAddPoints : Marovia::LeaderboardSimulateManager::CanAddLeaderboardPoints();
  }
  void AddLeaderboardOnlineTime() override { ++onlineMinutes; }
  bool SimulateRanking(bool) override {
    ++rankingsSettled;
    return false;
  }
  void LeaderboardStartNewRound() override { ++roundsStarted; }
  Marovia::BigNum earnedCash;
  std::optional<bool> canAddPoints;
  int32_t onlineMinutes = 0;
  int32_t rankingsSettled = 0;
  int32_t roundsStarted = 0;
};

class MainPanelManagerSpy : public Marovia::MainPanelManager {
 public:
  void SyncSaveData() override { ++saveSyncs; }
  int32_t saveSyncs = 0;
};

// The activity notices asked for and cancelled, in order.
class NotificationManagerSpy : public Marovia::NotificationManager {
 public:
  struct Notice {
    MaroviaCommon::ActivityId id;
    MaroviaCommon::ActivityDetailStatus status;
    int64_t afterSeconds;
  };
  void ActivityNoti(MaroviaCommon::ActivityId id, MaroviaCommon::ActivityDetailStatus status, int64_t seconds) override {
    notices.push_back({id, status, seconds});
  }
  void CloseActivityNoti(MaroviaCommon::ActivityId id) override { closed.push_back(id); }
  std::vector<Notice> notices;
  std::vector<MaroviaCommon::ActivityId> closed;
};

}  // namespace testsupport
