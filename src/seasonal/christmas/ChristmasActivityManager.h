#pragma once
// The two-team contest's service: its saved record, the exchange with the activity service
// (current contest, one contest by number, joining a team, uploading points), the shown team
// counts, whether the HUD shows the contest's entry and which contest panel opens, and the
// team icons and role names the panels and merge boards show.
//
// Requests go to the seasonal settings' `christmasServiceUrl` + "/v2/activity/christmas" with a
// 10-second time-out; their answers arrive on the main thread, null for any failure, and are
// dropped when the service goes. An answer with negative counts, scores or contest number, or a
// time text that does not read, counts as no answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/records/FeatureRecords.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityRoundData.h"

namespace Marovia {

class ChristmasHttpClient;
struct ChristmasLeaderboardConfig;

class ChristmasActivityManager : public Vosk::AbstractExecutor {
  SYS_TYPE(ChristmasActivityManager, "Marovia.ChristmasActivityManager", Vosk::AbstractExecutor)
 public:
  using RoundPtr = std::shared_ptr<ChristmasActivityRoundData>;
  using RoundCallback = std::function<void(RoundPtr)>;
  static constexpr int32_t TimeoutSeconds = 10;
  static constexpr const char* ServicePath = "/v2/activity/christmas";

  ChristmasActivityManager();
  ~ChristmasActivityManager() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  // Resolves nothing ahead (collaborators are looked up when used), makes the HTTP client and
  // reads the record; a missing or unreadable one gives the defaults.
  void OnInit() override;
  // Writes the whole record under "ChristmasActivityDataPath" (also after the cloud-save restore
  // replaced it).
  virtual void SaveData();
  ChristmasActivitySaveData& ChristmasActivityData() { return data_; }
  const ChristmasActivitySaveData& ChristmasActivityData() const { return data_; }

  // Adds to the points and to those waiting for upload, and tells the merge board's score corner.
  virtual void AddPoints(int32_t points);
  virtual bool ShowEntry() const;
  bool IsFullStaff() const;
  bool CanClaimRewards() const;
  // Asks the service and opens the team choice or the score panel (fire and forget).
  virtual void CheckEntry();
  void ShowNetworkError();

  // Round -1 asks for the current contest.
  void DownloadRoundData(int32_t round, RoundCallback done);
  RoundPtr HandleRoundData(RoundPtr data);
  void JoinTeam(int32_t teamId, RoundCallback done);
  void CommitPoints(RoundCallback done);
  void UpLoadData(const sys::Json& parameters, RoundCallback done);
  void ClearCurRoundData();
  bool IsUnlockRewardId(int32_t id) const;
  void AddRewardId(int32_t id);

  std::string GetChristmasIcon() const;
  std::string GetChristmasIconBG() const;
  std::string GetChristmasMergeIcon() const;
  std::string GetScoreIconName() const;
  int32_t TeamARole(int32_t round) const;
  int32_t TeamBRole(int32_t round) const;
  static std::string TeamRoleName(int32_t role);
  // The contest settings (the first row of "ChristmasLeaderboard"); null before the tables load.
  const ChristmasLeaderboardConfig* Config() const;
  bool IsActivityEnd() const { return _isActivityEnd; }
  // The service's address the requests go to.
  static std::string ServiceUrl();

 private:
  void ShowWaiting(bool on);
  void OpenSelectTeam(bool isJoin, const RoundPtr& data);

  ChristmasActivitySaveData data_;
  bool _isActivityEnd = false;
  std::unique_ptr<ChristmasHttpClient> _httpClient;
  // Expires with the service, so a retry offered by the error pop-up does nothing afterwards.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Marovia
