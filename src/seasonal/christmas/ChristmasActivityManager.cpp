/*
 * Runs the player's side of a two-team contest: it keeps the saved record, collects points, talks
 * to the contest service and chooses which panel opens. OnInit must run first, since it creates
 * the HTTP client and loads the record. Web answers pass through HandleRoundData, which adjusts
 * the team sizes, before the caller's callback sees them. A null round means the request failed,
 * while a round flagged IsActivityEnd means the contest is over. Changes to the record are saved
 * as they happen.
 */
#include "seasonal/christmas/ChristmasActivityManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/SeasonalTables.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/json/JsonUtils.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "online/track/TrackManager.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/math/SaturatingAdd.h"
#include "seasonal/christmas/ChristmasHttpClient.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/NetworkErrorUIExecutor.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"

namespace Marovia {

namespace {

// In each of these tables index 0 belongs to team 1 and index 1 to any other TeamId, including the
// value held before a team is chosen.
constexpr const char* kContestMergeIcon[] = {"pic_merge_item_Socks_red_1", "pic_merge_item_Socks_blue_1"};
constexpr const char* kContestIconBg[] = {"ic_status_christmas_2024_pk_item_team_1", "ic_status_christmas_2024_pk_item_team_2"};
constexpr const char* kContestScoreIcon[] = {"ic_christmas_2024_pk_score_team_1", "ic_christmas_2024_pk_score_team_2"};

// The error body of an ended contest: {"error": {"name": "NotFoundError", ...}}.
bool ContestNotFound(const std::string& body) {
  // A body of any other shape gives false, so the caller treats it as a failed request and not as
  // the end of the contest.
  if (body.empty()) return false;
  const sys::Json root = sys::TryParseJson(body);
  if (!root.is_object()) return false;
  auto error = root.find("error");
  if (error == root.end() || !error->is_object()) return false;
  auto name = error->find("name");
  return name != error->end() && name->is_string() && name->get<std::string>() == "NotFoundError";
}

}  // namespace

ChristmasActivityManager::ChristmasActivityManager() = default;
ChristmasActivityManager::~ChristmasActivityManager() = default;

// Trailing slashes are stripped, however many there are, so the configured base may be written
// with or without them.
std::string ChristmasActivityManager::ServiceUrl() {
  std::string base = SeasonalSettings::Current().christmasServiceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + ServicePath;
}

void ChristmasActivityManager::OnInit() {
  // The client is created before the storage lookup, so requests still work when there is no
  // storage and the record keeps its defaults.
  _httpClient = std::make_unique<ChristmasHttpClient>(TimeoutSeconds);
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  if (auto saved = Utils::ReadDataByVer<std::shared_ptr<ChristmasActivitySaveData>>(*storage,
                                                                                     ChristmasActivitySaveData::SaveKey))
    data_ = *saved;
}

void ChristmasActivityManager::SaveData() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  try {
    Utils::SaveDataByVer(*storage, ChristmasActivitySaveData::SaveKey, data_);
  } catch (const Vosk::StorageIOException& e) {
    // A failed write is only logged. The record in memory stays current, and the next save writes
    // it again as a whole.
    engine::Debug::LogError(std::string("Could not save the contest record: ") + e.what());
  }
}

void ChristmasActivityManager::AddPoints(int32_t points) {
  // Points is the running total that CanClaimRewards compares with the threshold;
  // WaitingForUploadPoints is the share the service has not yet confirmed, which CommitPoints
  // later reduces.
  data_.Points += points;
  data_.WaitingForUploadPoints += points;
  Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(thisScope_), BuildingMergePanelMsg::RefreshChristmasScore);
  SaveData();
}

// ---- entry ----

bool ChristmasActivityManager::IsFullStaff() const {
  // One fully staffed building is enough.
  for (Building* b : BuildingManager::I().GetAllBuildings(true))
    if (b && b->IsFullStaff(false)) return true;
  return false;
}

// A Round of -1 means the player has joined no contest. Reaching the threshold exactly counts, and
// without a config nothing can be claimed.
bool ChristmasActivityManager::CanClaimRewards() const {
  const ChristmasLeaderboardConfig* config = Config();
  return data_.Round != -1 && config && config->ChristmasPoints <= static_cast<float>(data_.Points);
}

// With the switch off, the entry stays visible for a player who still has a reward to collect. An
// ended contest hides it in either case.
bool ChristmasActivityManager::ShowEntry() const {
  if (_isActivityEnd || !IsFullStaff()) return false;
  return SeasonalSettings::Current().christmasSwitch || CanClaimRewards();
}

void ChristmasActivityManager::ShowWaiting(bool on) {
  auto* waiting = Vosk::Service<NetworkLoadingPanelExecutor>(thisScope_, true);
  if (!waiting) return;
  if (on) waiting->Show();
  else waiting->Hide(false, false);
}

void ChristmasActivityManager::ShowNetworkError() {
  auto* error = Vosk::Service<NetworkErrorUIExecutor>(thisScope_, true);
  if (!error) return;
  // The retry can be pressed long after this call, so it holds only a weak reference to alive_ and
  // does nothing once the manager is gone.
  std::weak_ptr<int> alive = alive_;
  std::function<void()> retry = [this, alive]() {
    if (!alive.expired()) CheckEntry();
  };
  error->Show(sys::MakeArgs(retry));
}

void ChristmasActivityManager::OpenSelectTeam(bool isJoin, const RoundPtr& data) {
  if (auto* select = Vosk::Service<ChristmasSelectTeamUIExecutor>(thisScope_)) select->Show(sys::MakeArgs(isJoin, data));
}

// Chooses the panel by state. A player without a round gets the team choice, one in the running
// round gets the score panel, and one whose round is over gets the team panel with that round's
// data. Every path must hide the waiting panel again, and the nested download keeps it up until
// the second answer.
void ChristmasActivityManager::CheckEntry() {
  ShowWaiting(true);
  if (!SeasonalSettings::Current().christmasSwitch) {
    // Only the end of a contest the player is still in, with enough points.
    if (!CanClaimRewards()) {
      ShowWaiting(false);
      return;
    }
    DownloadRoundData(data_.Round, [this](RoundPtr answer) {
      ShowWaiting(false);
      if (answer) OpenSelectTeam(false, answer);
      else ShowNetworkError();
    });
    return;
  }
  DownloadRoundData(-1, [this](RoundPtr current) {
    if (!current) {
      ShowWaiting(false);
      ShowNetworkError();
      return;
    }
    // Recorded once the service has answered, so a failed request leaves the flag as it was.
    data_.isFirstShowPanel = true;
    SaveData();
    if (data_.Round == -1) {
      ShowWaiting(false);
      OpenSelectTeam(true, current);
      return;
    }
    // The player's own round is not the running one, or the contest has ended, so that round's
    // data is fetched separately.
    if (data_.Round != current->round || current->IsActivityEnd) {
      DownloadRoundData(data_.Round, [this](RoundPtr own) {
        ShowWaiting(false);
        if (!own) {
          ShowNetworkError();
          return;
        }
        OpenSelectTeam(false, own);
        // A not-found answer has also set _isActivityEnd, which turns ShowEntry false, so the HUD
        // button must be refreshed.
        if (own->IsActivityEnd)
          Vosk::Send(Vosk::Service<MainUIExecutor>(thisScope_, true), MainPanelMsg::RefreshChristmasEntryBtn);
      });
      return;
    }
    ShowWaiting(false);
    if (auto* score = Vosk::Service<ChristmasScoreRewardExecutor>(thisScope_)) score->Show(sys::MakeArgs(current));
  });
}

// ---- the web exchange ----

void ChristmasActivityManager::DownloadRoundData(int32_t round, RoundCallback done) {
  // Without a client the callback runs at once, before this method returns, so callers must not
  // count on a later call.
  if (!_httpClient) {
    if (done) done(nullptr);
    return;
  }
  std::string url = ServiceUrl();
  // A round of -1 asks for the current contest; any other number is added to the path, such as
  // "/3".
  if (round != -1) url += "/" + std::to_string(round);
  _httpClient->Get(url, [this, done = std::move(done)](const ChristmasHttpClient::Answer& answer) {
    RoundPtr result;
    if (answer.reached && answer.status == 200) {
      result = HandleRoundData(ChristmasActivityRoundData::FromAnswer(answer.body, false));
    } else if (answer.reached && ContestNotFound(answer.body)) {
      // The ended contest yields an empty but non-null round, which separates it from a failure.
      // It skips HandleRoundData, so the saved team sizes stay untouched.
      _isActivityEnd = true;
      result = std::make_shared<ChristmasActivityRoundData>();
      result->IsActivityEnd = true;
    }
    if (done) done(result);
  });
}

ChristmasActivityManager::RoundPtr ChristmasActivityManager::HandleRoundData(RoundPtr data) {
  if (!data) return nullptr;
  const ChristmasLeaderboardConfig* config = Config();
  // Without a config the gap is 0, so any difference lifts the smaller team level with the larger.
  // With a gap of 50, sizes of 100 and 300 become 350 and 300. The subtraction is widened to 64
  // bits because two int32 counts can differ by more than an int32 holds.
  const int32_t gap = config ? config->ChristmasPeople : 0;
  // The smaller team is lifted past the larger one by the allowed gap, as the contest shows it.
  if (std::abs(static_cast<int64_t>(data->count1) - data->count2) > gap) {
    if (data->count1 < data->count2) data->count1 = std::max(sys::SaturatingAdd(data->count2, gap), data_.FakeTeam1People);
    else data->count2 = std::max(sys::SaturatingAdd(data->count1, gap), data_.FakeTeam2People);
  }
  // The saved sizes only grow here, so a later answer cannot make a team appear to shrink. After
  // 350 and 300, an answer of 340 and 300 still shows 350 and 300.
  data_.FakeTeam1People = std::max(data->count1, data_.FakeTeam1People);
  data_.FakeTeam2People = std::max(data->count2, data_.FakeTeam2People);
  data->count1 = data_.FakeTeam1People;
  data->count2 = data_.FakeTeam2People;
  SaveData();
  return data;
}

void ChristmasActivityManager::UpLoadData(const sys::Json& parameters, RoundCallback done) {
  if (!_httpClient) {
    if (done) done(nullptr);
    return;
  }
  // Worked out before the request, so the callback keeps a plain flag and not a reference to the
  // caller's JSON.
  const bool join = parameters.is_object() && parameters.value("typ", std::string()) == "count";
  _httpClient->PostJson(ServiceUrl(), sys::DumpJson(parameters),
                        [this, join, done = std::move(done)](const ChristmasHttpClient::Answer& answer) {
                          RoundPtr result;
                          // Unlike DownloadRoundData, an ended contest is not told apart here: any
                          // answer but a 200 gives null.
                          if (answer.reached && answer.status == 200)
                            result = HandleRoundData(ChristmasActivityRoundData::FromAnswer(answer.body, join));
                          if (done) done(result);
                        });
}

void ChristmasActivityManager::JoinTeam(int32_t teamId, RoundCallback done) {
  sys::Json body = sys::Json::object();
  body["typ"] = "count";
  body["group"] = teamId;
  body["inc"] = 1;
  // The round begins only after the service has accepted the choice. The record is saved before
  // done runs, so the callback already sees the new team and round.
  UpLoadData(body, [this, teamId, done = std::move(done)](RoundPtr answer) {
    if (answer) {
      data_.BeginRound(teamId, answer->round);
      SaveData();
      if (auto* track = Vosk::Service<TrackManager>(thisScope_, true)) track->ChristmascampSelect(answer->round, teamId);
    }
    if (done) done(answer);
  });
}

void ChristmasActivityManager::CommitPoints(RoundCallback done) {
  // Amount and team are copied now because the record can change before the answer arrives.
  const int32_t amount = data_.WaitingForUploadPoints;
  const int32_t team = data_.TeamId;
  sys::Json body = sys::Json::object();
  body["typ"] = "score";
  body["group"] = team;
  body["inc"] = amount;
  UpLoadData(body, [this, amount, team, done = std::move(done)](RoundPtr answer) {
    if (answer) {
      // Exactly the amount sent moves: points collected while the request ran stay waiting.
      data_.UploadSuccessFulPoints += amount;
      // With 30 points sent and 5 more earned meanwhile, 35 - 30 leaves 5 waiting. The floor of 0
      // covers a record whose waiting count dropped during the request. On failure nothing moves,
      // and the next call sends the points again.
      data_.WaitingForUploadPoints = std::max(0, data_.WaitingForUploadPoints - amount);
      SaveData();
      if (auto* track = Vosk::Service<TrackManager>(thisScope_, true)) track->ChristmascampScore(answer->round, team, amount);
    }
    if (done) done(answer);
  });
}

void ChristmasActivityManager::ClearCurRoundData() {
  // The HUD message goes last, so that the entry is judged on the cleared record.
  data_.Clear();
  if (auto* save = Vosk::Service<MaroviaSaveModel>(thisScope_, true)) save->ClearBuildingMergeXmaxData();
  SaveData();
  Vosk::Send(Vosk::Service<MainUIExecutor>(thisScope_, true), MainPanelMsg::RefreshChristmasEntryBtn);
}

bool ChristmasActivityManager::IsUnlockRewardId(int32_t id) const {
  for (int32_t r : data_.RewardIds)
    if (r == id) return true;
  return false;
}

void ChristmasActivityManager::AddRewardId(int32_t id) {
  // A repeated id returns early, which keeps RewardIds free of duplicates and avoids a needless
  // save.
  if (IsUnlockRewardId(id)) return;
  data_.RewardIds.push_back(id);
  SaveData();
}

// ---- icons and names ----

std::string ChristmasActivityManager::GetChristmasIcon() const { return kContestScoreIcon[data_.TeamId == 1 ? 0 : 1]; }
std::string ChristmasActivityManager::GetChristmasIconBG() const { return kContestIconBg[data_.TeamId == 1 ? 0 : 1]; }
std::string ChristmasActivityManager::GetChristmasMergeIcon() const { return kContestMergeIcon[data_.TeamId == 1 ? 0 : 1]; }

std::string ChristmasActivityManager::GetScoreIconName() const {
  return HudText::Get(data_.TeamId == 1 ? "Christmas_des_icon1" : "Christmas_des_icon2");
}

// The fallback of 1 has no case of its own in TeamRoleName and takes its default name; TeamBRole
// falls back to 2, so the two teams still get different names without assets.
int32_t ChristmasActivityManager::TeamARole(int32_t round) const {
  auto* assets = Vosk::Service<AssetsManager>(thisScope_, true);
  return assets ? static_cast<int32_t>(assets->GetChristmasCampConfig(round).CampA) : 1;
}

int32_t ChristmasActivityManager::TeamBRole(int32_t round) const {
  auto* assets = Vosk::Service<AssetsManager>(thisScope_, true);
  return assets ? static_cast<int32_t>(assets->GetChristmasCampConfig(round).CampB) : 2;
}

std::string ChristmasActivityManager::TeamRoleName(int32_t role) {
  switch (role) {
    case 2: return HudText::Get("Christmas_des_christmasreindeer");
    case 3: return HudText::Get("Christmas_des_gingerbreadman");
    case 4: return HudText::Get("Christmas_des_snowman");
    // Role 1 and any unknown role share this name.
    default: return HudText::Get("Christmas_des_santaclaus");
  }
}

// The pointer is borrowed from the seasonal tables and may be null, so callers must check it and
// must not delete it.
const ChristmasLeaderboardConfig* ChristmasActivityManager::Config() const {
  auto* assets = Vosk::Service<AssetsManager>(thisScope_, true);
  return assets ? assets->Seasonal().ChristmasLeaderboardConfig.get() : nullptr;
}

}  // namespace Marovia
