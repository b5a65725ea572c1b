// The contest's panels on their bundled templates: the score ladder's grants, fills, gap and
// presentation, the score bar, the end reward, and the team choice's end button, roles and time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/Send.h"
#include "seasonal/christmas/ChristmasContestViews.h"
#include "seasonal/christmas/ChristmasContestWorld.h"
#include "seasonal/christmas/ChristmasEndRewardPanel.h"
#include "seasonal/christmas/ChristmasScoreRewardPanel.h"
#include "seasonal/christmas/ChristmasScoreRewardPanelMsg.h"
#include "seasonal/christmas/ChristmasSelectTeamPanel.h"
#include "support/BundledTemplate.h"
#include "support/WorldTest.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "utility/button/GlobalClickedUtils.h"

namespace contesttest {
namespace {

using Marovia::ChristmasActivityRoundData;
using G = MaroviaCommon::GoodsType;

// Opens one panel at a time from its bundled template and inspects it through object paths. A
// typical test calls Start(), shapes the player's record with InContest(), opens the panel with
// Open() and then reads texts, positions and animations or taps buttons. The popups that a panel
// would raise are observed through their show counts and last arguments.
class ContestPanelsTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    Utility::GlobalClickedUtils::SetDelay(0);
    // The templates name the bundled skeleton data.
    engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
  }
  void TearDown() override {
    // The panel goes before the base fixture is torn down, because it holds a raw pointer to the
    // fixture's scope.
    if (root) engine::DestroyImmediate(root);
    root = nullptr;
    ContestTest::TearDown();
  }
  // Replaces whatever panel is open, so pointers into the earlier one are dead after the call. The
  // old instance is destroyed before tpl is overwritten, which keeps a template alive as long as
  // its instance. The scope is assigned before Show(), and Show() receives the same kind of
  // argument pack the tests read back from the popups.
  template <class P>
  P* Open(const std::string& name, const sys::Args& args) {
    if (root) engine::DestroyImmediate(root);
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Christmas/" + name + ".prefab");
    EXPECT_TRUE(tpl) << name;
    if (!tpl) return nullptr;
    root = tpl->Instantiate();
    P* panel = root->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    return panel;
  }
  std::shared_ptr<ChristmasActivityRoundData> Round(int round, int score1 = 0, int score2 = 0) {
    auto r = std::make_shared<ChristmasActivityRoundData>();
    r->round = round;
    r->score1 = score1;
    r->score2 = score2;
    // The head counts differ on purpose from each other, so a text bound to the wrong team is
    // noticed: team B must show 30.
    r->count1 = 12;
    r->count2 = 30;
    return r;
  }
  // Writes straight into the saved record, so it belongs after Start() and before Open().
  void InContest(int team, int round, int uploaded) {
    Record().TeamId = team;
    Record().Round = round;
    Record().UploadSuccessFulPoints = uploaded;
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // Invokes the click handlers directly, with no pointer input or hit test involved. ASSERT needs
  // a void function, and a failure leaves only this helper, not the calling test.
  static void TapAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root->transform()->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(b, nullptr) << path;
    b->onClick().Invoke();
  }
  // The lines of the last reward presentation, as (type, amount).
  std::vector<std::pair<G, int32_t>> Presented() const {
    std::vector<std::pair<G, int32_t>> out;
    // No presentation yields an empty list, so a case that expects no grant compares equal to {}.
    if (rewardPopup->ShowCount() == 0) return out;
    auto info = sys::ArgAt<std::shared_ptr<Marovia::GetRewardInfo>>(rewardPopup->LastArgs(), 0);
    EXPECT_EQ(info->Type, MaroviaCommon::GetRewardPanelType::ChristmasScoreRewardPanel);
    for (const auto& line : info->RewardInfos) out.emplace_back(line->Type, line->Value());
    return out;
  }

  // The lookup depends on T: a RectTransform is the found transform itself, a GameObject is its
  // owner, and other types are components on it. The branches are if constexpr because only the
  // one whose return type matches T* may be compiled. A missing root or path gives null.
  template <class T>
  T* At(const std::string& path) const {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, engine::RectTransform>) return dynamic_cast<engine::RectTransform*>(t);
    else if constexpr (std::is_same_v<T, engine::GameObject>) return t->gameObject();
    else return t->gameObject()->GetComponent<T>();
  }
  engine::Vector2 PosAt(const std::string& path) const {
    auto* rt = At<engine::RectTransform>(path);
    // A position far outside any layout, so a wrong path fails the comparison instead of passing
    // as the origin.
    return rt ? rt->anchoredPosition() : engine::Vector2{-9999.0f, -9999.0f};
  }
  float ScaleAt(const std::string& path) const {
    auto* rt = At<engine::RectTransform>(path);
    // Growing elements start at scale 0, so a missing one has to report something else.
    return rt ? rt->localScale().x : -1.0f;
  }
  // The animation a skeleton plays on track 0, and the data it plays it from.
  std::string Playing(const std::string& path) const {
    auto* sk = At<engine::skeleton::SkeletonGraphic>(path);
    return sk ? sk->AnimationName() : "<none>";
  }
  // Advances the engine in fixed steps of 0.01 seconds. The small margin absorbs float error in
  // the running sum, so Wait(0.12f) takes twelve steps rather than a thirteenth, which matters for
  // checks close to a start time.
  static void Wait(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
  }

  std::unique_ptr<engine::Template> tpl;
  // Null while no panel is open. A test that destroys the panel itself must clear this, or
  // TearDown() would destroy it a second time.
  engine::GameObject* root = nullptr;
};

// Each case runs a full contest from Start() to Shutdown(), so no record or balance is shared
// between cases. An item's bar covers the stretch to the next row: item 0 is the join row, and
// with 40 points its bar stands at 40 / 100 = 0.4, leaving a gap of 60. At 300 points, two rows
// not yet granted are merged into a single line of 30 diamonds.
TEST_F(ContestPanelsTest, TheLadderGrantsReachedRowsOnceAndShowsTheGapToTheNext) {
  struct Case {
    const char* name;
    int uploaded;
    std::vector<int32_t> granted;  // before the opening
    std::vector<std::pair<G, int32_t>> presented;
    int32_t diamonds;             // gained
    float fill0, fill1;           // the bars of items 0 and 1
    // A gap of 0 skips the check of the gap text.
    int32_t gap;
    bool trophyWaits;
  } const cases[] = {
      {"first opening after joining: the join row", 0, {}, {{G::diamond, 5}}, 5, 0.0f, 0.0f, 100, true},
      {"40 of 100: a bar at 0.4 and 60 to go", 40, {0}, {}, 0, 0.4f, 0.0f, 60, false},
      {"two rows passed at once: one line per goods type", 300, {0}, {{G::diamond, 30}}, 30, 1.0f, 1.0f, 0, false},
      {"opened again: nothing granted twice", 300, {0, 1, 2}, {}, 0, 1.0f, 1.0f, 0, false},
  };
  for (const Case& c : cases) {
    Start();
    InContest(1, 3, c.uploaded);
    Record().RewardIds = c.granted;
    // Grants are made while the panel opens, so the balance is taken before Open() and compared
    // afterwards.
    const int32_t before = Model().GetDiamond();
    auto* panel = Open<Marovia::ChristmasScoreRewardPanel>("ChristmasScoreRewardPanel", sys::MakeArgs(Round(3)));
    ASSERT_TRUE(panel) << c.name;
    EXPECT_EQ(Model().GetDiamond() - before, c.diamonds) << c.name;
    EXPECT_EQ(Presented(), c.presented) << c.name;
    // Stops the test here on a wrong count, because the lines below index into the items.
    ASSERT_EQ(panel->Items().size(), 4u) << c.name;
    EXPECT_FLOAT_EQ(panel->Items()[0]->ShownFill(), c.fill0) << c.name;
    EXPECT_FLOAT_EQ(panel->Items()[1]->ShownFill(), c.fill1) << c.name;
    EXPECT_FLOAT_EQ(panel->Items()[2]->ShownFill(), 0.0f) << c.name;
    const std::string gapText =
        c.gap > 0 ? Marovia::HudText::Format("Christmas_des_stilllacking", sys::MakeArgs(" " + std::to_string(c.gap))) : "";
    if (c.gap > 0) {
      EXPECT_EQ(TextAt(root, "main/rewardScoreDes"), gapText) << c.name;
    }
    EXPECT_EQ(panel->TrophyWaits(), c.trophyWaits) << c.name;
    EXPECT_EQ(TextAt(root, "main/scoreText"), std::to_string(c.uploaded) + "/1000") << c.name;
    // Forgets this case's presentation, so Presented() in the next case can't report it again.
    rewardPopup->ClearShows();
    // The panel must be gone before Shutdown(), and the pointer is cleared so that the next Open()
    // doesn't destroy it again.
    engine::DestroyImmediate(root);
    root = nullptr;
    Shutdown();
  }
}

// The red width is its share of 1140, held between 267 and 1140 - 267 = 873. A score of 1 : 99
// would give 11.4 and is raised to 267, while 300 : 100 gives 855 untouched. With no points on
// either side there is no share to compute, and the bar is split in half at 570.
TEST_F(ContestPanelsTest, TheScoreBarKeepsEachSideAtLeast267Of1140) {
  struct Case {
    int score1, score2;
    float red;
  } const cases[] = {{0, 0, 570.0f}, {1, 99, 267.0f}, {99, 1, 873.0f}, {300, 100, 855.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Marovia::ScoreProgressCon::RedWidth(c.score1, c.score2), c.red) << c.score1 << " : " << c.score2;
}

TEST_F(ContestPanelsTest, AFailedUploadToastsAndKeepsEverything) {
  Start();
  InContest(2, 3, 0);
  Record().RewardIds = {0};
  // These 25 points are earned but not yet sent; the test follows them through a failed and then a
  // successful upload.
  Record().WaitingForUploadPoints = 25;
  auto* panel = Open<Marovia::ChristmasScoreRewardPanel>("ChristmasScoreRewardPanel", sys::MakeArgs(Round(3)));
  ASSERT_TRUE(panel);
  Answer("POST", "/v2/activity/christmas", {{500, ""}});
  TapAt(root, "main/addScoreBtn");
  // The answer arrives while frames run, so the checks wait for the toast instead of following the
  // tap directly.
  ASSERT_TRUE(RunUntil([this] { return toast->ShowCount() > 0; }));
  EXPECT_EQ(Record().WaitingForUploadPoints, 25);
  EXPECT_EQ(TextAt(root, "main/playerCon/payerScore"), "25");
  // The roll must not have started, since no points moved.
  EXPECT_FALSE(panel->PlayAnima());

  // A success rolls the points and fills the ladder once the flying items land.
  Answer("POST", "/v2/activity/christmas", {{200, Body(1, 1, 0, 125, 3)}});
  TapAt(root, "main/addScoreBtn");
  ASSERT_TRUE(RunUntil([this] { return flyingIcons->ShowCount() > 0 || Record().UploadSuccessFulPoints == 25; }));
  EXPECT_EQ(Record().UploadSuccessFulPoints, 25);
  // Sends the message that starts the roll by hand, so the test doesn't depend on the flying items
  // reaching their target.
  Vosk::Send(panel, Marovia::ChristmasScoreRewardPanelMsg::PlayAnima);
  // PlayAnima() turns false again when the roll has finished, and the final texts can be read from
  // then on.
  RunUntil([panel] { return !panel->PlayAnima(); });
  EXPECT_EQ(TextAt(root, "main/playerCon/playerAddScore"), "25");
  EXPECT_EQ(TextAt(root, "main/playerCon/payerScore"), "0");
  // 25 of the 100 points to the next row.
  EXPECT_FLOAT_EQ(panel->Items()[0]->ShownFill(), 0.25f);
}

// The lost side's reward depends on its goods type: type 2 adds oil, type 5 adds employee
// certificates, and type 3 adds neither. In all three cases the tap must still set the round to
// -1, the state of a player in no contest.
TEST_F(ContestPanelsTest, TheEndRewardGrantsItsGoodsAndEndsTheContest) {
  struct Case {
    const char* name;
    const char* loseReward;  // LoseType, LoseNumber of the table
    bool flies;
    int32_t oil, certificates;
  } const cases[] = {
      {"fuel: granted, nothing flies", R"("LoseType":2,"LoseNumber":7)", false, 7, 0},
      {"certificates", R"("LoseType":5,"LoseNumber":3)", false, 0, 3},
      {"goods type 3: nothing, the contest still ends", R"("LoseType":3,"LoseNumber":9)", false, 0, 0},
  };
  const std::string base = leaderboard;
  for (const Case& c : cases) {
    // Each case starts again from the untouched table, because the searches below look for the
    // original values and a second pass over edited text would not find them.
    leaderboard = base;
    // The lengths 13 and 16 are exactly those of the searched pieces including their commas. The
    // first replacement brings its own LoseNumber, so the old one is cut out to leave a single
    // key.
    leaderboard.replace(leaderboard.find(R"("LoseType":1,)"), 13, std::string(c.loseReward) + ",");
    leaderboard.replace(leaderboard.find(R"("LoseNumber":20,)"), 16, "");
    Start();
    InContest(1, 7, 0);
    // Both balances are read before the panel opens, and the differences afterwards show that one
    // reward doesn't leak into the other goods.
    const int32_t oil = Model().GetOil(), certificates = Model().GetEmployeeCertificate();
    // The argument false says that the player's team lost, which the title check confirms.
    auto* panel = Open<Marovia::ChristmasEndRewardPanel>("ChristmasEndRewardPanel", sys::MakeArgs(false));
    ASSERT_TRUE(panel) << c.name;
    EXPECT_EQ(TextAt(root, "main/titleCon/titleText"), Marovia::HudText::Get("Christmas_title_lose")) << c.name;
    TapAt(root, "main/receiveBtn");
    EXPECT_EQ(Model().GetOil() - oil, c.oil) << c.name;
    EXPECT_EQ(Model().GetEmployeeCertificate() - certificates, c.certificates) << c.name;
    EXPECT_EQ(flyingIcons->ShowCount(), c.flies ? 1 : 0) << c.name;
    EXPECT_EQ(Record().Round, -1) << c.name;
    engine::DestroyImmediate(root);
    root = nullptr;
    Shutdown();
  }
}

// Tests both sides of the limit: 999 points end the contest at once, while 1000 bring up the end
// reward. The points are the player's own and the result doesn't matter, as team 1 loses 10 : 20
// in both runs.
TEST_F(ContestPanelsTest, TheEndButtonGivesTheEndRewardOnlyFromTheGrandPrizesPoints) {
  for (int points : {999, 1000}) {
    Start();
    InContest(1, 7, 0);
    Record().Points = points;
    ASSERT_TRUE(Open<Marovia::ChristmasSelectTeamPanel>("ChristmasSelectTeamPanel", sys::MakeArgs(false, Round(7, 10, 20))));
    EXPECT_EQ(TextAt(root, "main/remainTimeGroup/remainingTimeText"), Marovia::HudText::Get("Christmas_des_end"));
    TapAt(root, "main/endBtn");
    if (points < 1000) {
      EXPECT_EQ(endReward->ShowCount(), 0) << points;
      EXPECT_EQ(Record().Round, -1) << "ended without a reward";
    } else {
      // Guards the next line, which reads the arguments of the last show.
      ASSERT_EQ(endReward->ShowCount(), 1) << points;
      EXPECT_FALSE(sys::ArgAt<bool>(endReward->LastArgs(), 0)) << "team 1 lost 10 : 20";
      // The round is still set here because it is cleared when the reward is received, as the end
      // reward test checks.
      EXPECT_EQ(Record().Round, 7) << "the end reward panel ends it";
    }
    engine::DestroyImmediate(root);
    root = nullptr;
    Shutdown();
  }
}

// Start() leaves the player outside any contest, and no InContest() follows, so the round of -1
// expected after the failed join is the unchanged starting state.
TEST_F(ContestPanelsTest, AnUnknownRoleShowsSantaClausAndAnEndedContestZeroTime) {
  Start();
  auto round = Round(2);  // camp row 2: the gingerbread man against role 9
  // An end in the past must show as zero in both time fields, not as a negative rest.
  round->end_at = "2020-01-01T00:00:00+08:00";
  auto* panel = Open<Marovia::ChristmasSelectTeamPanel>("ChristmasSelectTeamPanel", sys::MakeArgs(true, round));
  ASSERT_TRUE(panel);
  EXPECT_EQ(TextAt(root, "main/teamBRoleNameText"), Marovia::HudText::Get("Christmas_des_santaclaus"));
  EXPECT_EQ(TextAt(root, "main/teamBRoleBtn/teamBDialogRect/teamBDialogText"), Marovia::HudText::Get("Christmas_des_declaration1"));
  EXPECT_EQ(TextAt(root, "main/teamARoleNameText"), Marovia::HudText::Get("Christmas_des_gingerbreadman"));
  EXPECT_EQ(TextAt(root, "main/remainTimeGroup/remainingTimeText"),
            Marovia::HudText::Format("Christmas_des_endtime", sys::MakeArgs(0, 0)));
  EXPECT_EQ(TextAt(root, "main/teamBPeopleCon/teamBPeopleText"), "30");

  // A failed join toasts and keeps the record; the confirmation stays open.
  TapAt(root, "main/joinTeamBBtn");
  // The first tap just opens the confirmation; the request goes out with the second tap, so its
  // answer has to be set between the two.
  Answer("POST", "/v2/activity/christmas", {{502, ""}});
  TapAt(root, "main/christmasJoinConfirmView/content/joinBtn");
  ASSERT_TRUE(RunUntil([this] { return toast->ShowCount() > 0; }));
  EXPECT_EQ(Record().Round, -1);
  // The score panel is the next step after a join and must not open when the join failed.
  EXPECT_EQ(scorePanel->ShowCount(), 0);
  EXPECT_TRUE(root->transform()->Find("main/christmasJoinConfirmView")->gameObject()->activeSelf());
  auto* head = root->transform()->Find("main/christmasJoinConfirmView/content/roleHeadView")->gameObject()->GetComponent<Marovia::ChristmasRoleHeadView>();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->ShownRole(), 1) << "role 9 shows Santa Claus";
}

// The team choice opens in steps: the roles' figures (each role's own skeleton, idle) fade in
// as their buttons slide in from 200 outside, the versus mark plays once, the join buttons grow
// and the light fades in last; in end mode the player's marker and the end button grow and the
// result banner plays in the player's language.
TEST_F(ContestPanelsTest, TheTeamChoiceOpensInStepsWithItsRolesVersusMarkAndResultBanner) {
  Start();
  auto* panel = Open<Marovia::ChristmasSelectTeamPanel>("ChristmasSelectTeamPanel", sys::MakeArgs(true, Round(2)));
  ASSERT_TRUE(panel);
  auto* skA = At<engine::skeleton::SkeletonGraphic>("main/teamARoleBtn/teamARoleSk");
  auto* skB = At<engine::skeleton::SkeletonGraphic>("main/teamBRoleBtn/teamBRoleSk");
  ASSERT_TRUE(skA && skB);
  EXPECT_EQ(skA->skeletonDataAsset(), panel->RoleSkData(3)) << "contest 2: the gingerbread man";
  // Makes the two neighbouring checks meaningful: if roles 1 and 3 shared one skeleton, a mix-up
  // would go unnoticed.
  EXPECT_NE(panel->RoleSkData(3), panel->RoleSkData(1));
  EXPECT_EQ(skB->skeletonDataAsset(), panel->RoleSkData(1)) << "role 9 plays Santa Claus";
  EXPECT_EQ(Playing("main/teamARoleBtn/teamARoleSk"), "idle");
  EXPECT_FLOAT_EQ(skA->color().a, 0.0f);
  // Read right after opening, before a step has run, so these are the starting points of the slide
  // and not the resting places.
  const engine::Vector2 aStart = PosAt("main/teamARoleBtn"), bStart = PosAt("main/teamBRoleBtn");
  EXPECT_FLOAT_EQ(ScaleAt("main/joinTeamABtn"), 0.0f);
  EXPECT_FALSE(At<engine::GameObject>("main/resultSk")->activeSelf()) << "no result in join mode";
  EXPECT_EQ(Playing("main/vsRect/vsSk"), "");
  // In join mode the versus mark has started by 0.12 seconds; end mode is checked below at the
  // same moment and must still be waiting.
  Wait(0.12f);
  EXPECT_EQ(Playing("main/vsRect/vsSk"), "pk");
  EXPECT_FLOAT_EQ(At<engine::Image>("main/rewardView/lightImg")->color().a, 0.0f) << "the light waits until 0.54";
  // Brings the total to 1.12 seconds, by which time the whole opening has to be finished.
  Wait(1.0f);
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_FLOAT_EQ(PosAt("main/teamARoleBtn").x, aStart.x - 200.0f) << "team A came in from the right";
  EXPECT_FLOAT_EQ(PosAt("main/teamBRoleBtn").x, bStart.x + 200.0f) << "team B came in from the left";
  EXPECT_FLOAT_EQ(skA->color().a, 1.0f);
  EXPECT_FLOAT_EQ(At<engine::Image>("main/rewardView/lightImg")->color().a, 1.0f);
  EXPECT_FLOAT_EQ(At<engine::CanvasGroup>("main/remainTimeGroup")->alpha(), 1.0f);
  for (const char* grown : {"main/title", "main/joinTeamABtn", "main/joinTeamBBtn", "main/teamATips", "main/rewardView/rewardCon"})
    EXPECT_FLOAT_EQ(ScaleAt(grown), 1.0f) << grown;

  InContest(2, 1, 0);
  // Opening in end mode destroys the first panel, so skA and skB must not be used from here on.
  // With 5 : 9, the player's team 2 is the winner, and its marker is the one on side B.
  panel = Open<Marovia::ChristmasSelectTeamPanel>("ChristmasSelectTeamPanel", sys::MakeArgs(false, Round(1, 5, 9)));
  ASSERT_TRUE(panel);
  EXPECT_TRUE(At<engine::GameObject>("main/resultSk")->activeSelf());
  EXPECT_FLOAT_EQ(ScaleAt("main/teamBTag"), 0.0f);
  // The waits add up from the opening: 0.12, 0.22, 0.67, 0.77 and 1.27 seconds. They fall on
  // either side of the starts at 0.15 and 0.75, so changing one shifts the later checks too.
  Wait(0.12f);
  EXPECT_EQ(Playing("main/vsRect/vsSk"), "") << "end mode plays the versus mark at 0.15";
  Wait(0.1f);
  EXPECT_EQ(Playing("main/vsRect/vsSk"), "pk");
  Wait(0.45f);
  EXPECT_EQ(Playing("main/resultSk"), "") << "the banner waits until 0.75";
  Wait(0.1f);
  EXPECT_EQ(Playing("main/resultSk"), Marovia::Utils::IsChinese() ? "cn" : "en");
  Wait(0.5f);
  EXPECT_FLOAT_EQ(ScaleAt("main/teamBTag"), 1.0f);
  EXPECT_FLOAT_EQ(ScaleAt("main/endBtn"), 1.0f);
  EXPECT_TRUE(panel->isTweenEnd);
}

// The score panel's top comes down from one own height above, the two teams' figures come in
// from either side, the main button and the player's marker grow; the trophy bubble follows.
// A ladder icon's tap shows its bubble over the icon with the row's points.
TEST_F(ContestPanelsTest, TheScorePanelOpensInStepsAndALadderIconShowsItsBubble) {
  Start();
  InContest(1, 1, 40);
  // The join row counts as granted, so no reward is presented and the trophy bubble can appear by
  // itself at the end of the opening.
  Record().RewardIds = {0};
  auto* panel = Open<Marovia::ChristmasScoreRewardPanel>("ChristmasScoreRewardPanel", sys::MakeArgs(Round(1)));
  ASSERT_TRUE(panel);
  // Starting positions again: the top ends one own height lower, and the figures end 200 further
  // in, one to the left and one to the right.
  const engine::Vector2 top = PosAt("main/trophy"), a = PosAt("main/santaClaus"), b = PosAt("main/reindeer");
  const float topHeight = At<engine::RectTransform>("main/trophy")->rect().height;
  EXPECT_FLOAT_EQ(ScaleAt("main/addScoreBtn"), 0.0f);
  EXPECT_FLOAT_EQ(ScaleAt("main/title"), 0.0f);
  Wait(0.7f);
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_FLOAT_EQ(PosAt("main/trophy").y, top.y - topHeight);
  EXPECT_FLOAT_EQ(PosAt("main/santaClaus").x, a.x - 200.0f);
  EXPECT_FLOAT_EQ(PosAt("main/reindeer").x, b.x + 200.0f);
  for (const char* grown : {"main/addScoreBtn", "main/title", "main/campPopUpDetailView"})
    EXPECT_FLOAT_EQ(ScaleAt(grown), 1.0f) << grown;
  EXPECT_TRUE(At<engine::GameObject>("main/trophy/popUpDetailView")->activeSelf()) << "none waited: it shows at the end";

  // The granted join row's icon is darkened and takes no taps; the next row's is as it is.
  auto* granted = At<Marovia::UIColorFactor>("main/rewardContent/rewardItem_0/iconBtn");
  auto* open = At<Marovia::UIColorFactor>("main/rewardContent/rewardItem_1/iconBtn");
  ASSERT_TRUE(granted && open);
  // Subtracting 0.3 darkens the granted icon, while Multiply with a factor of 0 is the neutral
  // state of an open one.
  EXPECT_EQ(granted->colorMode, Marovia::ColorMode::Subtract);
  EXPECT_FLOAT_EQ(granted->effectFactor, 0.3f);
  EXPECT_EQ(open->colorMode, Marovia::ColorMode::Multiply);
  EXPECT_FLOAT_EQ(open->effectFactor, 0.0f);

  const std::string item = "main/rewardContent/rewardItem_1/";
  TapAt(root, item + "iconBtn");
  auto* bubble = At<Marovia::PopUpDetailView>(item + "popUpDetailView");
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  // The bubble names row 1's 100 points, followed by a sprite tag that the text component draws as
  // an icon.
  EXPECT_EQ(TextAt(root, item + "popUpDetailView/view/text"),
            Marovia::HudText::Format("Christmas_des_achieve", sys::MakeArgs(std::string("100<sprite=0>"))));
  auto* icon = At<engine::RectTransform>(item + "iconBtn");
  // Half the icon's height above its anchored position is its top edge; the bubble sits 16 below
  // that edge and so overlaps the icon slightly.
  EXPECT_FLOAT_EQ(PosAt(item + "popUpDetailView").y, icon->anchoredPosition().y + icon->rect().height * 0.5f - 16.0f)
      << "16 into the icon's top edge";
  // The text is fitted to its content but may not grow beyond 300 by 120.
  EXPECT_LE(At<engine::RectTransform>(item + "popUpDetailView/view/text")->rect().width, 300.0f);
  EXPECT_LE(At<engine::RectTransform>(item + "popUpDetailView/view/text")->rect().height, 120.0f);
  // Another icon's tap hides the first bubble.
  TapAt(root, "main/rewardContent/rewardItem_2/iconBtn");
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
  TapAt(root, "main/rewardContent/rewardItem_0/iconBtn");
  // The tap runs the handlers directly, so this also shows that the join row's icon opens nothing
  // when it is clicked.
  EXPECT_FALSE(At<engine::GameObject>("main/rewardContent/rewardItem_0/popUpDetailView")->activeSelf())
      << "the join row has no bubble";
}

// The end reward: the background darkens to 0.7, the title opens from half its width, and the
// lose card rises from half its height plus 35 below while fading in; the button comes last.
TEST_F(ContestPanelsTest, TheEndRewardOpensWithItsTitleAndItsCardRisingIntoPlace) {
  Start();
  InContest(1, 7, 0);
  auto* panel = Open<Marovia::ChristmasEndRewardPanel>("ChristmasEndRewardPanel", sys::MakeArgs(false));
  ASSERT_TRUE(panel);
  auto* titleRect = At<engine::RectTransform>("main/titleCon");
  auto* card = At<engine::RectTransform>("main/loseItem");
  // The title starts at half its width, so doubling the size read right after opening gives the
  // width it must end with.
  const float titleW = titleRect->sizeDelta().x * 2.0f;
  // The card starts lower by half its height plus 35, and adding that back gives its resting
  // position.
  const float cardY = card->anchoredPosition().y + card->rect().height * 0.5f + 35.0f;
  EXPECT_EQ(TextAt(root, "main/loseItem/loseNumText"), "+20") << "the lose reward's card";
  const char* nameKey = Marovia::GetRewardItem::LookOf(G::diamond).nameKey;
  // Goods without a name key have no name to compare, so the check is left out for them.
  if (*nameKey) {
    EXPECT_EQ(TextAt(root, "main/loseItem/name"), Marovia::HudText::Get(nameKey));
  }
  EXPECT_FALSE(titleRect->gameObject()->activeSelf()) << "the title waits for the background";
  EXPECT_FLOAT_EQ(At<engine::CanvasGroup>("main/loseItem")->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(At<engine::Image>("bg")->color().a, 0.0f);
  // After 0.3 seconds the background has reached its final 0.7, and the title object is switched
  // on.
  Wait(0.3f);
  EXPECT_TRUE(titleRect->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(At<engine::Image>("bg")->color().a, 0.7f);
  // A total of 1.7 seconds covers the title, the card, the description and the button that comes
  // last.
  Wait(1.4f);
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_FLOAT_EQ(titleRect->sizeDelta().x, titleW);
  EXPECT_FLOAT_EQ(At<engine::CanvasGroup>("main/titleCon")->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(card->anchoredPosition().y, cardY);
  EXPECT_FLOAT_EQ(At<engine::CanvasGroup>("main/loseItem")->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(ScaleAt("main/receiveBtn"), 1.0f);
  EXPECT_FLOAT_EQ(At<engine::Text>("main/descrText")->color().a, 1.0f);
}

}  // namespace
}  // namespace contesttest
