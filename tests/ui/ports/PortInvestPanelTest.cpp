// The port list's cards and the investment options over the voyage managers: locked and unlocked
// cards, the tap on the port already shown, greyed options with the progress they need, the
// cool-down texts and investing with or without the points.
#include "support/doubles/MissionManagerSpy.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "ui/ports/PortInvestPanel.h"

#include <gtest/gtest.h>

#include "data/assets/GeneralTables.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/missions/MissionManager.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "support/BundledTemplate.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortInvestInfoItem.h"
#include "ui/ports/PortInvestInfoPanel.h"
#include "ui/ports/PortInvestItem.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Records the shortage pop-up instead of opening it: the base Show is not called.
class CountingShortage : public AllNotEnoughUIExecutor {
  SYS_TYPE(CountingShortage, "Test.InvestShortage", AllNotEnoughUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    last = args;
  }
  int32_t shows = 0;
  sys::Args last;
};

// Hands the option panel's messages to the panel under test, as the executor of a shown panel does.
class ForwardingOptions : public PortInvestInfoUIExecutor {
  SYS_TYPE(ForwardingOptions, "Test.ForwardingOptions", PortInvestInfoUIExecutor)
 public:
  // Passes messages on only while a panel is set. Before a test sets one, and after it clears it,
  // they are dropped.
  void Invoke(int32_t msgID, const sys::Args& args) override {
    if (PortInvestInfoPanel* p = panel.Get()) p->Invoke(msgID, args);
  }
  engine::Ref<PortInvestInfoPanel> panel;
};

// Sets up one unlocked and one locked port that share a single investment option, so differences
// between cards come from the port's state and not from its table row. Cards and panels are made
// by hand or from the bundled templates and destroyed at the end.
class PortInvestPanelTest : public VoyageTest {
 protected:
  static constexpr PortType kOpen = PortType::Miami;
  static constexpr PortType kLocked = PortType::Venice;

  void SetUp() override {
    VoyageTest::SetUp();
    // A copy of the fixture's callback, run first inside the new one; going through the member
    // there would recurse.
    auto voyage = moreServices;
    moreServices = [this, voyage](savetest::SaveScope& s) {
      voyage(s);
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<Marovia::MissionManager>(missions).As<Vosk::IExecutor>();
      s.Register<Marovia::TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<PortInvestInfoUIExecutor>(options).As<Vosk::IExecutor>();
    };
    Start();
    AddPort(kOpen, 1);
    AddPort(kLocked, 12);
    // The tests' numbers come from here: port level 3 opens the option, 7200 s reads "02:00:00",
    // and the price of 5 makes 4 points too few and 5 just enough.
    option.Level = 3;
    option.CDTime = 7200;
    option.InvestmentAmount = 5;
    option.ReturnAmount = 0.5f;
    option.ThemeIcon = "img_port_icon_test";
    PortInvestComfig config;
    config.Id = kOpen;
    config.Infos = {option};
    // The table gets its own copy, so config can be changed for the next port without touching
    // this one.
    scope->assets->General().PortInvestComfigs.Set(kOpen, std::make_shared<const PortInvestComfig>(config));
    config.Id = kLocked;
    scope->assets->General().PortInvestComfigs.Set(kLocked, std::make_shared<const PortInvestComfig>(config));
    Sailing().InitSailingData();
    // Cleared after InitSailingData, so whatever that unlocked is gone and kOpen is the only
    // unlocked port.
    Voyage().UnLockPortDic.Clear();
    Voyage().UnLockPortDic.Set(kOpen, true);
  }
  void TearDown() override {
    // Objects go before the base tear-down, while the scope they were given is still there.
    for (auto* o : objects) engine::DestroyImmediate(o);
    VoyageTest::TearDown();
  }
  // Creates an object with one component and notes it for TearDown, so tests never destroy it
  // themselves.
  template <class T>
  T* Make(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    objects.push_back(go);
    auto* c = go->AddComponent<T>();
    // Decided at compile time, since a component without this base need not have SetLifeScope and
    // the call would not compile. Panels that take their scope through ThisScope get it from the
    // test.
    if constexpr (std::is_base_of_v<Vosk::IBindLifeScope, T>) c->SetLifeScope(scope.get());
    return c;
  }
  void SetLevel(int32_t level) { Model().PortBuildingData->PortLevelDic.Set(kOpen, level); }
  // Written straight into the save data. A test that wants the change announced goes through
  // AddInvest or ReduceInvest instead.
  void Points(int32_t n) { Model().PropertySaveData->Invest = n; }

  PortInvertInfo option;
  std::shared_ptr<CountingShortage> shortage = std::make_shared<CountingShortage>();
  std::shared_ptr<testsupport::MissionManagerSpy> missions = std::make_shared<testsupport::MissionManagerSpy>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<ForwardingOptions> options = std::make_shared<ForwardingOptions>();
  std::vector<engine::GameObject*> objects;
};

TEST_F(PortInvestPanelTest, CoolDownsShowWholeHoursBeyondTwoDigits) {
  // Hours are not folded into days or cut to two digits: 360000 / 3600 = 100. 3661 s is one hour,
  // one minute and one second.
  const std::pair<int32_t, const char*> cases[] = {{7200, "02:00:00"}, {360000, "100:00:00"}, {3661, "01:01:01"}, {0, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PortInvestInfoItem::SetSailingTime(seconds), text) << seconds;
}

TEST_F(PortInvestPanelTest, AnOptionAboveThePortLevelIsGreyedWithTheProgressItNeeds) {
  struct Case {
    int32_t level;
    bool locked;
    const char* note;
    const char* button;
  };
  // The note turns the needed level into build progress: level 3 means two finished quarters, so
  // 50%. A port exactly at the option's level is already allowed.
  for (const Case& c : {Case{2, true, "50% progress to unlock", "btn_low_transparent"}, Case{3, false, "", "btn_green"}}) {
    SCOPED_TRACE(c.level);
    SetLevel(c.level);
    auto* card = Make<PortInvestInfoItem>("Option");
    card->Init(kOpen, option);
    EXPECT_EQ(card->IsAbovePortLevel(), c.locked);
    EXPECT_EQ(card->Greyed(), c.locked);
    EXPECT_EQ(card->LockNote(), c.note);
    EXPECT_EQ(card->ButtonSprite(), c.button);
    // The same in both passes: the cool-down is shown on a greyed option too.
    EXPECT_EQ(card->CoolDownText(), "02:00:00");
  }
}

TEST_F(PortInvestPanelTest, InvestingNeedsTheWholePrice) {
  SetLevel(3);
  struct Case {
    int32_t points;
    int32_t left;
    int32_t shortages;
    bool started;
    int32_t counted;  // investments the missions heard of
  };
  // One point short changes nothing and opens the shortage pop-up; the exact price is taken whole
  // and leaves zero.
  for (const Case& c : {Case{4, 4, 1, false, 0}, Case{5, 0, 0, true, 1}}) {
    SCOPED_TRACE(c.points);
    // Removes any earlier investment, so a started one can only come from this pass.
    Model().PortBuildingData->PortInvestTime.Remove(kOpen);
    Points(c.points);
    shortage->shows = 0;
    auto* card = Make<PortInvestInfoItem>("Option");
    card->Init(kOpen, option);
    EXPECT_EQ(card->PriceRed(), c.points < 5);
    card->ItemBtnClick();
    EXPECT_EQ(Model().PropertySaveData->Invest, c.left);
    EXPECT_EQ(shortage->shows, c.shortages);
    const auto* invest = Model().PortBuildingData->PortInvestTime.Find(kOpen);
    // A refused investment may leave no record at all, so a missing or empty one counts as not
    // started.
    EXPECT_EQ(invest && *invest && (*invest)->IsBeginCD, c.started);
    // The count is not reset between passes. It works because the refused case comes first: 0,
    // then 1.
    EXPECT_EQ(missions->portInvests, c.counted);
  }
}

TEST_F(PortInvestPanelTest, LockedAndUnlockedCards) {
  SetLevel(3);
  auto* locked = Make<PortInvestItem>("Locked");
  // Builds a text as a child of the locked card, so it is destroyed together with it.
  auto text = [&](const char* name) {
    auto* go = engine::GameObject::Create(name, locked->transform());
    return engine::Ref<engine::Text>(go->AddComponent<engine::Text>());
  };
  locked->TitleText = text("TitleText");
  locked->progressText = text("progressText");
  // The texts must be attached before Init, which fills them.
  locked->Init(nullptr, kLocked, nullptr);
  EXPECT_EQ(locked->TitleText->text(), "???");
  EXPECT_EQ(locked->progressText->text(), "0%");
  EXPECT_FALSE(locked->IsUnlocked());
  EXPECT_TRUE(locked->PictureBlack());
  EXPECT_EQ(locked->SpriteOf("PortInvestBg"), "bg_port_invest_card_locked");
  EXPECT_EQ(locked->SpriteOf("ItemBtn"), "btn_low_transparent");
  auto* open = Make<PortInvestItem>("Open");
  // This card gets no texts, so only its state and sprites are checked.
  open->Init(nullptr, kOpen, nullptr);
  EXPECT_TRUE(open->IsUnlocked());
  EXPECT_FALSE(open->PictureBlack());
  EXPECT_EQ(open->SpriteOf("PortInvestBg"), "bg_port_invest_card_unlocked");
  EXPECT_EQ(open->SpriteOf("ItemBtn"), "btn_green");
}

TEST_F(PortInvestPanelTest, TheBannerFollowsTheInvestmentAndTakesTapsOnlyWithTheRedDot) {
  SetLevel(3);
  struct Case {
    PortInvestState state;
    int32_t points;
    const char* banner;
    bool redDot;
  };
  // The dot needs both the Invest state and enough points for the option's price of 5. The last
  // two cases have the points but not the state.
  const Case cases[] = {
      {PortInvestState::Invest, 5, "bg_port_invest_card_banner_investible", true},   // enough for the first option
      {PortInvestState::Invest, 4, "bg_port_invest_card_banner_investible", false},
      {PortInvestState::BeginCD, 5, "bg_port_invest_card_banner_going", false},
      {PortInvestState::Receive, 5, "bg_port_invest_card_banner_arrived", false},
  };
  // A plain pointer into the table, which keeps ownership; the entry must stay there while the
  // cards are in use.
  const PortInvestComfig* config = scope->assets->General().PortInvestComfigs.Find(kOpen)->get();
  for (const Case& c : cases) {
    // Two cases share a state, so the points are added to tell their traces apart.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.points);
    Points(c.points);
    // A reference into the map, so a record created here is the one the card will find.
    auto& slot = Model().PortBuildingData->PortInvestTime[kOpen];
    if (!slot) slot = std::make_shared<PortInvestDate>();
    slot->PortInvestState = c.state;
    // Names the option the investment was made with; its theme icon is what the card shows while
    // the investment runs and when it has arrived.
    slot->level = option.Level;
    auto* card = Make<PortInvestItem>("Open");
    card->Init(nullptr, kOpen, config);
    card->RefreshTime(kLocked, "");
    EXPECT_EQ(card->SpriteOf("banner"), "") << "another port's refresh changes nothing";
    card->RefreshTime(kOpen, "01:00:00");
    EXPECT_EQ(card->SpriteOf("banner"), c.banner);
    EXPECT_EQ(card->RedDot(), c.redDot);
    // Taps follow the dot exactly, so a banner without it cannot be pressed.
    EXPECT_EQ(card->BannerEnabled(), c.redDot);
    if (c.state != PortInvestState::Invest) {
      EXPECT_EQ(card->SpriteOf("Icon"), option.ThemeIcon);
    }
  }
}

TEST_F(PortInvestPanelTest, TheListOpensCardsInTableOrderWithTheFirstOnTop) {
  auto* tmpl = Make<PortInvestItem>("Card");
  auto* panel = Make<PortInvestPanel>("PortInvestPanel");
  panel->ThisScope = scope.get();
  panel->portInvestItem = engine::Ref<PortInvestItem>(tmpl);
  panel->Show(sys::MakeArgs(true, kOpen));
  ASSERT_EQ(panel->Items().size(), 2u);
  // The sorting order falls along the row, which puts an earlier card over the next one.
  EXPECT_GT(panel->SortingOrderOf(0), panel->SortingOrderOf(1));
  EXPECT_TRUE(panel->IsShownPort(kOpen));
  EXPECT_FALSE(panel->IsShownPort(kLocked));
  EXPECT_TRUE(panel->IsAnimating());
  // Closes the list while the cards are still moving, as no frame has been stepped since Show.
  panel->Close();
}

TEST_F(PortInvestPanelTest, ATapOnThePortTheScreenShowsOnlyClosesTheListAnotherPortTakesTheWayThere) {
  // A third port, unlocked and not the one on screen, is needed here: the fixture has only the
  // shown one and a locked one.
  constexpr PortType kOther = PortType::Boston;
  PortInvestComfig config;
  config.Id = kOther;
  config.Infos = {option};
  scope->assets->General().PortInvestComfigs.Set(kOther, std::make_shared<const PortInvestComfig>(config));
  Voyage().UnLockPortDic.Set(kOther, true);
  auto* tmpl = Make<PortInvestItem>("Card");
  // The scope holds the fixture's recorder under the real type. The cast to a reference throws if
  // something else is registered, so a wrong set-up cannot pass unnoticed.
  auto& builds = dynamic_cast<RecordingBuildPanel&>(Get<PortBuildingExecutor>());
  auto open = [&] {
    auto* panel = Make<PortInvestPanel>("PortInvestPanel");
    panel->ThisScope = scope.get();
    panel->portInvestItem = engine::Ref<PortInvestItem>(tmpl);
    panel->Show(sys::MakeArgs(true, kOpen));  // from the port screen of kOpen
    // Cleared after Show, so what is left in calls comes from the tap.
    calls.clear();
    return panel;
  };
  // Finds a card by its port and not by its place in the row. It returns null when the port has no
  // card, and the callers use the result unchecked.
  auto card = [](PortInvestPanel* panel, PortType port) {
    for (const auto& c : panel->Items())
      if (c->Port() == port) return c.Get();
    return static_cast<PortInvestItem*>(nullptr);
  };
  PortInvestPanel* panel = open();
  // The locked card leaves the list open, so the next tap can use the same panel.
  card(panel, kLocked)->ItemBtnClick();
  EXPECT_TRUE(calls.empty()) << "a locked port does nothing";
  card(panel, kOpen)->ItemBtnClick();
  EXPECT_EQ(builds.ShowCount(), 0) << "the port already shown: the list only closes";
  EXPECT_TRUE(Only("HUD 9").empty()) << "opened from the port screen, the HUD stays hidden";

  // The tap before closed the first list, so the way to another port starts from a new one.
  panel = open();
  // Makes sure the first building found below was added by this tap and was not there before.
  EXPECT_FALSE(Model().PortBuildingData->UnLockPortLevelDic.ContainsKey(kOther));
  card(panel, kOther)->ItemBtnClick();
  ASSERT_EQ(builds.ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<int32_t>(builds.LastArgs(), 0), static_cast<int32_t>(kOther));
  EXPECT_EQ(Only("Build"), Calls{"Build 10"}) << "the screen is told the transition has ended";
  const auto* built = Model().PortBuildingData->UnLockPortLevelDic.Find(kOther);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(*built, std::vector<int32_t>{1}) << "a port seen for the first time has its first building";
}

TEST_F(PortInvestPanelTest, OpenedFromTheHudTheListGivesTheHudBackWhenItCloses) {
  auto* panel = Make<PortInvestPanel>("PortInvestPanel");
  panel->ThisScope = scope.get();
  panel->portInvestItem = engine::Ref<PortInvestItem>(Make<PortInvestItem>("Card"));
  // Without arguments the list counts as opened from the HUD, so closing has to bring the HUD
  // back. The second Close must not do it again.
  panel->Show({});
  calls.clear();
  panel->Close();
  panel->Close();
  EXPECT_EQ(Only("HUD 9"), Calls{"HUD 9 true"});
}

TEST_F(PortInvestPanelTest, UntilTheGuideIsDoneItPointsAtThePortCardOnceTheRowHasSettled) {
  // Three ports, so the third card (the guide's once the ports' pack is there) exists.
  PortInvestComfig config;
  config.Id = PortType::Boston;
  config.Infos = {option};
  scope->assets->General().PortInvestComfigs.Set(PortType::Boston, std::make_shared<const PortInvestComfig>(config));
  auto tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PortInvestPanel.prefab");
  ASSERT_TRUE(tpl);
  for (bool done : {true, false}) {
    SCOPED_TRACE(done);
    Model().TutorialData->PortInvest = done;
    tutorial->guideSteps.clear();
    engine::GameObject* root = tpl->Instantiate();
    objects.push_back(root);
    auto* panel = root->GetComponent<PortInvestPanel>();
    panel->ThisScope = scope.get();
    panel->Show({});
    ASSERT_EQ(panel->Items().size(), 3u);
    EXPECT_TRUE(tutorial->guideSteps.empty()) << "not while the cards fly in";
    // Twenty steps of 0.05 s are one second, enough for the row to come to rest.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.05f);
    if (done) {
      EXPECT_TRUE(tutorial->guideSteps.empty());
    } else {
      ASSERT_EQ(tutorial->guideSteps.size(), 1u);
      EXPECT_EQ(tutorial->guideSteps[0].step, "PortInvest3");
      EXPECT_EQ(tutorial->guideSteps[0].target.Get(), panel->Items()[2]->GetItemBtnRect());
      // Needed beside the comparison above, which would also hold if both sides were null.
      EXPECT_NE(tutorial->guideSteps[0].target.Get(), nullptr);
    }
  }
}

TEST_F(PortInvestPanelTest, TheOptionPanelShowsThePointsAndRecoloursItsPricesAsTheyChange) {
  SetLevel(3);
  Points(4);
  auto tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PortInvestInfoPanel.prefab");
  ASSERT_TRUE(tpl);
  engine::GameObject* root = tpl->Instantiate();
  objects.push_back(root);
  auto* panel = root->GetComponent<PortInvestInfoPanel>();
  panel->ThisScope = scope.get();
  // Set before the points change, or ForwardingOptions would drop the message that recolours the
  // prices.
  options->panel = engine::Ref<PortInvestInfoPanel>(panel);
  panel->Show(sys::MakeArgs(kOpen));
  ASSERT_TRUE(panel->InvestBtnCon && panel->InvestBtnCon->investText);
  EXPECT_EQ(panel->InvestBtnCon->investText->text(), "4");
  ASSERT_EQ(panel->Items().size(), 1u);
  PortInvestInfoItem* card = panel->Items()[0].Get();
  EXPECT_TRUE(card->PriceRed());
  // 4 + 1 reaches the price of 5. The colour is checked before any frame runs, so the message has
  // to arrive during this call, while the counter's text gets a second to catch up.
  Model().AddInvest(1, mc::AddPropertyType::None, "");
  EXPECT_FALSE(card->PriceRed()) << "the counter tells the panel as the points change";
  for (int i = 0; i < 20; ++i) engine::Engine::Step(0.05f);
  EXPECT_EQ(panel->InvestBtnCon->investText->text(), "5");
  // 5 - 2 leaves 3, below the price again, so the colour must change in both directions.
  Model().ReduceInvest(2);
  EXPECT_TRUE(card->PriceRed());
  // Cleared before TearDown destroys the panel, so no later message is passed to it.
  options->panel = nullptr;
}

}  // namespace
}  // namespace voyagetest
