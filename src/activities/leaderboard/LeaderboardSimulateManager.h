#pragma once
// The race service of the game module. It counts the player's cash (every payment and rent) and
// points (5 an advert, 20 an online minute, 1 a diamond spent) into the race record, places the
// player, starts rounds, draws the four rivals and moves them at each simulation pass: 15 s into
// a round, then every 60 s of play, and after every counted change. An ended round is settled
// once (`SimulateCompleteMark`); the race screen in the activity module pays it.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace MaroviaActivity {
struct LeaderboardAIConfig;
}

namespace Marovia {

using Vosk::PendingExecutor;

class ActivityCarouselManager;
class AssetsManager;
class MainPanelManager;
class MaroviaSaveModel;
struct LeaderboardPlayerData;
struct LeaderboardSaveData;

class LeaderboardSimulateManager : public PendingExecutor, public virtual Vosk::IUpdate, public ILeaderboardSpend {
  SYS_TYPE(LeaderboardSimulateManager, "Marovia.LeaderboardSimulateManager", PendingExecutor, Vosk::IUpdate)
  LeaderboardSimulateManager();
  ~LeaderboardSimulateManager() override;
 public:
  static constexpr float AIMaxPro = 0.95f;
  static constexpr int32_t AINum = 4;

  // The frame's pending record write; then the periodic pass, once the game is load-ready and
  // while the race is open.
  void Update(float deltaTime) override;

  // ---- counting ----
  // Caches whether the rotation has the race open and the round is Open.
  virtual void CheckLeaderboardOpen();
  // True while the rotation reports the race open and its round runs (started, not expired).
  virtual bool CanAddLeaderboardPoints();
  // Cash counts whenever the round is Open, even past its end until the status moves on.
  virtual void AddLeaderboardEarnCash(BigNum cash);
  virtual void AddLeaderboardOnlineTime();
  virtual void AddLeaderboardAdCount();
  void AddLeaderboardSpendDiamonds(int32_t diamond) override;
  // Points and the player's place, then a non-periodic pass (or a save when it does not run).
  void CalcLeaderboardPoints();
  // The listener runs first when the place changes.
  void SetPlayerRanking(int32_t ranking);
  void ListenPlayerRankChanged(std::function<void()> cb) { onPlayerRankChanged = std::move(cb); }
  virtual void LeaderboardStartNewRound();
  // Marks the record for the next frame's write: payments come many a frame, and one write per
  // frame keeps them off the frame's budget (the values are exact in memory at once).
  void SaveData();
  // Writes the record now when a write is pending.
  void FlushSave();

  // ---- rivals ----
  void CreateAI();
  void CreateAITypes(bool recreateWeights);
  void AddAITypeToList(const MaroviaActivity::LeaderboardAIConfig& config);
  std::vector<int32_t> GetRandomAINameIds(int32_t wantNum);
  // One pass; false (nothing done, nothing saved) once the round is settled or not Open.
  virtual bool SimulateRanking(bool fromUpdate);
  void HandleExpiredData();
  void HandleInProgressData(bool fromUpdate);
  void HandleInProgressReachTheTarget();
  void HandleInProgressAIPro(bool fromUpdate);
  void SetAICurPro(LeaderboardPlayerData& rival, float minProgress, float maxProgress);
  // Rivals placed around the player when the race is entered, only when something changed.
  virtual void UpdateAIData();
  // Reached or expired: WaitToEnd.
  void CheckSetEnd();

  bool IsLeaderboardOpen() const { return _isLeaderboardOpen; }
  // The rival types drawn for the last round created (may hold more than four).
  const std::vector<MaroviaCommon::LeaderboardAIType>& DrawnAITypes() const { return _aiTypes; }

  // Run when the player's race rank changes, before the new rank is stored (the race's HUD card).
  std::function<void()> onPlayerRankChanged;

 private:
  LeaderboardSaveData* Race();
  MaroviaSaveModel* Save();
  ActivityCarouselManager* Rotation();
  AssetsManager* Assets();
  // No rotation entry, or its activity has ended.
  bool IsRaceActivityEnded();
  const MaroviaActivity::LeaderboardAIConfig* AIConfig(MaroviaCommon::LeaderboardAIType type);
  float TypeRangeMax(MaroviaCommon::LeaderboardAIType type);

  std::vector<MaroviaCommon::LeaderboardAIType> _aiTypes;
  std::map<MaroviaCommon::LeaderboardAIType, int32_t> _aiTypesDic;
  std::vector<MaroviaCommon::LeaderboardAIType> _allAITypes;
  std::vector<float> _allAIWeights;
  std::set<MaroviaCommon::LeaderboardAIType> _fullAITypeSet;
  float _playerCurPro = 0.0f;
  bool _isLeaderboardOpen = false;
  bool _warnedTables = false;
  bool _saveDirty = false;
};

}  // namespace Marovia
