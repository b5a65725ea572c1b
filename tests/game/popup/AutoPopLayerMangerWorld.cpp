// The pop-up queue world's bodies, compiled once for the queue's tests.
#include "activities/panels/ActivityPopUpExecutor.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/MergeEndUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "data/assets/GeneralTables.h"
#include "game/popup/AutoPopLayerMangerWorld.h"
#include "progression/signin/SignDayManager.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace autopoptest {

// Builds a root scope with the sixteen panels and the managers, hands it to the pop-up queue, and
// turns the queue's run into a list of panel names. SetUp makes the save, the assets and the entry
// panel first, since the scope's registrations use them. Panels() reads each panel's running show
// count, and RunQueue() compares those with `counts`, the totals it has already reported.
// Successive RunQueue() calls in a test therefore name only the new shows.
template <class T>
void AutoPopLayerMangerTest::Add(vosktest::RootScope& s) {
  // The pending panels record their shows; the offer panels also close at once, as they did.
  if constexpr (std::is_same_v<T, FirstGiftExecutor> || std::is_same_v<T, SkinMergeGiftExecutor> ||
                std::is_same_v<T, ProgressGiftExecutor>) {
    s.Register<T>(std::make_shared<ClosingRecording<T>>()).template As<Vosk::IExecutor>();
  } else if constexpr (std::is_base_of_v<Vosk::PendingPanelExecutor, T>) {
    s.Register<T>(std::make_shared<testsupport::RecordingExecutor<T>>()).template As<Vosk::IExecutor>();
  } else if constexpr (std::is_base_of_v<ActivityPopUpExecutor, T>) {
    s.Register<T>(std::make_shared<QueuedPopUp<T>>()).template As<Vosk::IExecutor>();
  } else {
    s.Register(std::make_shared<T>()).template As<Vosk::IExecutor>();
  }
}

void AutoPopLayerMangerTest::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
  save = std::make_shared<MaroviaSaveModel>();
  // The test keeps `save`, so it can still change these records once the scope exists.
  save->PropertySaveData = std::make_shared<PropertySaveData>();
  save->PropertySaveData->Lv = 1;
  save->SailingSaveData = std::make_shared<SailingSaveData>();
  save->SignDaySaveData = std::make_shared<SignDaySaveData>();
  save->SolicitingSaveData = std::make_shared<SolicitingSaveData>();
  assets = std::make_shared<AssetsManager>();
  entry = std::make_shared<OpenEntryPanel>();
  scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
    s.Register(save).As<Vosk::IModel>();
    s.Register(assets).As<Vosk::ISystem>();
    s.Register<SignDayPanelExecutor>(std::make_shared<CountedSignDay>()).As<Vosk::IExecutor>();
    s.Register<OfflineVisitorUIExecutor>(std::make_shared<CountedOfflineVisitor>()).As<Vosk::IExecutor>();
    s.Register<OfflineRewardUIExecutor>(std::make_shared<CountedOfflineReward>()).As<Vosk::IExecutor>();
    Add<FirstGiftExecutor>(s);
    Add<ProgressGiftExecutor>(s);
    Add<SkinMergeGiftExecutor>(s);
    Add<UnLockNewSystemPanelExecutor>(s);
    s.Register<MissionUIExecutor>(std::make_shared<CountedMission>()).As<Vosk::IExecutor>();
    Add<GetRewardUIExecutor>(s);
    s.Register<MergeAutoExecutor>(std::make_shared<CountedMergeAuto>()).As<Vosk::IExecutor>();
    // The scope gets the fixture's own `entry`, so a test that calls Open() on it acts on the
    // panel the queue sees.
    s.Register<OpenGridEntryUIExecutor>(entry).As<Vosk::IExecutor>();
    Add<PuzzleMatchEntryUIExecutor>(s);
    Add<MergeEntryUIExecutor>(s);
    Add<LeaderboardEntryUIExecutor>(s);
    Add<JigsawPuzzleEntryUIExecutor>(s);
    Add<OpenGridEndUIExecutor>(s);
    Add<MergeEndUIExecutor>(s);
    Add<SignDayManager>(s);
    s.Register<Marovia::TutorialManager>(std::make_shared<testsupport::TutorialManagerSpy>()).As<Vosk::IExecutor>();
    Add<SailingManager>(s);
    s.Register<SolicitingManager>(std::make_shared<SolicitingWithSpecials>()).As<Vosk::IExecutor>();
    Add<PortBuildingManager>(s);
    Add<EventManager>(s);
    Add<ActivityCarouselManager>(s);
    Add<SceneViewCtrl>(s);
  });
  // The queue is a singleton and receives a bare pointer; the fixture's `scope` keeps the object
  // alive.
  queue().SetLifeScope(scope.get());
}

void AutoPopLayerMangerTest::TearDown() {
  // Undoes SetUp in reverse: the scope goes first, while the base fixture's world still stands.
  scope->Dispose();
  scope.reset();
  WorldTest::TearDown();
}

// The list order is fixed, and which panels pass the casts depends only on what SetUp registered,
// so an index means the same panel on every call. RunQueue() relies on this when it pairs `panels`
// with `counts`.
std::vector<AutoPopLayerMangerTest::Shown> AutoPopLayerMangerTest::Panels() const {
  std::vector<Shown> out;
  for (Vosk::UIExecutor* e :
       std::initializer_list<Vosk::UIExecutor*>{Get<SignDayPanelExecutor>(), Get<OfflineVisitorUIExecutor>(),
                                                Get<OfflineRewardUIExecutor>(), Get<FirstGiftExecutor>(),
                                                Get<ProgressGiftExecutor>(), Get<SkinMergeGiftExecutor>(),
                                                Get<UnLockNewSystemPanelExecutor>(), Get<MissionUIExecutor>(),
                                                Get<MergeAutoExecutor>(), Get<OpenGridEntryUIExecutor>(),
                                                Get<PuzzleMatchEntryUIExecutor>(), Get<MergeEntryUIExecutor>(),
                                                Get<LeaderboardEntryUIExecutor>(), Get<JigsawPuzzleEntryUIExecutor>(),
                                                Get<OpenGridEndUIExecutor>(), Get<MergeEndUIExecutor>()})
    if (auto* p = dynamic_cast<testsupport::RecordedShows*>(e)) out.push_back({e, p->ShowCount()});
    else if (auto* v = dynamic_cast<CountedOfflineVisitor*>(e)) out.push_back({v, v->shows});
    else if (auto* r = dynamic_cast<CountedOfflineReward*>(e)) out.push_back({r, r->shows});
    else if (auto* m = dynamic_cast<CountedMergeAuto*>(e)) out.push_back({m, m->shows});
    else if (auto* d = dynamic_cast<CountedSignDay*>(e)) out.push_back({d, d->shows});
    else if (auto* mi = dynamic_cast<CountedMission*>(e)) out.push_back({mi, mi->shows});
  return out;
}

Names AutoPopLayerMangerTest::RunQueue(int maxFrames) {
  Names shown;
  auto collect = [&] {
    auto panels = Panels();
    // Fills with zeros on the first call; later calls keep the totals already reported.
    counts.resize(panels.size(), 0);
    for (size_t i = 0; i < panels.size(); ++i) {
      // With 3 shows and a stored count of 1, the name is added twice and the count ends at 3.
      while (panels[i].shows > counts[i]) {
        ++counts[i];
        shown.push_back(panels[i].executor->PanelName());
      }
    }
  };
  // Picks up shows made before the first frame, which would otherwise be listed after that frame's
  // own.
  collect();
  // An idle queue runs no frame. The default limit of 40 frames covers 0.8 seconds of game time,
  // and reaching it returns the names so far without an error.
  for (int i = 0; i < maxFrames && queue().IsPopingPanel(); ++i) {
    engine::Engine::Step(0.02f);
    collect();
  }
  return shown;
}

void AutoPopLayerMangerTest::AddLevelRow(int32_t level, bool starPack, bool firstPack) {
  MaroviaLvInfo row;
  row.Level = level;
  row.LimitedtimeUnlock = starPack;
  row.RechargeUnlock = firstPack;
  // The key and row.Level must agree, so both come from `level`.
  assets->General()._maroviaLvInfoDic.Add(level, std::make_shared<const MaroviaLvInfo>(row));
}

}  // namespace autopoptest
}  // namespace Marovia
