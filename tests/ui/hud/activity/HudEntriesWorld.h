/*
 * Declares the shared fixture for tests of the HUD's activity entries, together with a rotation
 * manager that notes what is entered instead of entering it. A test derives from the fixture, adds
 * configuration rows or records, builds its widget through Widget or MakeCard and then checks what
 * the service members received. Some services are recording doubles and others are the real
 * classes, so part of the behaviour behind an entry runs for real.
 */
#pragma once
// The HUD's activity entries over a booted save model: the services they reach (the rotation and
// the download pop-up recording), hand-made cards and widgets, and the asset-pack switch.
#include <memory>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/panels/LeaderboardEndUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/GameObject.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "progression/missions/MissionManager.h"
#include "support/doubles/MissionManagerSpy.h"
#include "ui/hud/activity/ActivityEntryItem.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "support/doubles/RecordingExecutor.h"

namespace engine {
// Pointers are all this header needs of these two; code that uses their members has to include the
// full headers.
class Image;
class Text;
}  // namespace engine

namespace Marovia::hudentries {

using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;
using LSt = MaroviaCommon::LeaderboardStatus;

using RecordingDownload = testsupport::RecordingExecutor<GPDownloadUIExecutor>;

// Stands in for the real manager in the scope, so a tap on an entry can be checked by the id it
// passed on.
class RecordingRotation : public ActivityCarouselManager {
  SYS_TYPE(RecordingRotation, "Test.HudEntriesRotation", ActivityCarouselManager)
 public:
  ~RecordingRotation() override;
  void EnterActivity(AId id, bool fromMainPage) override;
  std::vector<AId> entered;
  // Belongs to the latest call only, and is false before the first.
  bool fromMain = false;
};

class HudEntriesTest : public savetest::SaveModelTest {
 protected:
  HudEntriesTest();
  ~HudEntriesTest() override;
  void SetUp() override;
  void TearDown() override;

  // Both helpers write into the scope's asset tables, so call them after the scope exists.
  void AddGroup(int32_t groupId, int32_t openLevel);
  void AddInfo(AId id, MaroviaCommon::ActivityCarouselType type);
  static std::shared_ptr<ActivityDetailSaveData> Record(AId id, St status);

  template <class T>
  T* Widget(const char* name = "widget") {
    // The component is attached before it gets its scope, so T must not need the scope while it is
    // being added. The widget receives a plain pointer, and the fixture keeps hold of the scope.
    T* w = WidgetObject(name)->AddComponent<T>();
    w->SetLifeScope(scope.get());
    return w;
  }
  // A fresh object with a rect transform, for a widget.
  static engine::GameObject* WidgetObject(const char* name);
  static engine::GameObject* Child(engine::Component* parent, const char* name);
  static engine::Text* TextChild(engine::Component* parent, const char* name);
  static engine::Image* ImageChild(engine::Component* parent, const char* name);
  ActivityEntryItem* MakeCard();
  // On screen: active, and so is everything above it.
  static bool Shown(engine::Component* c);
  static bool Shown(engine::GameObject* go);
  // Advances the engine in frames of 0.05 s, rounding a partial frame up.
  static void Run(float seconds);
  void PackPresent(bool present);

  // Built with the fixture, before SetUp registers them. Each test gets a new fixture object, so
  // recorded calls never carry over.
  std::shared_ptr<RecordingRotation> rotation = std::make_shared<RecordingRotation>();
  // The real simulation rather than a double, as are the pack manager, the leaderboard end
  // executor and the main panel manager.
  std::shared_ptr<LeaderboardSimulateManager> race = std::make_shared<LeaderboardSimulateManager>();
  std::shared_ptr<RemoteAssetPackMgr> packs = std::make_shared<RemoteAssetPackMgr>();
  std::shared_ptr<RecordingDownload> download = std::make_shared<RecordingDownload>();
  std::shared_ptr<testsupport::MissionManagerSpy> missions = std::make_shared<testsupport::MissionManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<OpenGridEntryUIExecutor>> gridEntry = std::make_shared<testsupport::RecordingExecutor<OpenGridEntryUIExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<OpenGridEndUIExecutor>> gridEnd = std::make_shared<testsupport::RecordingExecutor<OpenGridEndUIExecutor>>();
  std::shared_ptr<testsupport::RecordingExecutor<LeaderboardEntryUIExecutor>> raceEntry = std::make_shared<testsupport::RecordingExecutor<LeaderboardEntryUIExecutor>>();
  std::shared_ptr<LeaderboardEndUIExecutor> raceEnd = std::make_shared<LeaderboardEndUIExecutor>();
  std::shared_ptr<MainPanelManager> entries = std::make_shared<MainPanelManager>();
};

}  // namespace Marovia::hudentries
