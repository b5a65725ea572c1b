#pragma once
// The rotation over a booted save model, with two small groups:
//   group 1 (preview from level 1, opens at level 5): grid dig (60 min, 30 min preview, 3 shovels),
//     bottle sort (60 min, 30 min preview);
//   group 2 (opens at level 1): race (120 min, 60 min preview), jigsaw (600 min, 60 min preview,
//     presented by the explorer).
// The pop-up executors record their shows; the notices, analytics and race calls are spied on;
// the activity module records what it is sent; the activity content pack is present unless a
// test says otherwise.
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/JigsawPuzzleEndUIExecutor.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/LeaderboardEndUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "activities/panels/PuzzleMatchEndUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "common/records/ActivityRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/SaveModelFixture.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "progression/collection/RoleCollectionManager.h"
#include "support/doubles/ActivitySpies.h"
#include "support/doubles/ModuleSpy.h"
#include "framework/module/ModuleSystem.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"

namespace Marovia::rotationtest {

using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;
using RaceSt = MaroviaCommon::LeaderboardStatus;
template <class T>
using Rec = testsupport::RecordingExecutor<T>;

class RotationTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void SetLevel(int32_t level);
  ActivityCarouselSaveData& Record() { return *Model().ActivityCarouselSaveData; }
  // The saved group, created when missing.
  ActivityCarouselGroupData& Group(int32_t groupId);
  // Puts an entry as its group's current activity (index from the table) with its times set
  // relative to now: opened `openedMinutesAgo` ago, or its preview started that long ago.
  std::shared_ptr<ActivityDetailSaveData> Current(AId id, St status, double minutesAgo);
  std::vector<AId> GroupIds(int32_t groupId);
  std::vector<St> GroupStatuses(int32_t groupId);
  // The rotation record as saved on disk.
  std::string SavedRotation() const;
  void Minutes(double minutes);
  void PackPresent(bool present);

  std::shared_ptr<ActivityCarouselManager> rotation = std::make_shared<ActivityCarouselManager>();
  std::shared_ptr<MainPanelManager> entries = std::make_shared<MainPanelManager>();
  std::shared_ptr<testsupport::NotificationManagerSpy> notices = std::make_shared<testsupport::NotificationManagerSpy>();
  std::shared_ptr<testsupport::TrackManagerSpy> track = std::make_shared<testsupport::TrackManagerSpy>();
  std::shared_ptr<testsupport::LeaderboardSimulateManagerSpy> race =
      std::make_shared<testsupport::LeaderboardSimulateManagerSpy>();
  std::shared_ptr<RoleCollectionManager> roles = std::make_shared<RoleCollectionManager>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<Vosk::ModuleSystem> modules = std::make_shared<Vosk::ModuleSystem>();
  // The activity module, module 2.
  std::shared_ptr<testsupport::ModuleSpy> activityModule = std::make_shared<testsupport::ModuleSpy>();
  std::shared_ptr<Rec<OpenGridEntryUIExecutor>> gridEntry = std::make_shared<Rec<OpenGridEntryUIExecutor>>();
  std::shared_ptr<Rec<OpenGridEndUIExecutor>> gridEnd = std::make_shared<Rec<OpenGridEndUIExecutor>>();
  std::shared_ptr<Rec<PuzzleMatchEntryUIExecutor>> bottleEntry = std::make_shared<Rec<PuzzleMatchEntryUIExecutor>>();
  std::shared_ptr<Rec<PuzzleMatchEndUIExecutor>> bottleEnd = std::make_shared<Rec<PuzzleMatchEndUIExecutor>>();
  std::shared_ptr<Rec<LeaderboardEntryUIExecutor>> raceEntry = std::make_shared<Rec<LeaderboardEntryUIExecutor>>();
  std::shared_ptr<Rec<LeaderboardEndUIExecutor>> raceEnd = std::make_shared<Rec<LeaderboardEndUIExecutor>>();
  std::shared_ptr<Rec<JigsawPuzzleEntryUIExecutor>> jigsawEntry = std::make_shared<Rec<JigsawPuzzleEntryUIExecutor>>();
  std::shared_ptr<Rec<JigsawPuzzleEndUIExecutor>> jigsawEnd = std::make_shared<Rec<JigsawPuzzleEndUIExecutor>>();
};

}  // namespace Marovia::rotationtest
