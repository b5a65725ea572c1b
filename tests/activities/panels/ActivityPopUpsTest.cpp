// The entry and end pop-ups of the activities, over a stand-in game module that answers the
// module messages and records the commands.
#include <gtest/gtest.h>

#include <memory>

#include "activities/panels/ActivityEndPanels.h"
#include "activities/panels/ActivityEntryPanels.h"
#include "common/module/CommonModuleManagerTestParts.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/i18n/I18n.h"
#include "data/records/ActivitySaveRecords.h"
#include "ui/hud/common/HudText.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BundledTemplate.h"

namespace Marovia::cmmtest {
namespace {

using AId = mc::ActivityId;
using St = mc::ActivityDetailStatus;
using Goods = mc::GoodsType;
using EndState = BaseActivityEndPanel::ActivityEndState;

class ActivityPopUpsTest : public CommonModuleManagerTest {
 protected:
  void SetUp() override {
    CommonModuleManagerTest::SetUp();
    Boot();
  }
  template <class P>
  P* Make(const std::string& name) {
    templates.push_back(testsupport::BundledTemplate("MaroviaActivity/UIPanelsAwait/" + name + ".prefab"));
    EXPECT_TRUE(templates.back()) << name;
    if (!templates.back()) return nullptr;
    P* panel = templates.back()->Instantiate()->GetComponent<P>();
    EXPECT_TRUE(panel) << name;
    if (!panel) return nullptr;
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    return panel;
  }
  // Stops once the summed steps reach the given time, so it can run up to one 0.05 s step over but
  // not under.
  static void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) engine::Engine::Step(0.05f);
  }
  // Drops queries and keeps the order of sending, so a comparison also fixes the sequence of the
  // commands.
  std::vector<int32_t> Commands() const {
    std::vector<int32_t> ids;
    for (const auto& r : module->received)
      if (!r.query) ids.push_back(r.id);
    return ids;
  }
  // Sets what the end pop-up will find: the list of owed rewards, whether props are left, and
  // their number, 5 or 0. An empty list still gives a summary record, not a null one. Call it
  // before Show, since the panel's state is fixed there.
  void Owe(std::vector<std::shared_ptr<RewardInfo>> rewards, bool propsLeft) {
    summary = std::make_shared<GetRewardInfo>();
    summary->RewardInfos = std::move(rewards);
    module->answers[C::MSG_Core_Get_ActivityUnclaimedRewardInfo] = summary;
    module->answers[C::MSG_Core_Get_HadPropUnused] = propsLeft;
    module->answers[C::MSG_Core_Get_RemainingPropsNum] = int32_t{propsLeft ? 5 : 0};
  }
  // Takes the whole chain of parents into account, so a button inside a hidden container counts as
  // hidden. Null counts as hidden too.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

  std::vector<std::unique_ptr<engine::Template>> templates;
  std::shared_ptr<GetRewardInfo> summary;
};

struct EndStateCase {
  const char* name;
  bool rewards;
  bool props;
  EndState state;
  bool claim, enter, ok;
};

// With both props and rewards present the state is UnuseProp and the claim button stays hidden, so
// a change to the order of these checks would break the third row.
TEST_F(ActivityPopUpsTest, TheEndPopUpsStateIsFixedWhenShownAndPropsWinOverRewards) {
  const EndStateCase cases[] = {
      {"rewards owed", true, false, EndState::ToBeClaimed, true, false, false},
      {"props left", false, true, EndState::UnuseProp, false, true, false},
      {"props and rewards: the props first", true, true, EndState::UnuseProp, false, true, false},
      {"nothing left", false, false, EndState::Close, false, false, true},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<RewardInfo>> rewards;
    if (c.rewards) rewards.push_back(std::make_shared<RewardInfo>(Goods::diamond, 10));
    Owe(rewards, c.props);
    auto* panel = Make<OpenGridEndPanel>("OpenGridEndPanel");
    ASSERT_TRUE(panel);
    panel->Show({std::make_shared<ActivityDetailSaveData>(1, AId::GridBasedGame, St::Finish, 60, 0)});
    EXPECT_EQ(panel->EndState(), c.state) << c.name;
    EXPECT_EQ(Shown(panel->claimBtn.Get()), c.claim) << c.name;
    EXPECT_EQ(Shown(panel->enterBtn.Get()), c.enter) << c.name;
    EXPECT_EQ(Shown(panel->okBtn.Get()), c.ok) << c.name;
    if (c.props) {
      EXPECT_EQ(panel->propNumText->text(), "x5") << c.name;
    }
    engine::DestroyImmediate(panel->gameObject());
  }
}

TEST_F(ActivityPopUpsTest, AClaimGrantsByTheActivitysReasonOnceAndQueuesTheRewardAndNewRolePopUpsFirst) {
  // Two distinct executors, held here so the weak pointers in the queued pop-ups can still be
  // locked and compared.
  auto rewardPop = std::make_shared<StubExecutor>();
  auto rolePop = std::make_shared<StubExecutor>();
  module->answers[C::MSG_Core_Get_GetRewardUIExecutor] = std::shared_ptr<Vosk::UIExecutor>(rewardPop);
  module->answers[C::MSG_Core_Get_NewRolePanelExecutor] = std::shared_ptr<Vosk::UIExecutor>(rolePop);
  module->answers[C::MSG_Core_Replenish_SpecialVisitorData] = std::make_shared<NewRoleInfoList>();
  // The visitor sits between the two currencies, so the claim has to go on past an entry that
  // sends no add command.
  Owe({std::make_shared<RewardInfo>(Goods::coin, 50),
       std::make_shared<RewardInfo>(Goods::Visitor, 1, mc::RoleType::Explorer, mc::RewardShredType::None),
       std::make_shared<RewardInfo>(Goods::diamond, 10)},
      false);
  auto* panel = Make<LeaderboardEndPanel>("LeaderboardEndPanel");
  ASSERT_TRUE(panel);
  panel->Show({std::make_shared<ActivityDetailSaveData>(2, AId::Leaderboard, St::Finish, 60, 0)});
  EXPECT_EQ(panel->toBeClaimedContent->childCount(), 3) << "one item per reward";
  module->received.clear();
  panel->OnClaimBtnClick();
  panel->OnClaimBtnClick();  // a second tap while it closes
  // Each command appears once in spite of two taps. The grants come first, then the claimed mark,
  // and the pop-ups are inserted before the list is started.
  EXPECT_EQ(Commands(), (std::vector<int32_t>{C::MSG_Core_AddCoin, C::MSG_Core_AddDiamond, C::MSG_Core_ActivityRewardClaimed,
                                              C::MSG_Core_InsertPopDatasAtFirst, C::MSG_Core_StartPopList}));
  // received holds queries as well, so taking the front relies on the coin being the first message
  // of any kind that the claim sends.
  const auto& coin = module->received.front();
  EXPECT_EQ(sys::ArgAt<int32_t>(coin.args, 0), 50);
  EXPECT_EQ(sys::ArgAt<mc::AddPropertyType>(coin.args, 1), mc::AddPropertyType::activity_rank);
  for (const auto& r : module->received)
    if (r.id == C::MSG_Core_InsertPopDatasAtFirst) {
      const auto pops = sys::ArgAt<PanelPopDataListPtr>(r.args, 0);
      // Reward pop-up first, new role second. Three rewards were owed, but the first pop-up lists
      // 3 - 1 = 2, as the visitor moves to the other.
      ASSERT_EQ(pops->size(), 2u);
      EXPECT_EQ((*pops)[0].Executor.lock(), rewardPop);
      EXPECT_EQ((*pops)[1].Executor.lock(), rolePop);
      const auto shown = sys::ArgAt<std::shared_ptr<GetRewardInfo>>((*pops)[0].Args, 0);
      EXPECT_EQ(shown->RewardInfos.size(), 2u) << "the visitor has its own pop-up";
    }
  // Closing it in any way ends the activity without a next preview.
  module->received.clear();
  panel->OnHide();
  ASSERT_EQ(Commands(), std::vector<int32_t>{C::MSG_Core_End_Activity});
  EXPECT_FALSE(sys::ArgAt<bool>(module->received.back().args, 1));
}

// Two separate guards are tested, so each refused tap is set up to meet just one of them: the
// first falls after the animation but in a level preview, the second in an open activity but
// during the animation.
TEST_F(ActivityPopUpsTest, AnEntryPopUpIgnoresTapsDuringItsScaleInAndBeforeItsActivityOpens) {
  ActivityCarouselConfig group;
  group.OpenLevel = 6;
  auto entry = std::make_shared<ActivityDetailSaveData>(1, AId::GridBasedGame, St::LvPreview, 60, 30);
  module->answers[C::MSG_Core_Read_ActivityCarouselRole] = sys::Box(mc::RoleType::None);
  module->answers[C::MSG_Core_Convert_Activity_RemainingTimeStr] = std::string("60m00s");
  auto* panel = Make<OpenGridEntryPanel>("OpenGridEntryPanel");
  ASSERT_TRUE(panel);
  panel->Show({entry, static_cast<const ActivityCarouselConfig*>(&group)});
  EXPECT_TRUE(Shown(panel->previewTimeText.Get()));
  EXPECT_FALSE(Shown(panel->timeText.Get()));
  EXPECT_NE(panel->previewTimeText->text().find('6'), std::string::npos) << panel->previewTimeText->text();
  Run(1.0f);
  module->received.clear();
  panel->OnEnterBtnClick();
  EXPECT_TRUE(Commands().empty()) << "a level preview cannot be entered";
  // entry is shared with the panel, so these changes reach it; showing the panel again starts the
  // scale-in anew.
  entry->Status = St::Open;
  entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  panel->Show({entry, static_cast<const ActivityCarouselConfig*>(&group)});
  panel->OnEnterBtnClick();
  EXPECT_TRUE(Commands().empty()) << "still scaling in";
  Run(1.0f);
  EXPECT_TRUE(Shown(panel->timeText.Get()));
  EXPECT_EQ(panel->timeText->text(), "60m00s");
  // Now neither guard holds: the record is marked as opened, and the save command goes out before
  // the one that enters.
  panel->OnEnterBtnClick();
  EXPECT_TRUE(entry->HadOpenPage);
  EXPECT_EQ(Commands(), (std::vector<int32_t>{C::MSG_Core_Save_ActivityCarouselData, C::MSG_Core_Enter_Activity}));
}

// What the entry pop-up shows for each status of the activity, and for the race by its own status.
struct EntryRowCase {
  const char* name;
  AId id;
  St status;
  mc::LeaderboardStatus race;
  // round is -1 before the first round. lastRanking counts from 0, so 0 is first place and 3 is
  // the first place outside the top three.
  int32_t round, lastRanking;
  bool preview, reward, open;
  const char* button;
  const char* detail;
  // Whether a tap is let through, which isn't the same as open: a finished grid can be entered,
  // while a running race can't be.
  bool enters;
};

// The caller asks for the base panel type, so one loop can build any of these. Ids outside the
// four cases get the merge template.
const char* EntryTemplateOf(AId id) {
  switch (id) {
    case AId::GridBasedGame: return "OpenGridEntryPanel";
    case AId::PuzzleMatch: return "PuzzleMatchEntryPanel";
    case AId::Leaderboard: return "LeaderboardEntryPanel";
    case AId::JigsawPuzzle: return "JigsawPuzzleEntryPanel";
    default: return "MergeEntryPanel";
  }
}

// Race rows keep the activity itself at Open, so what changes between them comes from the race's
// status, round and last place.
TEST_F(ActivityPopUpsTest, TheEntryPopUpFollowsItsStatusTableAndTheRacesOwnStatus) {
  using R = mc::LeaderboardStatus;
  // Fixed to English, since the time and level texts below are compared literally.
  StagioSDK::I18n::Instance().SetCurrentLanguageExtend(StagioSDK::SystemLanguageExtend::English());
  // Round decides whether the last place counts: at -1 a lastRanking of 0 gives introduction 1,
  // while at round 2 the same 0 gives introduction 2. Places 1, 2 and 3 then give 5, 6 and 4. This
  // holds for WaitToOpen; with the race running the text is introduction 1 again.
  const EntryRowCase cases[] = {
      {"grid level preview", AId::GridBasedGame, St::LvPreview, R::WaitToOpen, -1, 0, true, false, false,
       "Activity_title_notenabled", "OpenBox_des_activityIntroduction2", false},
      {"grid preview", AId::GridBasedGame, St::Preview, R::WaitToOpen, -1, 0, true, false, false, "Activity_button_soon",
       "OpenBox_des_activityIntroduction2", false},
      {"grid open", AId::GridBasedGame, St::Open, R::WaitToOpen, -1, 0, false, true, true, "Activity_button_start",
       "OpenBox_des_activityIntroduction1", true},
      {"grid finished", AId::GridBasedGame, St::Finish, R::WaitToOpen, -1, 0, false, true, false, "Activity_des_finished",
       "OpenBox_des_activityIntroduction1", true},
      {"bottles open", AId::PuzzleMatch, St::Open, R::WaitToOpen, -1, 0, false, true, true, "Activity_button_start",
       "PuzzleMatch_activityIntroduction1", true},
      {"jigsaw preview", AId::JigsawPuzzle, St::Preview, R::WaitToOpen, -1, 0, true, false, false, "Activity_button_soon",
       "JigsawPuzzle_des_activityIntroduction2", false},
      {"race before its first round", AId::Leaderboard, St::Open, R::WaitToOpen, -1, 0, false, true, true,
       "Activity_button_start", "Rankdes_activityIntroduction1", true},
      {"race after a first place", AId::Leaderboard, St::Open, R::WaitToOpen, 2, 0, false, true, true,
       "Activity_button_start", "Rankdes_activityIntroduction2", true},
      {"race after a second place", AId::Leaderboard, St::Open, R::WaitToOpen, 2, 1, false, true, true,
       "Activity_button_start", "Rankdes_activityIntroduction5", true},
      {"race after a third place", AId::Leaderboard, St::Open, R::WaitToOpen, 2, 2, false, true, true,
       "Activity_button_start", "Rankdes_activityIntroduction6", true},
      {"race after a lower place", AId::Leaderboard, St::Open, R::WaitToOpen, 2, 3, false, true, true,
       "Activity_button_start", "Rankdes_activityIntroduction4", true},
      {"race running", AId::Leaderboard, St::Open, R::Open, 2, 0, false, true, true, "Activity_button_start",
       "Rankdes_activityIntroduction1", false},
      {"race waiting to end", AId::Leaderboard, St::Open, R::WaitToEnd, 2, 0, false, true, false, "Activity_des_finished",
       "Rankdes_activityIntroduction1", false},
      {"race waiting for its preview", AId::Leaderboard, St::Open, R::WaitToPreview, 2, 0, true, false, false,
       "Activity_button_soon", "Rankdes_activityIntroduction1", false},
      {"race between rounds", AId::Leaderboard, St::Open, R::Preview, 2, 0, true, false, false, "Activity_button_soon",
       "Rankdes_activityIntroduction3", false},
  };
  ActivityCarouselConfig group;
  group.OpenLevel = 6;
  module->answers[C::MSG_Core_Read_ActivityCarouselRole] = sys::Box(mc::RoleType::None);
  module->answers[C::MSG_Core_Convert_Activity_RemainingTimeStr] = std::string("60m00s");
  const auto now = TimeSystem::GetLocalTime();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto race = std::make_shared<LeaderboardSaveData>();
    race->Status = c.race;
    race->Round = c.round;
    race->LastRoundRanking = c.lastRanking;
    // 26 h 5 min to the next round: the race's preview reads the hours without the days.
    race->EndTime = std::make_shared<Vosk::DateTimeEx>(now);
    // This is 93930 s. Of the 26 h the text keeps 26 - 24 = 2, giving 2h 5m; the extra 30 s keep
    // the minutes at 5 while the test runs.
    race->NextRoundCdTime = (26 * 60 + 5) * 60 + 30;
    module->answers[C::MSG_Core_Read_LeaderboardSaveData] = race;
    // 1 h 30 min of preview left; one hour open.
    auto entry = std::make_shared<ActivityDetailSaveData>(1, c.id, c.status, 60, 91);
    // The preview runs 91 minutes from now. Once a moment has passed, 90 whole minutes remain,
    // hence 1h 30m.
    entry->PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(now);
    if (c.status == St::Open) entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(now);
    auto* panel = Make<BaseActivityEntryPanel>(EntryTemplateOf(c.id));
    ASSERT_TRUE(panel);
    panel->Show({entry, static_cast<const ActivityCarouselConfig*>(&group)});
    EXPECT_EQ(Shown(panel->previewTimeCon.Get()), c.preview);
    EXPECT_EQ(Shown(panel->rewardText.Get()), c.reward);
    EXPECT_EQ(Shown(panel->timeCon.Get()), c.open);
    // A missing text could read as empty on both sides, so that is ruled out before the
    // comparison.
    ASSERT_FALSE(HudText::Get(c.button).empty());
    EXPECT_EQ(panel->enterBtnText->text(), HudText::Get(c.button));
    ASSERT_FALSE(HudText::Get(c.detail).empty());
    EXPECT_EQ(panel->detailText->text(), HudText::Get(c.detail));
    if (c.status == St::LvPreview) {
      EXPECT_EQ(panel->previewTimeText->text(), "Unlocks at ship level 6");
    }
    if (c.status == St::Preview) {
      EXPECT_EQ(panel->previewTimeText->text(), "Starts in 1h 30m");
    }
    // The activity is Open in this row, so the countdown comes from the race's next round and not
    // from the activity's preview.
    if (c.race == R::Preview) {
      EXPECT_EQ(panel->previewTimeText->text(), "Starts in 2h 5m");
    }
    // Past the scale-in, so the status alone decides what the tap does.
    Run(1.0f);
    module->received.clear();
    panel->OnEnterBtnClick();
    EXPECT_EQ(entry->HadOpenPage, c.enters);
    EXPECT_EQ(!Commands().empty(), c.enters);
    engine::DestroyImmediate(panel->gameObject());
  }
}

// The panel is shown once. The status and opening time then change on the record it shares, and
// its own update while the engine steps has to pick them up.
TEST_F(ActivityPopUpsTest, AnEntryPopUpLeftOpenFollowsItsActivityIntoTheOpenWithinASecond) {
  StagioSDK::I18n::Instance().SetCurrentLanguageExtend(StagioSDK::SystemLanguageExtend::English());
  ActivityCarouselConfig group;
  module->answers[C::MSG_Core_Read_ActivityCarouselRole] = sys::Box(mc::RoleType::None);
  module->answers[C::MSG_Core_Convert_Activity_RemainingTimeStr] = std::string("60m00s");
  // One minute of preview would not run out in 1.1 s, so the change comes from the record alone.
  auto entry = std::make_shared<ActivityDetailSaveData>(1, AId::PuzzleMatch, St::Preview, 60, 1);
  entry->PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  auto* panel = Make<PuzzleMatchEntryPanel>("PuzzleMatchEntryPanel");
  ASSERT_TRUE(panel);
  panel->Show({entry, static_cast<const ActivityCarouselConfig*>(&group)});
  EXPECT_EQ(panel->enterBtnText->text(), HudText::Get("Activity_button_soon"));
  // The rotation opens the shared record; the pop-up is not shown again.
  entry->Status = St::Open;
  entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  // Slightly more than a second, so a refresh that runs once a second has come round.
  Run(1.1f);
  EXPECT_EQ(panel->enterBtnText->text(), HudText::Get("Activity_button_start"));
  EXPECT_TRUE(Shown(panel->timeCon.Get()));
  EXPECT_EQ(panel->timeText->text(), "60m00s");
}

}  // namespace
}  // namespace Marovia::cmmtest
