/*
 * Checks how the shared game manager handles the pause, the game speed, the background music, the
 * building mode and the places for visitors. The fixture fills a save model and asset tables by
 * hand, puts them in a scope with the sailing and soliciting managers, and gives that scope to the
 * manager, so a test writes records and then calls it. Pause and speed are read back from the
 * manager, from the timer scheme and from tweens carrying its animation key, which must agree. The
 * manager is a singleton, so the pause cases start by clearing what the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/audio/AudioManager.h"
#include "common/records/ConfigRows.h"
#include "common/timers/LTimerScheme.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/GeneralTables.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {
namespace {

// Supplies only the four save records these tests need and no level or skin rows, which each test
// adds itself.
class MaroviaManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    save = std::make_shared<MaroviaSaveModel>();
    save->PropertySaveData = std::make_shared<PropertySaveData>();
    save->SailingSaveData = std::make_shared<SailingSaveData>();
    save->SolicitingSaveData = std::make_shared<SolicitingSaveData>();
    save->MaroviaSkinSaveData = std::make_shared<MaroviaSkinSaveData>();
    assets = std::make_shared<AssetsManager>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      s.Register(assets).As<Vosk::ISystem>();
      s.Register(std::make_shared<SailingManager>()).As<Vosk::IExecutor>();
      s.Register(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
    });
    assets->GlobalSettings = std::make_shared<GlobalSettings>();
    // Comes last, when the scope is built and the settings are in place, and points the singleton
    // at this test's services.
    MaroviaManager::I().InitServices(scope.get());
  }
  void TearDown() override {
    // The scope is disposed while the engine world still exists, so its services can shut down
    // before the base class takes the world away.
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }

  // A scene tween that follows the game clock.
  static engine::TweenerPtr GameTween() {
    // Held by both closures, so the value lives as long as the tween and not just until this
    // function returns.
    auto value = std::make_shared<float>(0.0f);
    // The id is how the manager finds the tween. At 100 seconds it cannot finish during a test, so
    // a tween that is not playing has been paused.
    return engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 100.0f)
        ->SetId(engine::TweenId(MaroviaManager::AnimKey));
  }
  void AddLevel(int32_t level, int32_t peopleUnlock) {
    MaroviaLvInfo row;
    row.Level = level;
    row.PeopleUnlock = peopleUnlock;
    assets->General()._maroviaLvInfoDic.Add(level, std::make_shared<const MaroviaLvInfo>(row));
  }

  std::shared_ptr<vosktest::RootScope> scope;
  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<AssetsManager> assets;
};

TEST_F(MaroviaManagerTest, ThePauseHasOneOwnerAndEveryChangeReachesTheGameClock) {
  using Op = std::function<void(MaroviaManager&)>;
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::string owner;
    bool paused;
  };
  // The id is captured by value because the operation runs later, from the table, when the
  // parameter is gone.
  auto pause = [](std::string id) { return Op([id](MaroviaManager& m) { m.Pause(id); }); };
  auto resume = [](std::string id) { return Op([id](MaroviaManager& m) { m.Resume(id); }); };
  auto forcePause = [](std::string id) { return Op([id](MaroviaManager& m) { m.ForcePause(id); }); };
  const Op forceResume = [](MaroviaManager& m) { m.ForceResume(); };
  const Case cases[] = {
      {"a pause takes the free pause", {pause("A")}, "A", true},
      {"another owner is ignored", {pause("A"), pause("B")}, "A", true},
      {"another owner cannot resume", {pause("A"), resume("B")}, "A", true},
      {"the owner resumes", {pause("A"), pause("B"), resume("B"), resume("A")}, "", false},
      {"the same owner pauses again", {pause("A"), pause("A")}, "A", true},
      {"a forced pause takes over", {pause("A"), forcePause("B")}, "B", true},
      {"a forced resume frees any owner", {pause("A"), forceResume}, "", false},
      {"a resume with nobody owning resumes", {resume("X")}, "", false},
      {"an empty owner pauses and any resume ends it", {pause(""), resume("Z")}, "", false},
      {"an empty owner leaves the pause free", {pause(""), pause("B")}, "B", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MaroviaManager& m = MaroviaManager::I();
    // Every row starts with the pause free, whatever owner the row before it ended with.
    m.ForceResume();
    // Made after the resume and before the operations, so it starts out playing and each change of
    // the pause has to reach it.
    auto tween = GameTween();
    for (const auto& op : c.ops) op(m);
    // In the fourth row A takes the pause, B's pause and resume are both ignored, and A's resume
    // frees it. An empty id sets the mark but reads as no owner, so in the last two rows Z can end
    // that pause and B can take it over.
    EXPECT_EQ(m.PauseOwner(), c.owner);
    EXPECT_EQ(m.PauseMark, c.paused);
    EXPECT_EQ(LTimerScheme::B().Pause, c.paused);
    EXPECT_EQ(tween->IsPlaying(), !c.paused);
    // Ends the row's tween, so that later rows act on their own tween alone.
    tween->Kill();
  }
}

TEST_F(MaroviaManagerTest, SpeedUpReachesTimersAndTweensAndClosingSetsExactlyOne) {
  assets->GlobalSettings->GameSpeedUp = 2.5f;
  MaroviaManager& m = MaroviaManager::I();
  // Already running when the speed goes up, so it must be scaled to 2.5, while the tween made
  // afterwards starts at 1.
  auto before = GameTween();
  m.OpenSpeedUp();
  auto during = GameTween();  // a tween started at normal scale is not touched until the next change
  EXPECT_EQ(m.GameSpeed, 2.5f);
  EXPECT_EQ(LTimerScheme::B().Speed, 2.5f);
  EXPECT_EQ(before->timeScale(), 2.5f);
  m.CloseSpeedUp();
  EXPECT_EQ(m.GameSpeed, 1.0f);
  EXPECT_EQ(LTimerScheme::B().Speed, 1.0f);
  EXPECT_EQ(before->timeScale(), 1.0f);
  // Closing sets the scale to 1 and does not divide by the speed-up: dividing would leave this
  // tween, still at 1, with 1 / 2.5 = 0.4.
  EXPECT_EQ(during->timeScale(), 1.0f);
}

TEST_F(MaroviaManagerTest, TheMusicFollowsThePortOrTheSkin) {
  // Owns the clips, while the audio manager is given plain pointers. Declared first, it outlives
  // the audio scope disposed at the end of the test.
  std::vector<std::unique_ptr<engine::AudioClip>> clips;
  std::vector<engine::AudioClip*> raw;
  for (const char* name : {"Se_Port_MiddleEast", "Se_Port_Asia", "Se_Port_Europe", "Se_bgm", "Se_Aurora"}) {
    clips.push_back(engine::AudioClip::Create(name, 60.0f));
    raw.push_back(clips.back().get());
  }
  // A child scope with the audio manager for this test alone, disposed before the fixture takes
  // down its parent.
  auto audio = vosktest::Build<vosktest::MidScope>(scope.get(), "Audio", [](vosktest::MidScope& s) {
    s.Register(std::make_shared<AudioManager>()).As<Vosk::IExecutor>();
  });
  AudioManager::LoadClips(raw);
  MaroviaSkinConfig aurora;
  aurora.Id = mc::MaroviaSkinType::Xmas;
  aurora.BGM = "Se_Aurora";
  assets->Collections()._maroviaSkinConfigDic.Add(aurora.Id, std::make_shared<const MaroviaSkinConfig>(aurora));
  // A row that names no music of its own, as opposed to Frog, which has no row. Both must end with
  // Se_bgm.
  MaroviaSkinConfig plain;
  plain.Id = mc::MaroviaSkinType::Original;
  assets->Collections()._maroviaSkinConfigDic.Add(plain.Id, std::make_shared<const MaroviaSkinConfig>(plain));

  struct Case {
    bool atWharf;
    bool sailMark;
    PortType port;
    mc::MaroviaSkinType skin;
    const char* music;
  };
  const Case cases[] = {
      {true, false, PortType::Egypt, mc::MaroviaSkinType::Xmas, "Se_Port_MiddleEast"},
      {true, false, PortType::HongKong, mc::MaroviaSkinType::Original, "Se_Port_Asia"},
      {true, false, PortType::Venice, mc::MaroviaSkinType::Original, "Se_Port_Europe"},
      {true, true, PortType::Egypt, mc::MaroviaSkinType::Xmas, "Se_Aurora"},  // departure prepared: at sea
      {false, false, PortType::Egypt, mc::MaroviaSkinType::Original, "Se_bgm"},
      {false, false, PortType::Egypt, mc::MaroviaSkinType::Frog, "Se_bgm"},  // no skin row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.music);
    // Each row writes all four fields, so none depends on the one before. At the wharf with no
    // departure prepared, the port decides and the skin is ignored: Egypt gives the Middle East
    // music even with Xmas worn. Otherwise the skin's row decides.
    save->SailingSaveData->IsAtWharf = c.atWharf;
    save->SailingSaveData->SailMark = c.sailMark;
    save->SailingSaveData->StartPort = c.port;
    save->MaroviaSkinSaveData->CurSkin = c.skin;
    MaroviaManager::I().HandleBGM();
    EXPECT_EQ(AudioManager::CurBgm(), c.music);
  }
  audio->Dispose();
}

TEST_F(MaroviaManagerTest, BuildingModeListenersHearEveryChangeUntilRemoved) {
  MaroviaManager& m = MaroviaManager::I();
  std::vector<std::string> heard;
  // Its address identifies the listener together with a name, so one owner can hold several
  // listeners and remove them one by one.
  int owner = 0;
  m.ListenDIYModeChanged({&owner, "a"}, [&](DIYMode mode) { heard.push_back("a:" + sys::EnumToString(mode)); });
  m.ListenDIYModeChanged({&owner, "b"}, [&](DIYMode mode) { heard.push_back("b:" + sys::EnumToString(mode)); });
  m.SetCurDiyMode(DIYMode::Build);
  // Only the listener with both the same owner and the same name goes. The second change therefore
  // reaches b alone, and the first reached a and then b.
  m.RemoveDIYModeChanged({&owner, "a"});
  m.SetCurDiyMode(DIYMode::DIYSelect);
  EXPECT_EQ(m.CurDiyMode(), DIYMode::DIYSelect);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:Build", "b:Build", "b:DIYSelect"}));
}

TEST_F(MaroviaManagerTest, LevelPlacesCountPositiveRowsAndStayingVisitorsTakePlacesFirst) {
  AddLevel(1, 3);
  AddLevel(2, -4);  // adds nothing and takes nothing away
  AddLevel(3, 2);
  AddLevel(4, 9);   // not reached
  save->PropertySaveData->Lv = 3;
  // Only the two visitors under key -1 take places here. The one under 7 must not be counted.
  save->SolicitingSaveData->StayVisitorDic.Add(-1, std::vector<int32_t>{11, 12});
  save->SolicitingSaveData->StayVisitorDic.Add(7, std::vector<int32_t>{13});  // another building's
  MaroviaManager& m = MaroviaManager::I();

  // Levels 1 to 3 are reached: 3 from the first, nothing from the second as -4 is skipped, and 2
  // from the third, 5 in all. Adding the negative row would give 1, and counting level 4 would
  // give 14.
  EXPECT_EQ(m.GetTotalCapacity(), 5);
  // The total is also kept in CurCapacity, which the call has updated.
  EXPECT_EQ(m.CurCapacity, 5);
  // With true, the places of staying visitors are taken off: 5 - 2 = 3 remain, each with -1 as
  // both type and id. With false, all 5 are listed.
  const auto& free = m.GetSolicitingRoomInfos(true);
  ASSERT_EQ(free.size(), 3u);
  for (const auto& slot : free) {
    EXPECT_EQ(static_cast<int32_t>(slot.BType), -1);
    EXPECT_EQ(slot.BId, -1);
  }
  EXPECT_EQ(m.GetSolicitingRoomInfos(false).size(), 5u);
}

}  // namespace
}  // namespace Marovia
