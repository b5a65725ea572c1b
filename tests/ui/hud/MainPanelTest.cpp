// The main HUD: its single-button rules by ship level, bought skins and tutorials; the port
// investment button's unlock level; the top-bar counters; and the group slides.
#include "ui/hud/MainPanel.h"

#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"

namespace Marovia {
namespace {

// Drives a MainPanel built by hand from bare child nodes, through its methods or by message id,
// and checks the node states, texts and positions that result. SetUp puts the save model and the
// user manager in a root scope and hands that scope to the panel, so a test changes a rule's
// outcome by editing the shared save records and calling the panel again. The slide test steps the
// engine clock by hand, while the others read their results right after the call. Tests that
// refresh the engineer counter first initialise the BuildingManager singleton with this scope.
class MainPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    save = std::make_shared<MaroviaSaveModel>();
    save->PropertySaveData = std::make_shared<PropertySaveData>();
    // Level 1 lies below level 10, where the skin button appears, so a test that needs that button
    // has to raise the level or add a skin itself.
    save->PropertySaveData->Lv = 1;
    save->TutorialData = std::make_shared<TutorialData>();
    save->MaroviaSkinSaveData = std::make_shared<MaroviaSkinSaveData>();
    save->ShopAdData = std::make_shared<ShopAdData>();
    save->BuildingMergeData = std::make_shared<BuildingMergeData>();
    // The scope receives the same shared pointers the fixture keeps, so an edit a test makes to a
    // save record is what the panel reads on its next call.
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      s.Register(user).As<Vosk::IExecutor>();
    });
    user->UserData = std::make_shared<UserData>();
    TimeSystem::Init(false);
    auto* root = engine::GameObject::Create("MainPanel");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    panel = root->AddComponent<MainPanel>();
    panel->ThisScope = scope.get();
    panel->skinBtn = Child(root, "skinBtn", {100, 100})->gameObject();
    panel->socialMediaBtn = Child(root, "socialMediaBtn", {100, 100})->gameObject();
    panel->PortBuildBtn = Child(root, "PortBuildBtn", {100, 100})->gameObject();
    panel->buildEngineerAdd = Child(root, "buildEngineerAdd", {20, 20})->gameObject();
    // The sizes matter from here on: the slide test derives its end positions from them. The left
    // group is 200 wide and slides out to x -200, and the top group is 150 high and slides out to
    // y 150. Change a size and the expected position has to change with it.
    panel->leftCon = Child(root, "leftCon", {200, 900});
    panel->rightCon = Child(root, "rightCon", {180, 900});
    panel->topCon = Child(root, "topCon", {1080, 150});
    panel->capacityCon = Child(root, "capacityCon", {300, 80});
    panel->assistBtnsCon = Child(root, "assistBtnsCon", {400, 120});
    panel->feedBackBtn = Child(root, "feedBackBtn", {90, 90});
    panel->capacityText = Child(root, "capacityText", {100, 40})->gameObject()->AddComponent<engine::Text>();
    panel->buildEngineerText = Child(root, "buildEngineerText", {100, 40})->gameObject()->AddComponent<engine::Text>();
  }
  // The panel was given a raw pointer to the scope, so nothing may call the panel once the scope
  // is released here. The base class takes the world down last.
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  // Creates the node under root with a size but sets no position, and returns the rect so the
  // caller can keep it, take its game object or add a Text to it.
  static engine::RectTransform* Child(engine::GameObject* root, const char* name, engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, root->transform())->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  // Steps the engine in ticks of 0.05 s. The small tolerance absorbs the rounding of the summed
  // floats, which could otherwise add a tick: Run(0.15f) makes exactly three steps, at t = 0, 0.05
  // and 0.1.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<UserManager> user = std::make_shared<UserManager>();
  std::shared_ptr<vosktest::RootScope> scope;
  MainPanel* panel = nullptr;
};

// The skin button shows from level 10 on, or earlier once a skin besides Original is owned: level
// 9 alone hides it, level 9 with Frog shows it. The social media button ends up hidden at every
// level tried.
TEST_F(MainPanelTest, SingleButtonRules) {
  struct Case {
    int32_t lv;
    bool boughtSkin;
    bool skin;
  };
  for (const Case& c : std::vector<Case>{{1, false, false}, {9, false, false}, {10, false, true}, {9, true, true},
                                         {30, false, true}}) {
    save->PropertySaveData->Lv = c.lv;
    // The list is set afresh for each case, because the save model lives through the whole loop.
    // Otherwise the Frog skin of the level 9 case would still be owned at level 30 and hide what
    // the level does by itself.
    save->MaroviaSkinSaveData->OwnSkins = {MaroviaCommon::MaroviaSkinType::Original};
    if (c.boughtSkin) save->MaroviaSkinSaveData->OwnSkins.push_back(MaroviaCommon::MaroviaSkinType::Frog);
    panel->ShowShipSkinBtn();
    // Switched on first, so that the hidden state checked below can only come from
    // ShowSocialMediaBtn.
    panel->socialMediaBtn->SetActive(true);
    panel->ShowSocialMediaBtn();
    EXPECT_EQ(panel->skinBtn->activeSelf(), c.skin) << "level " << c.lv << (c.boughtSkin ? " with a bought skin" : "");
    EXPECT_FALSE(panel->socialMediaBtn->activeSelf()) << "level " << c.lv;
  }
}

// The pass with both flags false runs first and the one with both true second, so the same calls
// have to hide the nodes and then bring them back.
TEST_F(MainPanelTest, TutorialsGateTheLeftColumnAndTheAssistButtons) {
  for (bool done : {false, true}) {
    save->TutorialData->MissionReward = done;
    save->TutorialData->ManualOperation = done;
    panel->ShowLeftCon();
    panel->ShowAssistBtnsCon(true);
    EXPECT_EQ(panel->leftCon->gameObject()->activeSelf(), done);
    EXPECT_EQ(panel->assistBtnsCon->gameObject()->activeSelf(), done);
  }
  // The tutorials are done by now, so it is the argument alone that hides the buttons.
  panel->ShowAssistBtnsCon(false);
  EXPECT_FALSE(panel->assistBtnsCon->gameObject()->activeSelf());
}

// The look-up answers with the level of the first row whose PortUPUnlock is set, and with 0 when
// the table is empty or no row has it.
TEST_F(MainPanelTest, ThePortButtonUnlocksAtTheFirstRowThatSaysSo) {
  auto row = [](int32_t lv, bool unlock) {
    auto info = std::make_shared<MaroviaLvInfo>();
    info->Level = lv;
    info->PortUPUnlock = unlock;
    return std::shared_ptr<const MaroviaLvInfo>(info);
  };
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, bool>> rows;
    int32_t unlockLv;
  };
  const std::vector<Case> cases{
      {"no table", {}, 0},
      {"no row unlocks", {{1, false}, {2, false}}, 0},
      {"the first unlocking row", {{1, false}, {6, true}, {8, true}}, 6},
      // Table order, not the lowest level.
      {"rows out of level order", {{9, true}, {4, true}}, 9},
  };
  for (const Case& c : cases) {
    // The look-up relies on the dictionary handing its rows back in the order they were added. For
    // the rows 9 and 4 the answer is 9; a container sorted by key would visit 4 first and fail the
    // last case.
    sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>> rows;
    for (auto [lv, unlock] : c.rows) rows.Add(lv, row(lv, unlock));
    EXPECT_EQ(MainPanel::PortBuildUnlockLv(rows), c.unlockLv) << c.name;
  }
  // Without an unlocking row the button shows from level 0 while the HUD is in.
  save->PropertySaveData->Lv = 0;
  panel->RefreshPortBuildBtn(true);
  EXPECT_TRUE(panel->PortBuildBtn->activeSelf());
  // The level has not changed since the call above, so the flag alone hides the button.
  panel->RefreshPortBuildBtn(false);
  EXPECT_FALSE(panel->PortBuildBtn->activeSelf());
}

// The text joins two sources: the busy count held by the building manager and the owned count in
// the save record. With one engineer owned the plus shows and the text sits at x -3.6; with two
// owned the maximum is reached, the plus goes and the text moves to 22.2.
TEST_F(MainPanelTest, EngineerCounterShowsBusyOverOwnedAndThePlusBelowTheMaximum) {
  struct Case {
    int32_t busy, owned;
    const char* text;
    bool plus;
    float x;
  };
  // Init runs before the loop writes BusyBuildEngineer, so the manager's own set-up cannot
  // overwrite a case's busy count.
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  for (const Case& c : std::vector<Case>{{0, 1, "0/1", true, -3.6f}, {1, 2, "1/2", false, 22.2f}}) {
    save->PropertySaveData->BuildEnengineer = c.owned;
    BuildingManager::I().BusyBuildEngineer = c.busy;
    panel->RefreshBuildEngineerText();
    EXPECT_EQ(panel->buildEngineerText->text(), c.text);
    EXPECT_EQ(panel->buildEngineerAdd->activeSelf(), c.plus) << c.text;
    EXPECT_FLOAT_EQ(panel->buildEngineerText->rectTransform()->anchoredPosition().x, c.x) << c.text;
  }
}

// The fixture adds neither passengers nor buildings, so both halves of the counter read 0.
TEST_F(MainPanelTest, CapacityCounterShowsPassengersOverCapacity) {
  panel->RefreshCapacityUI();
  EXPECT_EQ(panel->capacityText->text(), "0/0");
}

TEST_F(MainPanelTest, SlidesMoveEachGroupOutByItsSizeAndBack) {
  save->TutorialData->MissionReward = true;
  panel->StatusBarAnim(false);
  // The state flags turn at the call itself, before a single engine step; only the positions take
  // time to follow.
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_FALSE(panel->isShowAllUI);
  // Three ticks, half of a 0.3 s slide. An out-sine curve has covered sin(45°), about 0.71 of the
  // way, by then, which puts the top group near y 106; a linear slide would stand at 75.
  Run(0.15f);
  // Out-sine: past half way at half time.
  EXPECT_GT(panel->topCon->anchoredPosition().y, 75.0f);
  EXPECT_LT(panel->topCon->anchoredPosition().y, 150.0f);
  // Brings the total to 0.35 s, past the end of the slide, so the positions can be compared with
  // exact end values.
  Run(0.2f);
  EXPECT_FLOAT_EQ(panel->topCon->anchoredPosition().y, 150.0f);
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, 80.0f);
  EXPECT_FLOAT_EQ(panel->leftCon->anchoredPosition().x, -200.0f);
  EXPECT_FLOAT_EQ(panel->rightCon->anchoredPosition().x, 180.0f);
  // The top, capacity, left and right groups move by exactly their own size. This one goes 25
  // further than its height of 120, and the feedback button below goes 20 further than its height
  // of 90.
  EXPECT_FLOAT_EQ(panel->assistBtnsCon->anchoredPosition().y, -145.0f);
  EXPECT_FLOAT_EQ(panel->feedBackBtn->anchoredPosition().y, -110.0f);
  // A slide back started half way replaces the one under way.
  panel->StatusBarAnim(true);
  Run(0.1f);
  // The slide back has run for only 0.1 s here. The new one has to take over from wherever the
  // nodes stand and still end at the rest positions.
  panel->StatusBarAnim(true);
  // Longer than a whole 0.3 s slide, counted from the second call, so the restarted slide has
  // ended too.
  Run(0.35f);
  EXPECT_FLOAT_EQ(panel->topCon->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->leftCon->anchoredPosition().x, 0.0f);
  // Unlike the top and left groups, which rest at 0, this one comes back to y 20.
  EXPECT_FLOAT_EQ(panel->assistBtnsCon->anchoredPosition().y, 20.0f);
  EXPECT_TRUE(panel->IsStatusBarShow());
}

// The limit itself does not count: 300 s away keeps the saved exit date, 301 s replaces it.
TEST_F(MainPanelTest, ReturningAfterMoreThanFiveMinutesRenewsTheExitDate) {
  struct Case {
    double away;
    bool renewed;
  };
  // The panel ignores its first focus event. Without this call the 300 s case would use that event
  // up and pass for the wrong reason.
  panel->OnApplicationFocus(false);  // the first event after start
  for (const Case& c : std::vector<Case>{{300.0, false}, {301.0, true}, {3600.0, true}}) {
    // Each case saves a new date, since a renewal in the case before has replaced the last one.
    const sys::DateTime left = TimeSystem::GetLocalTime().AddSeconds(-c.away);
    user->UserData->ExitGameDate = std::make_shared<Vosk::DateTimeEx>(left);
    panel->OnApplicationFocus(true);
    EXPECT_EQ(user->UserData->ExitGameDate->DateTime() != left, c.renewed) << c.away << " s away";
  }
}

// An hour away is far beyond the five-minute limit, so only the rule for the first event can keep
// the date. The second, identical call renews it.
TEST_F(MainPanelTest, TheFirstFocusEventChangesNothing) {
  const sys::DateTime left = TimeSystem::GetLocalTime().AddSeconds(-3600.0);
  user->UserData->ExitGameDate = std::make_shared<Vosk::DateTimeEx>(left);
  panel->OnApplicationFocus(true);
  EXPECT_TRUE(user->UserData->ExitGameDate->DateTime() == left);
  panel->OnApplicationFocus(true);
  EXPECT_FALSE(user->UserData->ExitGameDate->DateTime() == left);
}

TEST_F(MainPanelTest, MessagesReachTheirHandlers) {
  // Level 12 and the finished mission tutorial satisfy the conditions of the skin button and the
  // left column, so their messages can be seen to switch those nodes on.
  save->PropertySaveData->Lv = 12;
  save->TutorialData->MissionReward = true;
  BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  struct Case {
    MainPanelMsg msg;
    sys::Args args;
    std::function<bool()> done;
  };
  // The two status bar cases depend on their order: the first hides the bar and the second shows
  // it again, and the last check of the test expects it shown.
  const std::vector<Case> cases{
      {MainPanelMsg::RefreshCapacity, {}, [&] { return panel->capacityText->text() == "0/0"; }},
      {MainPanelMsg::RefreshBuildEngineerUI, {}, [&] { return panel->buildEngineerText->text() == "0/1"; }},
      {MainPanelMsg::RefreshShowShipSkinBtn, {}, [&] { return panel->skinBtn->activeSelf(); }},
      {MainPanelMsg::RefreshLeftCon, {}, [&] { return panel->leftCon->gameObject()->activeSelf(); }},
      {MainPanelMsg::ShowSocialMediaBtnUI, {}, [&] { return !panel->socialMediaBtn->activeSelf(); }},
      {MainPanelMsg::ShowPortBuildingBtnUI, {true}, [&] { return panel->PortBuildBtn->activeSelf(); }},
      {MainPanelMsg::ShowStatusBar, {false}, [&] { return !panel->IsStatusBarShow(); }},
      {MainPanelMsg::ShowStatusBar, {true}, [&] { return panel->IsStatusBarShow(); }},
  };
  for (const Case& c : cases) {
    // Before each message the outputs are set to the opposite of what its handler produces, so a
    // message that reaches no handler fails its check. That is why the social media button is
    // switched on while the others are off or blank.
    panel->skinBtn->SetActive(false);
    panel->leftCon->gameObject()->SetActive(false);
    panel->socialMediaBtn->SetActive(true);
    panel->PortBuildBtn->SetActive(false);
    panel->capacityText->SetText("");
    panel->buildEngineerText->SetText("");
    panel->Invoke(static_cast<int32_t>(c.msg), c.args);
    EXPECT_TRUE(c.done()) << "message " << static_cast<int32_t>(c.msg);
  }
  // A missing optional flag counts as false.
  panel->Invoke(static_cast<int32_t>(MainPanelMsg::ShowPortBuildingBtnUI), {});
  EXPECT_FALSE(panel->PortBuildBtn->activeSelf());
  // Unknown ids change nothing.
  for (int32_t id : {2, 3, 13, 99, 134, 202, -1}) EXPECT_NO_THROW(panel->Invoke(id, {true})) << id;
  EXPECT_TRUE(panel->IsStatusBarShow());
}

// The answer is an empty std::any. Casting that to a value throws, so a caller has to test it
// before use.
TEST_F(MainPanelTest, QueriesWithoutANodeAnswerNull) {
  for (int32_t id : {0, 11, 12, -1}) EXPECT_FALSE(panel->InvokeReturn(id, {}).has_value()) << id;
}

// With no panel attached, a message is dropped without an exception, and a query hands back the
// fallback passed as its second argument, here 7.
TEST_F(MainPanelTest, TheExecutorDropsMessagesBeforeTheHudExists) {
  MainUIExecutor executor;
  EXPECT_NO_THROW(executor.Invoke(static_cast<int32_t>(MainPanelMsg::RefreshCapacity), {}));
  EXPECT_EQ(std::any_cast<int>(executor.InvokeReturn(static_cast<int32_t>(MainPanelQuery::GetCoinIcon), 7, {})), 7);
}

}  // namespace
}  // namespace Marovia
