#pragma once
// Rotation of the limited-time activities. So far it opens nothing; the save model hands it the
// fragments of each jigsaw round taken.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/ActivityRecords.h"
#include "common/records/RewardRecords.h"
#include "runtime/time/TimeSpan.h"
#include "framework/ui/UISystem.h"
#include "framework/scope/PendingExecutor.h"
#include "runtime/core/Event.h"

namespace Marovia {

using Vosk::PendingExecutor;

class ActivityCarouselManager : public PendingExecutor {
  SYS_TYPE(ActivityCarouselManager, "Marovia.ActivityCarouselManager", PendingExecutor)
 public:
  ActivityCarouselManager();
  ~ActivityCarouselManager() override;
  // Opens the rotation groups whose preview level is reached; with no rotation groups, none opens.
  virtual void FirstActivityOpen(bool isLaunch);
  // Adds the fragments of a jigsaw round while the jigsaw activity is open; no activity is ever
  // open, so nothing is added.
  virtual void AddJigsawPuzzleFragment(const std::vector<int32_t>& fragments);

  // No activity is open: entering and ending change nothing, the
  // queries answer that nothing is open, unclaimed or left.
  virtual void EnterActivity(MaroviaCommon::ActivityId id, bool fromMainPage);
  virtual void EndActivity(MaroviaCommon::ActivityId id, bool previewNext, bool byTestTool);
  virtual void ActivityRewardClaimed(MaroviaCommon::ActivityId id);
  virtual std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(MaroviaCommon::ActivityId id);
  virtual Vosk::PanelPopData CreateActivityEndPopData(const ActivityDetailSaveData& data);
  virtual bool IsActivityRewardUnclaimed(MaroviaCommon::ActivityId id);
  virtual bool HadPropUnused(MaroviaCommon::ActivityId id);
  virtual int32_t RemainingPropsNum(MaroviaCommon::ActivityId id);
  virtual int32_t JigsawPuzzleRewardCoin(float value);
  // "0m0s" when nothing remains, minutes and seconds under an hour, else total hours and minutes.
  virtual std::string ActivityRemainingTimeStr(sys::TimeSpan span);
  virtual std::shared_ptr<std::vector<int32_t>> GetJigsawPuzzleRewardIds();
  virtual std::shared_ptr<GetRewardInfo> JigsawPuzzleUnclaimedRewardInfo(bool flag);
  virtual std::shared_ptr<GetRewardInfo> GetActivityUnclaimedRewardInfo(MaroviaCommon::ActivityId id);
  // True while the player is inside an activity.
  bool InActivityPage = false;
  // Whether the activity of that id (GridBasedGame 1, PuzzleMatch 2, ...) is open; the rotation
  // fills the open ids.
  bool IsActivityOpen(int32_t id) const { return OpenActivityIds.count(id) > 0; }
  std::set<int32_t> OpenActivityIds;
  // The activities open now; none.
  std::vector<MaroviaCommon::ActivityId> CurActivityIds;
  // The launch pop-ups by activity stage, filled by the rotation.
  std::map<MaroviaCommon::ActivityDetailStatus, std::vector<Vosk::PanelPopData>> LaunchPopDataDic;

  // A callback run whenever the set or state of the open activities changes (the buildings
  // subscribe); the same key replaces an earlier one.
  void ListenActivityChanged(const sys::EventKey& key, std::function<void()> action);
  void RemoveActivityChanged(const sys::EventKey& key);
  // The rotation announces a change of the open activities.
  void ActivityChanged();

 private:
  sys::Event<> _onActivityChanged;
};

}  // namespace Marovia
