// The recruiting panel on its bundled template over the real recruiting manager: the main view by
// display type, a draw's reveal and hand-back, re-draws, confirming and starting the voyage, the
// pooled cards, and the vacancy tip and reward notes pop-ups on theirs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/scroll/ScrollView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "progression/ProgressionExecutors.h"
#include "store/shop/ShopExecutors.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "ui/voyage/AssuresRewardReadMeItem.h"
#include "ui/voyage/AssuresRewardReadMePanel.h"
#include "ui/voyage/AssuresTipPopPanel.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "voyage/recruit/RecruitFixture.h"
#include "support/BundledTemplate.h"

namespace recruittest {
namespace {

namespace mc = MaroviaCommon;

// Replaces the vacancy tip's executor and keeps the arguments instead of opening a pop-up, so a
// test can inspect the display and run the confirm action when it chooses.
class RecordingTip : public AssuresTipPopUIExecutor {
  SYS_TYPE(RecordingTip, "Test.RecordingTip", AssuresTipPopUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    last = args;
  }
  int32_t shows = 0;
  sys::Args last;
};

// Keeps the text of each toast, its first argument, in the order shown.
class RecordingToast : public ToastUIExecutor {
  SYS_TYPE(RecordingToast, "Test.RecordingToast", ToastUIExecutor)
 public:
  void Show(const sys::Args& args) override { texts.push_back(sys::ArgAt<std::string>(args, 0)); }
  std::vector<std::string> texts;
};

std::unique_ptr<engine::Template> LoadTemplate(const std::string& address) {
  return testsupport::BundledTemplate(address);
}

// Steps the engine in frames of 0.02 s. The sum of the steps is not exact in floating point, so
// the small margin keeps a last rounding error from adding a frame: 0.1 s is meant to be five
// frames, not six. The checks in the middle of animations depend on that.
void RunFor(float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
}

// False for a null component. It reads the object's own flag only, so a widget under a hidden
// parent can still count as active.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

// Runs the real panel with recording executors around it. The order in a test is Begin, then
// changes to the game's state, then Open; SetUp only installs the hook that adds the services. The
// recorders are members created once per test, so what they have counted survives a Restart.
class AssuresPanelTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    // The earlier hook is copied and called first so its services are kept; the lambda would
    // recurse if it called moreServices itself.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<AssuresTipPopUIExecutor>(tip).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register(diamondShortage).As<Vosk::IExecutor>();
      s.Register(shortage).As<Vosk::IExecutor>();
      s.Register(newRole).As<Vosk::IExecutor>();
    };
  }
  // Panels are destroyed ahead of the base TearDown because they hold a raw pointer to the scope.
  // The references give null for a panel that is already gone, so nothing is destroyed twice.
  void TearDown() override {
    for (auto& go : roots)
      if (engine::GameObject* live = go.Get()) engine::DestroyImmediate(live);
    RecruitTest::TearDown();
  }
  // A game at Miami bound for Boston (fuel 7) with `places` recruiting places.
  void Begin(int32_t places, bool tutorialDone = true) {
    StartRecruiting(places, tutorialDone);
    AddPort(PortType::Miami, 1, 10, 3);
    AddPort(PortType::Boston, 1, 10, 7);
    Voyage().UnLockPortDic.Set(PortType::Miami, false);
    Voyage().UnLockPortDic.Set(PortType::Boston, false);
  }
  // Builds the panel on the first call and shows the same object on later ones, which is what the
  // tests that reopen it rely on. Only Restart makes the next call build a new one.
  AssuresPanel& Open() {
    if (!panel) {
      // Restart leaves the template in place, so a table of cases loads it once.
      if (!tpl) tpl = LoadTemplate("MaroviaCore/Prefabs/UIPanels/AssuresPanel.prefab");
      engine::GameObject* root = tpl->Instantiate();
      roots.emplace_back(root);
      panel = root->GetComponent<AssuresPanel>();
      // Nothing injects the scope here, so it is set by hand, and before Show.
      panel->ThisScope = scope.get();
    }
    panel->Show({});
    engine::Engine::Step(0.02f);  // the panel starts and wires its buttons
    return *panel;
  }
  // The path starts at the panel's root. A missing path gives null, which callers must expect
  // before using the result.
  engine::GameObject* Find(const std::string& path) const {
    engine::Transform* t = panel->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // Counts direct children that carry an AssuresItem. With activeOnly false the hidden cards
  // waiting for reuse are counted too, which tells reused cards from new ones.
  int32_t CardsUnder(engine::RectTransform* parent, bool activeOnly) const {
    int32_t n = 0;
    for (int32_t i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* go = parent->GetChild(i)->gameObject();
      if (go->GetComponent<AssuresItem>() && (!activeOnly || go->activeSelf())) ++n;
    }
    return n;
  }
  // True only when all three buttons are active, so a false result means at least one is hidden,
  // not that all of them are. The panel must have been opened.
  bool ButtonsShown() const {
    return Active(panel->DiamondAssuresBtn.Get()) && Active(panel->ConfirmBtn.Get()) && Active(panel->AdAssuresBtn.Get());
  }
  // Draws and runs the reveal to its hand-back.
  void DrawAndReveal() {
    panel->NoAssuresBtnOnClick();
    RunFor(6.0f);
  }
  // A fresh game for the next case of a table.
  void Restart() {
    // The old panel has to be destroyed while roots still lists it; only then are the pointers
    // dropped. Any reference that Open returned earlier is dead after this.
    TearDown();
    panel = nullptr;
    roots.clear();
    SetUp();
  }
  // Picks the recorded calls that begin with "HUD" and the message number. The arguments stay in
  // the string, as in "HUD 9 false".
  Calls Hud(int32_t msg) const {
    Calls out;
    for (const auto& c : calls)
      if (c.rfind("HUD " + std::to_string(msg), 0) == 0) out.push_back(c);
    return out;
  }

  std::shared_ptr<RecordingTip> tip = std::make_shared<RecordingTip>();
  std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
  std::shared_ptr<NotEnoughDiamondExecutor> diamondShortage = std::make_shared<NotEnoughDiamondExecutor>();
  std::shared_ptr<AllNotEnoughUIExecutor> shortage = std::make_shared<AllNotEnoughUIExecutor>();
  std::shared_ptr<NewRolePanelExecutor> newRole = std::make_shared<NewRolePanelExecutor>();
  std::unique_ptr<engine::Template> tpl;
  std::vector<engine::Ref<engine::GameObject>> roots;  // a started voyage destroys its panel
  // Not owned: the object belongs to the engine and is destroyed through roots.
  AssuresPanel* panel = nullptr;
};

// The helpers are static and work on plain values, so no game is started.
TEST(AssuresItemTextTest, StayTimesBonusesAndBackgrounds) {
  struct Stay {
    int32_t seconds;
    bool resident, checkin, neverLeaves;
    const char* text;
  };
  // Seconds are cut down to whole minutes (61 s reads "1m"). A resident shows "∞" unless the
  // checkin flag is set as well, and neverLeaves shows "∞" without the resident flag.
  const Stay stays[] = {{0, false, false, false, "0m"},   {61, false, false, false, "1m"}, {60, false, false, false, "1m"},
                        {120, false, false, false, "2m"}, {120, true, false, false, "∞"}, {120, true, true, false, "2m"},
                        {120, false, false, true, "∞"}};
  for (const Stay& s : stays)
    EXPECT_EQ(AssuresItem::StayText(s.seconds, s.resident, s.checkin, s.neverLeaves), s.text) << s.seconds << " s";
  // Only the part above 1 is printed: 1.5 becomes 50 percent.
  EXPECT_EQ(AssuresItem::BonusText(1.5f), "+50%");
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, true).card, "img_resident_list_card_level_0_repeat");
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, false).card, "img_resident_list_card_level_0");
  // Level 0 shares the level-1 bar, unlike the card image, which has a level 0 of its own.
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, false).bar, "img_resident_list_card_bar_level_1");
  EXPECT_EQ(AssuresItem::BackgroundsOf(3, true).top, "img_resident_list_card_top_level_3");
}

// Runs one game per display type and checks which buttons, lists, tip and counts the main view
// shows for it. A wrong type stops the test, since the later expectations are worked out from the
// type in the row.
TEST_F(AssuresPanelTest, TheMainViewFollowsTheDisplayType) {
  struct Case {
    const char* name;
    int32_t places, staying;
    bool withDestination;
    bool confirmed;  // recruits already confirmed for the next departure
    SolicitingDisplayType type;
    int32_t aboard;  // the count the panel shows
  };
  const Case rows[] = {{"empty", 4, 0, true, false, SolicitingDisplayType::Empty, 0},
                      {"not full", 4, 1, true, false, SolicitingDisplayType::NotFull, 1},
                      {"full", 2, 2, true, false, SolicitingDisplayType::Full, 2},
                      {"full without a destination", 2, 2, false, false, SolicitingDisplayType::Full, 2},
                      // The confirmed recruits are topped up with ordinary ones to the places left.
                      {"recruited, rooms left", 4, 1, true, true, SolicitingDisplayType::SolicitedNotFull, 4}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin(r.places);
    // With the destination cleared first, the later check on the full row proves that the panel
    // picked one.
    if (!r.withDestination) Voyage().EndPort = PortType::None;
    for (int32_t i = 0; i < r.staying; ++i) Staying(10 + i, i == 0 ? Three1 : Three2);
    if (r.confirmed) {
      ASSERT_FALSE(scope->assets->NormalRoleTypes.empty());
      const R role = scope->assets->NormalRoleTypes.front();
      const VisitorConfig& row = scope->assets->GetVisitorConfig(role);
      // Stands for a draw that was confirmed earlier. On opening, the list must grow from this one
      // entry to 4 - 1 = 3, and the count then reads 1 + 3 = 4 of 4.
      Record().ConfirmInfos.push_back(
          std::make_shared<VisitorInfo>(0, role, static_cast<B>(-1), -1, row.SkName, row.IsSpecial, row.Duration));
    }
    AssuresPanel& p = Open();
    ASSERT_EQ(p.CurrentDisplay()->DisplayType, r.type);
    const bool full = r.type == SolicitingDisplayType::Full;
    const bool sails = full || r.type == SolicitingDisplayType::SolicitedNotFull;
    EXPECT_EQ(Active(p.startSailingBtn.Get()), sails);
    EXPECT_EQ(Active(p.NoAssuresBtn.Get()), !sails);
    EXPECT_EQ(Active(p.newItemContent.Get()), r.type != SolicitingDisplayType::NotFull);
    // The cards sit further apart when the list of new recruits is hidden, which is the NotFull
    // case alone.
    EXPECT_FLOAT_EQ(p.itemContentGroup->spacing(), r.type == SolicitingDisplayType::NotFull ? 60.0f : 24.0f);
    const bool tipShown = r.type != SolicitingDisplayType::SolicitedNotFull;
    EXPECT_EQ(Active(p.NoEarningsTip.Get()), tipShown);
    engine::Transform* tipParent = p.NoEarningsTip->transform()->parent();
    if (tipShown) {
      // The same tip object is moved from one container to the other, so its parent shows which
      // layout was applied.
      EXPECT_EQ(tipParent, r.type == SolicitingDisplayType::Empty ? p.NoContent->transform() : p.ItemContent->transform());
    }
    EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), r.staying);
    EXPECT_EQ(p.peopleNumText->text(), std::to_string(r.aboard) + "/" + std::to_string(r.places));
    if (r.confirmed) {
      EXPECT_EQ(Record().ConfirmInfos.size(), static_cast<size_t>(r.places - r.staying));
    }
    if (full) {
      EXPECT_NE(Voyage().EndPort, PortType::None) << "a destination is picked";
      EXPECT_EQ(p.gasText->text(), "-" + std::to_string(p.OilNum()));
    }
    Restart();
  }
}

// The first group of checks runs right after the tap with no frame between; the second runs after
// the reveal has played out.
TEST_F(AssuresPanelTest, ADrawRevealsItsCardsAndThenPopsTheButtonsIn) {
  Begin(9);
  SetPool(RecruitPoolID::Normal, 0, {Row({{1, 100}})});
  AssuresPanel& p = Open();
  p.NoAssuresBtnOnClick();
  AssuresContent* overlay = p.Overlay();
  ASSERT_TRUE(Active(overlay));
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(Active(p.AssuresPanelMask.Get()));
  // Only active cards are counted, since returned ones may stay under the same parent, hidden.
  EXPECT_EQ(CardsUnder(p.newItemContent.Get(), true), 0) << "the main view's cards went back to their pool";
  RunFor(6.0f);
  EXPECT_EQ(overlay->RenderedItems().size(), p.CurrentDisplay()->Infos.size());
  EXPECT_EQ(overlay->ShowItemCount(), -1);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FALSE(Active(p.AssuresPanelMask.Get()));
  EXPECT_FLOAT_EQ(p.ConfirmBtn->transform()->localScale().x, 1.0f);
}

// Pairs a list that renders more cards than the reveal covers with one that renders fewer. In the
// second, cards 13 to 24 are never built, and the buttons must still return.
TEST_F(AssuresPanelTest, TheRevealCoversAtMost24CardsAndEndsOnTheLastRenderedOne) {
  struct Case {
    const char* name;
    float viewportHeight;
  };
  // A tall list renders 28 cards at once; a short one only 12.
  const Case rows[] = {{"24 of 30 animated", 1500.0f}, {"12 rendered", 500.0f}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin(30);
    SetPool(RecruitPoolID::Normal, 0, {Row({{1, 100}})});
    AssuresPanel& p = Open();
    auto* list = Find("_assuresContent/list")->GetComponent<ScrollView>();
    // Resized before the draw, because the height decides how many cards the list builds.
    list->viewport()->SetSizeDelta({830.0f, r.viewportHeight});
    list->transform()->GetComponent<engine::RectTransform>()->SetSizeDelta({830.0f, r.viewportHeight});
    p.NoAssuresBtnOnClick();
    ASSERT_EQ(p.CurrentDisplay()->Infos.size(), 30u);
    // 30 recruits are cut to 24 whatever the viewport's height is.
    EXPECT_EQ(p.Overlay()->ShowItemCount(), 24);
    RunFor(8.0f);
    EXPECT_TRUE(ButtonsShown()) << "the hand-back came";
    EXPECT_EQ(p.Overlay()->ShowItemCount(), -1);
    Restart();
  }
}

// The only room is a level-2 one, so the re-draw's star and count must land on the level-2 row of
// the overlay.
TEST_F(AssuresPanelTest, AReDrawFillingARoomFliesItsStarAndCountsTheRow) {
  Begin(3);
  Room(102001, B::GuestRoomLv2);
  SetPool(RecruitPoolID::Normal, 0, {Row({{0, 100}})});
  SetPool(RecruitPoolID::Diamond, 2, {Row({{0, 100}}, {0, 1.0f, 0})});
  Model().PropertySaveData->Diamond = 50;
  AssuresPanel& p = Open();
  DrawAndReveal();
  ASSERT_TRUE(ButtonsShown());
  p.AssuresBtnOnClick(false);
  // The 10 diamonds leave at the tap, before the new reveal has run a frame.
  EXPECT_EQ(Model().GetDiamond(), 40);
  EXPECT_FALSE(ButtonsShown());
  RunFor(6.0f);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(p.Overlay()->StarNum(GuestRoomLevel::Level2), 1);
  EXPECT_EQ(p.Overlay()->twoAtCount->text(), "<color=#399306>1</color>");
  EXPECT_TRUE(Active(p.Overlay()->twoStar.Get()));
}

// A pop-up is due only when a re-draw earns the role, and it holds the buttons back until it is
// hidden.
TEST_F(AssuresPanelTest, OnlyAReDrawEarningTheRewardRoleShowsTheNewRoleBeforeTheButtons) {
  Begin(3);
  SetRewardRows({{2, One1}, {5, Two1}});
  Model().PropertySaveData->Diamond = 50;
  AssuresPanel& p = Open();
  DrawAndReveal();
  EXPECT_EQ(newRole->ShowCount(), 0) << "a first draw never shows the new role";
  ASSERT_TRUE(ButtonsShown());
  p.AssuresBtnOnClick(false);
  ASSERT_EQ(p.CurrentDisplay()->GetRewardRole, One1);
  RunFor(6.0f);
  ASSERT_EQ(newRole->ShowCount(), 1);
  EXPECT_FALSE(ButtonsShown()) << "the buttons wait for the pop-up";
  auto roles = sys::ArgAt<NewRoleInfoListPtr>(newRole->LastArgs(), 0);
  ASSERT_EQ(roles->size(), 1u);
  EXPECT_EQ(roles->front()->RoleType, One1);
  auto options = sys::ArgAt<std::shared_ptr<NewRolePanelInfo>>(newRole->LastArgs(), 1);
  EXPECT_FALSE(options->ShowReplenishAnim);
  // The recording executor never closes anything, so the test calls the hide callback to let the
  // buttons in.
  options->OnHide();
  RunFor(1.0f);
  EXPECT_TRUE(ButtonsShown());
}

// The tutorial game shows that neither re-draw button costs anything; the second game covers the
// price, the shortage and the limit of two paid re-draws.
TEST_F(AssuresPanelTest, ReDrawsAreFreeInTheTutorialAndOtherwiseCheckedAndPaid) {
  {
    SCOPED_TRACE("tutorial");
    Begin(4, false);
    Model().PropertySaveData->Diamond = 50;
    AssuresPanel& p = Open();
    EXPECT_FALSE(Active(p.ADIcon.Get()));
    DrawAndReveal();
    p.AssuresBtnOnClick(false);
    p.AssuresBtnOnClick(true);
    // The balance was large enough to pay, so 50 left means free and not turned down.
    EXPECT_EQ(Model().GetDiamond(), 50) << "nothing is spent";
    EXPECT_TRUE(Active(p.ADIcon.Get()));
    EXPECT_EQ(Get<TutorialManager>().recruitSteps >= 2, true);
    Restart();
  }
  Begin(4);
  Model().PropertySaveData->Diamond = 5;
  AssuresPanel& p = Open();
  DrawAndReveal();
  p.AssuresBtnOnClick(false);
  ASSERT_EQ(diamondShortage->ShowCount(), 1);
  // The second argument is the whole price, not the 5 diamonds that are missing.
  EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 10);
  EXPECT_EQ(Model().GetDiamond(), 5);
  // Enough for two re-draws with 5 left over: 25 - 10 - 10.
  Model().PropertySaveData->Diamond = 25;
  p.AssuresBtnOnClick(false);
  RunFor(6.0f);
  p.AssuresBtnOnClick(false);
  RunFor(6.0f);
  EXPECT_EQ(Model().GetDiamond(), 5) << "two paid re-draws";
  EXPECT_EQ(Get<TrackManager>().assuresCount, 2);
  // Refilled so that the third tap can only be stopped by the limit.
  Model().PropertySaveData->Diamond = 25;
  p.AssuresBtnOnClick(false);
  EXPECT_EQ(Model().GetDiamond(), 25) << "past the limit nothing is spent";
  EXPECT_EQ(toast->texts.size(), 1u);
}

// With a room still free, confirming must ask first; the voyage starts only once the action handed
// to the tip is run.
TEST_F(AssuresPanelTest, ConfirmingWithAFreeRoomAsksThroughTheVacancyTip) {
  Begin(3);
  Room(101101, B::GuestRoomLv1);
  // Far more than the 7 the trip costs, so fuel cannot be what holds the start back.
  Model().PropertySaveData->Oil = 100;
  AssuresPanel& p = Open();
  DrawAndReveal();
  // The tip is asked for only because rooms are vacant, so the test has no meaning without one.
  ASSERT_FALSE(p.CurrentDisplay()->VacantRoomInfos.empty());
  p.OnConfirmClick();
  ASSERT_EQ(tip->shows, 1);
  EXPECT_TRUE(Hud(19).empty()) << "nothing starts before the tip confirms";
  auto shown = sys::ArgAt<std::shared_ptr<SolicitingDisplay>>(tip->last, 0);
  EXPECT_EQ(shown->VacantRoomInfos.size(), p.CurrentDisplay()->VacantRoomInfos.size());
  // Plays the player's confirmation. The overlay closes within this call, while the start message
  // comes only after some frames.
  sys::ArgAt<sys::Action<>>(tip->last, 1)();
  EXPECT_FALSE(Active(p.Overlay()));
  RunFor(2.0f);
  EXPECT_EQ(Hud(19).size(), 1u);
}

// Uses the exact cost and one unit less, and taps twice in a row each time, so that a second
// charge or a second start would show.
TEST_F(AssuresPanelTest, StartingTheVoyageSpendsTheCostAtTheTapOnceOrAsksForTheMissingFuel) {
  struct Case {
    int32_t fuel;
    bool starts;
  };
  // The order counts: the shortage recorder is not reset between rows, so the row expecting no
  // shortage has to come before the one that raises its count to 2.
  const Case rows[] = {{7, true}, {6, false}};
  for (const Case& r : rows) {
    SCOPED_TRACE(std::to_string(r.fuel) + " fuel");
    Begin(2);
    Staying(10, Three1);
    Staying(11, Three2);
    Model().PropertySaveData->Oil = r.fuel;
    Voyage().OilCost = 99;  // a stale stored cost is not what is checked
    AssuresPanel& p = Open();
    p.ConfirmBtnOnClick();
    p.ConfirmBtnOnClick();
    RunFor(2.0f);
    // The cost is worked out again even when the start is refused, so 99 is replaced by 7 in both
    // rows.
    EXPECT_EQ(Voyage().OilCost, 7);
    if (r.starts) {
      EXPECT_EQ(Hud(19).size(), 1u) << "started once";
      // 7 - 7 = 0: the second tap took nothing more.
      EXPECT_EQ(Model().GetOil(), 0);
      EXPECT_EQ(shortage->ShowCount(), 0);
      EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
    } else {
      EXPECT_TRUE(Hud(19).empty());
      EXPECT_EQ(Model().GetOil(), 6);
      // A refused tap does not block the next one, so each of the two asks for fuel.
      ASSERT_EQ(shortage->ShowCount(), 2);
      EXPECT_EQ(sys::ArgAt<mc::GoodsType>(shortage->LastArgs(), 0), mc::GoodsType::Oil);
      // Here the amount is what is missing, 7 - 6 = 1, and not the full cost.
      EXPECT_EQ(sys::ArgAt<int32_t>(shortage->LastArgs(), 1), 1);
      EXPECT_EQ(Hud(9).front(), "HUD 9 false");
    }
    Restart();
  }
}

// Cards are kept when the panel is hidden. Reopening with the same guests must create none, and
// one guest more must still get a card.
TEST_F(AssuresPanelTest, ReopeningReusesThePooledCards) {
  Begin(6);
  Staying(10, Three1);
  Staying(11, Three2);
  AssuresPanel& p = Open();
  // Hidden cards are included, so a card created needlessly on reopening would raise this number.
  const int32_t made = CardsUnder(p.passItemContent.Get(), false);
  EXPECT_EQ(made, 2);
  p.HidePanel();
  // The panel closes over several frames, so its state is checked only after they have run.
  RunFor(1.0f);
  EXPECT_FALSE(p.gameObject()->activeSelf());
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
  Open();
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), false), made) << "no new card";
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), 2);
  Staying(12, Four1);
  p.HidePanel();
  RunFor(1.0f);
  Open();
  EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), 3) << "a longer list gets a card per entry";
}

// Checks the strip alone, with displays made by hand: first the numbers for each case, then the
// timing of the pulse when the count goes up by one.
TEST_F(AssuresPanelTest, TheRewardStripCountsTowardItsRoleOrTheNextRowAndPulsesOnAStep) {
  struct Case {
    const char* name;
    int32_t advanced, target;  // of the display
    int32_t index;             // the record's reward row
    int32_t nextFrequency;     // of that row
    bool shown;
    const char* count;
    const char* max;
    float bar;
  };
  // A full bar is 214 wide, so 3 of 10 gives 64.2. Once the target is reached, the count starts
  // again at 0 toward the next row's frequency. A frequency of 0 draws a full bar and no division
  // by zero, and an index past the table hides the strip.
  const Case rows[] = {{"on the way", 3, 10, 0, 4, true, "3", "/10", 64.2f},
                      {"reached: the next row from 0", 10, 10, 0, 4, true, "0", "/4", 0.0f},
                      {"a next row of 0 draws full", 10, 10, 0, 0, true, "0", "/0", 214.0f},
                      {"no row left hides the strip", 10, 10, 3, 4, false, "", "", 0.0f}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin(3);
    // The table has a single row, so index 0 finds it and index 3 is past its end.
    SetRewardRows({{r.nextFrequency, Two1}});
    AssuresPanel& p = Open();
    Record().RewardRoleIndex = r.index;
    AssuresRewardRoleView* strip = p.rewardRoleView.Get();
    ASSERT_NE(strip, nullptr);
    // Made active first, so a hidden strip afterwards can only be the work of Init.
    strip->gameObject()->SetActive(true);
    SolicitingDisplay display;
    display.AdvancedSolicitingTimes = r.advanced;
    display.TargetSolicitingTimes = r.target;
    display.TargetRewardRole = One1;
    strip->Init(&display);
    EXPECT_EQ(strip->gameObject()->activeSelf(), r.shown);
    if (r.shown) {
      EXPECT_EQ(strip->progressText->text(), r.count);
      EXPECT_EQ(strip->progressMax->text(), r.max);
      EXPECT_NEAR(strip->progressBar->rect().width, r.bar, 1e-3f);
    }
    Restart();
  }

  // A step: the count grows, is redrawn from the display at its largest, shrinks back, and then
  // the caller goes on, once.
  Begin(3);
  AssuresPanel& p = Open();
  AssuresRewardRoleView* strip = p.rewardRoleView.Get();
  strip->gameObject()->SetActive(true);
  // The strip keeps the pointer and reads the display again during the pulse, so this object has
  // to live until the animation is over.
  SolicitingDisplay display;
  display.AdvancedSolicitingTimes = 3;
  display.TargetSolicitingTimes = 10;
  display.TargetRewardRole = One1;
  strip->Init(&display);
  // Changed without another Init, so the text stays at "3" until the pulse redraws it.
  display.AdvancedSolicitingTimes = 4;
  int32_t after = 0;
  strip->ProgressAnima([&after] { ++after; });
  engine::Transform* count = strip->progressText->transform();
  // The pulse is sampled after 0.1 s, still growing with the old text, after 0.2 s, redrawn but
  // not finished, and after 0.4 s, back to normal size with the callback run once.
  RunFor(0.1f);
  EXPECT_GT(count->localScale().x, 1.0f);
  EXPECT_EQ(strip->progressText->text(), "3");
  RunFor(0.1f);
  EXPECT_EQ(strip->progressText->text(), "4");
  EXPECT_EQ(after, 0);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(count->localScale().x, 1.0f);
  EXPECT_EQ(after, 1);
  // 4 / 10 * 214 = 85.6.
  EXPECT_NEAR(strip->progressBar->rect().width, 85.6f, 1e-3f);
}

// One back press closes one layer: the explanation goes first and the panel stays. While the
// draw's overlay is open the press does nothing.
TEST_F(AssuresPanelTest, TheBackKeyClosesTheExplanationThenThePanelButWaitsForTheOverlay) {
  Begin(4);
  AssuresPanel& p = Open();
  p.ShowDesView();
  p.Invoke(AssuresPanel::InvokeHidePanel, {});
  EXPECT_FALSE(Active(p._assuresDesItem.Get()));
  EXPECT_TRUE(p.gameObject()->activeSelf());
  p.NoAssuresBtnOnClick();
  p.Invoke(AssuresPanel::InvokeHidePanel, {});
  // Hiding takes time, so a second is run before concluding that the press was ignored.
  RunFor(1.0f);
  EXPECT_TRUE(p.gameObject()->activeSelf()) << "ignored while the overlay is open";
  // Brings the total to six seconds, the time the other tests give a reveal, before the draw is
  // confirmed.
  RunFor(5.0f);
  p.OnConfirmClick();
  EXPECT_TRUE(p.gameObject()->activeSelf());
}

// ---- the pop-ups ----

class AssuresPopUpTest : public RecruitTest {
 protected:
  // A pop-up that closed itself has left the reference empty, so only one still open is destroyed
  // here.
  void TearDown() override {
    if (engine::GameObject* live = root.Get()) engine::DestroyImmediate(live);
    RecruitTest::TearDown();
  }
  template <class P>
  P& Load(const std::string& name) {
    // Each call replaces the template and the tracked root, so a test must close one pop-up before
    // loading the next; TearDown knows only the last.
    tpl = LoadTemplate("MaroviaCore/UIPanelsSync/" + name + ".prefab");
    engine::GameObject* made = tpl->Instantiate();
    root = made;
    P* p = made->GetComponent<P>();
    p->ThisScope = scope.get();
    return *p;
  }
  std::unique_ptr<engine::Template> tpl;
  engine::Ref<engine::GameObject> root;  // closing destroys the pop-up
};

// Uses one full level, one partly filled and one absent. Closing and confirming are tried on
// separate pop-ups, because closing destroys the first.
TEST_F(AssuresPopUpTest, TheTipColoursEachLevelAndItsButtonsOnlyCloseOrConfirm) {
  StartRecruiting(3);
  auto display = std::make_shared<SolicitingDisplay>();
  // Level 3 has 2 of 2 and is coloured as full, level 1 has 1 of 3 and gets the other colour, and
  // level 2 has no entry, so its star is hidden.
  display->VacantRoomInfos.emplace_back(GuestRoomLevel::Level3, 2);
  display->VacantRoomInfos.back().CurNum = 2;
  display->VacantRoomInfos.emplace_back(GuestRoomLevel::Level1, 3);
  display->VacantRoomInfos.back().CurNum = 1;
  int32_t confirmed = 0;
  sys::Action<> confirm = [&confirmed] { ++confirmed; };
  auto& tipPanel = Load<AssuresTipPopPanel>("AssuresTipPopPanel");
  tipPanel.Show(sys::MakeArgs(display, confirm));
  EXPECT_EQ(tipPanel.threeAtCount->text(), "<color=#399306>2</color>");
  EXPECT_EQ(tipPanel.threeMaxCount->text(), "/2");
  EXPECT_EQ(tipPanel.oneAtCount->text(), "<color=#CB1B1B>1</color>");
  EXPECT_FALSE(Active(tipPanel.twoStar.Get()));
  EXPECT_TRUE(Active(tipPanel.oneStar.Get()));
  tipPanel.Close();
  EXPECT_EQ(confirmed, 0) << "closing never confirms";
  // The earlier reference died with Close, so a new pop-up is built with the same display and
  // action.
  auto& again = Load<AssuresTipPopPanel>("AssuresTipPopPanel");
  again.Show(sys::MakeArgs(display, confirm));
  again.OnConfirm();
  EXPECT_EQ(confirmed, 1);
}

// The record's index splits the rows: those before it are received, the one at it is current, and
// those after it are locked.
TEST_F(AssuresPopUpTest, TheNotesShowEarnedCurrentAndLockedRows) {
  struct Case {
    const char* name;
    size_t tableRows;
    int32_t index, frequency, advanced;
    size_t shownRows;
    float bar;
    bool line;
  };
  // The six-row table shows only five rows. Widths are parts of 214: 3 of 10 gives 64.2 and 1 of 4
  // gives 53.5, while a frequency of 0 fills the bar. With index 5 in a table of three every row
  // is received, so there is no current row, and -1 skips its checks.
  const Case rows[] = {{"current row 2 at 3 of 10", 6, 2, 10, 3, 5, 64.2f, true},
                      {"a short table", 3, 1, 4, 1, 3, 53.5f, true},
                      {"past the table's end", 3, 5, 4, 0, 3, -1.0f, false},
                      {"a frequency of 0", 5, 0, 0, 0, 5, 214.0f, true}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    StartRecruiting(3);
    std::vector<std::pair<int32_t, R>> table;
    // Only the current row takes the frequency of the case; the others get 5, so reading the wrong
    // row would change the bar and the text.
    for (size_t i = 0; i < r.tableRows; ++i) table.emplace_back(static_cast<int32_t>(i) == r.index ? r.frequency : 5, One1);
    SetRewardRows(table);
    Record().RewardRoleIndex = r.index;
    // The record is completed before Show, since the rows are built from it.
    Record().AdvancedSolicitingTimes = r.advanced;
    auto& notes = Load<AssuresRewardReadMePanel>("AssuresRewardReadMePanel");
    notes.Show({});
    std::vector<AssuresRewardReadMeItem*> shown;
    for (int32_t i = 0; i < notes.itemCon->childCount(); ++i)
      shown.push_back(notes.itemCon->GetChild(i)->gameObject()->GetComponent<AssuresRewardReadMeItem>());
    // Stops on a wrong count, because the current row is looked up by index below.
    ASSERT_EQ(shown.size(), r.shownRows);
    for (size_t i = 0; i < shown.size(); ++i) {
      const int32_t idx = static_cast<int32_t>(i);
      EXPECT_EQ(shown[i]->receivedView->activeSelf(), idx < r.index) << "row " << i;
      EXPECT_EQ(shown[i]->lockIcon->activeSelf(), idx > r.index) << "row " << i;
      EXPECT_EQ(shown[i]->curBg->activeSelf(), idx == r.index) << "row " << i;
    }
    if (r.bar >= 0.0f) {
      AssuresRewardReadMeItem* cur = shown[static_cast<size_t>(r.index)];
      EXPECT_NEAR(cur->progressBar->rect().width, r.bar, 1e-3f);
      EXPECT_EQ(cur->progressText->text(), std::to_string(r.advanced) + "/" + std::to_string(r.frequency));
    }
    EXPECT_EQ(notes.remainingTimesText->gameObject()->activeSelf(), r.line);
    // Ends this game and its pop-up, then prepares the next, so no record or row carries over.
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace recruittest

