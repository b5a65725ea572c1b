/*
 * Builds the world in which the rotation tests run and gives them short ways to arrange and read
 * its state. SetUp registers the real managers and their doubles, boots the save model and then
 * fills the activity tables, which the helpers look up afterwards. Current writes an entry
 * straight into the saved record with times counted back from now, so a test can stand just before
 * or after a boundary without waiting. The readers go through Group, which adds a missing group to
 * the record as a side effect.
 */
#include "activities/carousel/RotationWorld.h"

#include "common/records/ConfigRows.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "support/ContentPacks.h"
#include "common/time/TimeSystem.h"
#include "runtime/core/Clock.h"

namespace Marovia::rotationtest {

namespace {

// Everything except the race is typed Consumable, the jigsaw included. Durations are in minutes.
std::shared_ptr<ActivityCarouselInfo> RotationRow(AId id, int32_t duration, int32_t preview, int32_t props,
                                                  MaroviaCommon::RoleType role = MaroviaCommon::RoleType::None) {
  auto row = std::make_shared<ActivityCarouselInfo>();
  row->Id = static_cast<int32_t>(id);
  row->Type = id == AId::Leaderboard ? MaroviaCommon::ActivityCarouselType::Leaderboard
                                     : MaroviaCommon::ActivityCarouselType::Consumable;
  row->Duration = duration;
  row->PreviewDur = preview;
  row->BeginProps = props;
  row->Roleid = role;
  // Follows from the role: a row is marked default only when a presenter is given, which in SetUp
  // is the jigsaw alone.
  row->isDefault = role != MaroviaCommon::RoleType::None;
  return row;
}

}  // namespace

void RotationTest::SetUp() {
  SaveModelTest::SetUp();
  // The spies are registered under the type they stand in for, so that code asking for the real
  // manager receives the double.
  moreServices = [this](savetest::SaveScope& s) {
    s.Register(rotation).As<Vosk::IExecutor>();
    s.Register(entries).As<Vosk::IExecutor>();
    s.Register<NotificationManager>(notices).As<Vosk::IExecutor>();
    s.Register<TrackManager>(track).As<Vosk::IExecutor>();
    s.Register<LeaderboardSimulateManager>(race).As<Vosk::IExecutor>();
    s.Register(roles).As<Vosk::IExecutor>();
    s.Register(packs).As<Vosk::IExecutor>();
    s.Register(modules).As<Vosk::ISystem>();
    s.Register<OpenGridEntryUIExecutor>(gridEntry).As<Vosk::IExecutor>();
    s.Register<OpenGridEndUIExecutor>(gridEnd).As<Vosk::IExecutor>();
    s.Register<PuzzleMatchEntryUIExecutor>(bottleEntry).As<Vosk::IExecutor>();
    s.Register<PuzzleMatchEndUIExecutor>(bottleEnd).As<Vosk::IExecutor>();
    s.Register<LeaderboardEntryUIExecutor>(raceEntry).As<Vosk::IExecutor>();
    s.Register<LeaderboardEndUIExecutor>(raceEnd).As<Vosk::IExecutor>();
    s.Register<JigsawPuzzleEntryUIExecutor>(jigsawEntry).As<Vosk::IExecutor>();
    s.Register<JigsawPuzzleEndUIExecutor>(jigsawEnd).As<Vosk::IExecutor>();
  };
  // The lines below need the booted scope, since the tables are reached through scope->assets.
  Boot();
  modules->AddModule(Vosk::ModuleType::Activity, activityModule);
  PackPresent(true);
  auto& tables = scope->assets->Activities();
  // Enters a group in all three tables. The config and the info table share the same row objects,
  // so a test that alters a row must clone it first or both will change.
  auto add = [&](int32_t groupId, int32_t previewLevel, int32_t openLevel,
                 std::vector<std::shared_ptr<ActivityCarouselInfo>> rows) {
    auto group = std::make_shared<ActivityCarouselConfig>();
    group->GroupId = groupId;
    group->PreviewLevel = previewLevel;
    group->OpenLevel = openLevel;
    group->Activities = rows;
    for (const auto& row : rows) {
      tables.ActivityCarouselInfoDic.Add(row->Id, std::shared_ptr<const ActivityCarouselInfo>(row));
      tables.ActivityGroupIdDic.Add(row->Id, groupId);
    }
    tables.ActivityCarouselConfigDic.Add(groupId, std::shared_ptr<const ActivityCarouselConfig>(group));
  };
  // The leading numbers are the group id, preview level and open level. The order of the rows sets
  // each activity's index and which one follows which.
  add(1, 1, 5, {RotationRow(AId::GridBasedGame, 60, 30, 3), RotationRow(AId::PuzzleMatch, 60, 30, 0)});
  add(2, 1, 1,
      {RotationRow(AId::Leaderboard, 120, 60, 0),
       RotationRow(AId::JigsawPuzzle, 600, 60, 0, MaroviaCommon::RoleType::Explorer)});
  tables.TotalJigsawPuzzleFragmentCount = 4;
  SetLevel(1);
}

void RotationTest::TearDown() {
  // The switch is a free function that outlives the fixture, so it is put back to the state SetUp
  // uses.
  testsupport::SetContentPacksOn(false);
  SaveModelTest::TearDown();
}

void RotationTest::PackPresent(bool present) {
  // The switch has the opposite sense: a present pack means passing false.
  testsupport::SetContentPacksOn(!present);
}

void RotationTest::SetLevel(int32_t level) { Model().PropertySaveData->Lv = level; }

// A missing key and a stored null are treated alike, and both get a new group. The returned
// reference points at the object that the record owns.
ActivityCarouselGroupData& RotationTest::Group(int32_t groupId) {
  if (auto* g = Record().GroupDic.Find(groupId); g && *g) return **g;
  Record().GroupDic.Set(groupId, std::make_shared<ActivityCarouselGroupData>(groupId));
  return **Record().GroupDic.Find(groupId);
}

// The activity must be in the tables, as the lookups are dereferenced unchecked. For example, the
// dig as Open with 61 minutes ago ended one minute ago, because its run is 60. A Finish entry gets
// an opening time too, while LvPreview gets no time at all.
std::shared_ptr<ActivityDetailSaveData> RotationTest::Current(AId id, St status, double minutesAgo) {
  const int32_t groupId = *scope->assets->Activities().ActivityGroupIdDic.Find(static_cast<int32_t>(id));
  const auto& row = **scope->assets->Activities().ActivityCarouselInfoDic.Find(static_cast<int32_t>(id));
  const auto& config = **scope->assets->Activities().ActivityCarouselConfigDic.Find(groupId);
  auto entry = std::make_shared<ActivityDetailSaveData>(groupId, id, status, row.Duration, row.PreviewDur);
  const auto when = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddMinutes(-minutesAgo));
  if (status == St::Preview)
    entry->PreviewTimeEx = when;
  else if (status != St::LvPreview)
    entry->OpenTimeEx = when;
  ActivityCarouselGroupData& group = Group(groupId);
  group.FirstOpen = true;
  group.ActivityId = id;
  // The index is the place in the configured list, so PuzzleMatch gets 1 even when it is the
  // group's only entry.
  for (size_t i = 0; i < config.Activities.size(); ++i)
    if (config.Activities[i]->Id == row.Id) group.ActivityIndex = static_cast<int32_t>(i);
  // Appends without clearing, so repeated calls for one group build up a list whose last entry is
  // the current one.
  group.Activities.push_back(entry);
  return entry;
}

std::vector<AId> RotationTest::GroupIds(int32_t groupId) {
  std::vector<AId> ids;
  for (const auto& e : Group(groupId).Activities) ids.push_back(e->Id);
  return ids;
}

std::vector<St> RotationTest::GroupStatuses(int32_t groupId) {
  std::vector<St> statuses;
  for (const auto& e : Group(groupId).Activities) statuses.push_back(e->Status);
  return statuses;
}

std::string RotationTest::SavedRotation() const { return ReadText(FileOf(ActivityCarouselSaveData::SaveKey)); }

void RotationTest::Minutes(double minutes) { sys::Clock::AdvanceSeconds(minutes * 60.0); }

}  // namespace Marovia::rotationtest
