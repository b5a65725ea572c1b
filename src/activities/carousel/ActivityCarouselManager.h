#pragma once
// Rotation of the limited-time activities. Groups of the rotation table open by ship level; each
// shows one current activity at a time (level preview, timed preview, open), and when its time is
// over the entry is finished (kept while rewards or props remain) or closed (removed) and the
// group's next activity follows, wrapping to the first. The whole state is one saved record; every
// change saves it at once. The second half (entering, pop-ups, what an ended activity still owes,
// the jigsaw bookkeeping) is in ActivityCarouselRewards.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Event.h"
#include "runtime/time/TimeSpan.h"

namespace Vosk {
class UIExecutor;
}

namespace Marovia {

using Vosk::PendingExecutor;

class AssetsManager;
class MaroviaSaveModel;
struct ActivityCarouselConfig;
struct ActivityCarouselInfo;

// The activity a group takes next.
struct NextActivityConfig {
  int32_t ActivityId = -1;
  int32_t ActivityIndex = -1;
  int32_t Duration = 0;    // minutes
  int32_t PreviewDur = 0;  // minutes
};

class ActivityCarouselManager : public PendingExecutor, public IActivityCarousel {
  SYS_TYPE(ActivityCarouselManager, "Marovia.ActivityCarouselManager", PendingExecutor)
 public:
  // Lead of the closing notice: the prop activities warn half a day ahead, the others six hours.
  static constexpr int64_t PropActivityNoticeLeadSeconds = 12 * 3600;
  static constexpr int64_t OtherActivityNoticeLeadSeconds = 6 * 3600;
  static constexpr int32_t ForedeckBuildingId = 200000;

  ActivityCarouselManager();
  ~ActivityCarouselManager() override;

  // Creates the groups whose preview level is reached and opens first activities whose open level
  // is reached (at launch, with pop-ups filed for the launch list).
  void FirstActivityOpen(bool isLaunch) override;
  // Advances the listed groups; an empty list does nothing.
  virtual void RefreshGroupsActivity(const std::vector<int32_t>& groupIds, bool isLaunch);
  // Ends an activity at the activity module's request. Without previewNext only a finished or
  // closed entry is removed (and only when nothing is owed and no prop is left), so a late end
  // pop-up never removes the group's new activity. The last flag is the tester's and changes
  // nothing.
  virtual void EndActivity(MaroviaCommon::ActivityId id, bool previewNext, bool byTestTool);
  // The first entry of that id, groups in table order; null when none.
  virtual std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(MaroviaCommon::ActivityId id);
  // Some group holds an open entry of that id.
  bool IsActivityOpen(int32_t id) const;
  // The ids of every open entry; the same list is refilled at each read.
  const std::vector<MaroviaCommon::ActivityId>& CurActivityIds();
  // "0m0s" when nothing remains, minutes and seconds under an hour, else total hours and minutes.
  virtual std::string ActivityRemainingTimeStr(sys::TimeSpan span);
  ActivityCarouselSaveData* ActivityData() const;
  void SaveData();
  // Tester hooks: a preview ends now; shortening changes nothing.
  void SkipPreview(MaroviaCommon::ActivityId id);
  void ShortenTheTime(MaroviaCommon::ActivityId) {}

  // ---- entering, pop-ups, what is owed (ActivityCarouselRewards.cpp) ----
  virtual void EnterActivity(MaroviaCommon::ActivityId id, bool fromMainPage);
  // Files the launch pop-up of an entry (only with the content pack; never for the merge game).
  void AddActivityPopData(const std::shared_ptr<ActivityDetailSaveData>& entry);
  Vosk::PanelPopData CreateActivityEntryPopData(const std::shared_ptr<ActivityDetailSaveData>& entry);
  virtual Vosk::PanelPopData CreateActivityEndPopData(const ActivityDetailSaveData& data);
  Vosk::PanelPopData CreateActivityEndPopData(const std::shared_ptr<ActivityDetailSaveData>& entry);
  std::vector<Vosk::PanelPopData> CreateActivityEndAndPreviewPopData(const std::shared_ptr<ActivityDetailSaveData>& ended,
                                                                     const std::shared_ptr<ActivityDetailSaveData>& next);
  Vosk::UIExecutor* GetActivityEntryExecutor(MaroviaCommon::ActivityId id) const;
  Vosk::UIExecutor* GetActivityEndExecutor(MaroviaCommon::ActivityId id) const;
  virtual std::shared_ptr<GetRewardInfo> GetActivityUnclaimedRewardInfo(MaroviaCommon::ActivityId id);
  virtual bool IsActivityRewardUnclaimed(MaroviaCommon::ActivityId id);
  virtual void ActivityRewardClaimed(MaroviaCommon::ActivityId id);
  virtual int32_t RemainingPropsNum(MaroviaCommon::ActivityId id);
  virtual bool HadPropUnused(MaroviaCommon::ActivityId id);
  virtual std::shared_ptr<std::vector<int32_t>> GetJigsawPuzzleRewardIds();
  virtual int32_t JigsawPuzzleRewardCoin(float value);
  virtual std::shared_ptr<GetRewardInfo> JigsawPuzzleUnclaimedRewardInfo(bool containVisitor);
  // Takes the fragments of a jigsaw round while the jigsaw is open.
  void AddJigsawPuzzleFragment(const std::vector<int32_t>& fragments) override;

  // True from entering an activity until the activity module reports its exit.
  bool InActivityPage = false;
  // The launch pop-ups by stage (Preview, Open, Finish), read once by the launch pop-up list.
  std::map<MaroviaCommon::ActivityDetailStatus, std::vector<Vosk::PanelPopData>> LaunchPopDataDic;

  // A callback run whenever the set or state of the activities changes (the buildings
  // subscribe); the same key replaces an earlier one.
  void ListenActivityChanged(const sys::EventKey& key, std::function<void()> action);
  void RemoveActivityChanged(const sys::EventKey& key);
  void ActivityChanged();

  // The group's next activity: the one after the current index, wrapping to the first.
  NextActivityConfig NextActivityConfigOf(const ActivityCarouselGroupData& group) const;

 protected:
  template <class T>
  T* Service() const {
    return ThisScope() ? ThisScope()->Get<T>(false) : nullptr;
  }
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  bool PackPresent() const;

 private:
  // (list changed, state changed)
  std::pair<bool, bool> RefreshActivity(ActivityCarouselGroupData& group, bool isLaunch);
  void OpenNextActivity(ActivityCarouselGroupData& group, const std::shared_ptr<ActivityDetailSaveData>& current,
                        bool isLaunch);
  std::shared_ptr<ActivityDetailSaveData> AddNextActivity(ActivityCarouselGroupData& group,
                                                          const NextActivityConfig* config,
                                                          MaroviaCommon::ActivityDetailStatus status, bool isLaunch);
  void OpenActivity(const std::shared_ptr<ActivityDetailSaveData>& entry, bool isLaunch);
  void ActivityNoti(const ActivityDetailSaveData& entry);
  void CloseNoti(MaroviaCommon::ActivityId id);
  const ActivityCarouselConfig* GroupConfig(int32_t groupId) const;
  const ActivityCarouselInfo* InfoOf(int32_t activityId) const;
  std::shared_ptr<ActivityDetailSaveData> CurrentEntry(const ActivityCarouselGroupData& group) const;
  // Nothing owed and no prop left.
  bool NothingLeft(MaroviaCommon::ActivityId id);
  void RefreshAllEntryPropNum();
  void SendEventConAnima();
  void MergeRewardInfos(GetRewardInfo& request);

  sys::Event<> _onActivityChanged;
  std::vector<MaroviaCommon::ActivityId> _curActivityIds;
};

}  // namespace Marovia
