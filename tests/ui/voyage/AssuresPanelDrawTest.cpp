// The recruiting panel on its bundled template over the real recruiting manager: the cards'
// texts, the main view by display type, a draw's reveal and hand-back, and re-draws.
#include <gtest/gtest.h>

#include "ui/voyage/AssuresPanelWorld.h"

#include "common/ads/ADManager.h"

#include <memory>
#include <string>

#include "common/scroll/ScrollView.h"
#include "data/assets/BuiltInTables.h"
#include "ui/hud/counters/DiamondBtn.h"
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
#include "tutorial/TutorialPanelMsg.h"
#include "ui/hud/common/HudText.h"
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
#include "support/doubles/TrackManagerSpy.h"

namespace recruittest {
namespace {

using namespace assures;

// Covers the card's static helpers, which take plain values and need no panel or game, so this is
// a plain TEST without the fixture.
TEST(AssuresItemTextTest, StayTimesBonusesAndBackgrounds) {
  struct Stay {
    int32_t seconds;
    bool resident, checkin, neverLeaves;
    const char* text;
  };
  // Minutes are rounded down, so 61 s and 60 s both read "1m", and 0 still prints "0m". The
  // resident flag turns 120 s into "∞", but adding the checkin flag brings "2m" back. neverLeaves
  // gives "∞" on its own.
  const Stay stays[] = {{0, false, false, false, "0m"},   {61, false, false, false, "1m"}, {60, false, false, false, "1m"},
                        {120, false, false, false, "2m"}, {120, true, false, false, "∞"}, {120, true, true, false, "2m"},
                        {120, false, false, true, "∞"}};
  for (const Stay& s : stays)
    EXPECT_EQ(AssuresItem::StayText(s.seconds, s.resident, s.checkin, s.neverLeaves), s.text) << s.seconds << " s";
  // The bonus is the gain over 1: 1.5 gives (1.5 - 1) * 100 = 50.
  EXPECT_EQ(AssuresItem::BonusText(1.5f), "+50%");
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, true).card, "img_resident_list_card_level_0_repeat");
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, false).card, "img_resident_list_card_level_0");
  // At level 0 the bar borrows the level-1 image while the card uses its own level-0 one, so the
  // two numbers must not be assumed equal.
  EXPECT_EQ(AssuresItem::BackgroundsOf(0, false).bar, "img_resident_list_card_bar_level_1");
  EXPECT_EQ(AssuresItem::BackgroundsOf(3, true).top, "img_resident_list_card_top_level_3");
}

// Each row sets up a game, opens the panel and compares the widgets with the display type. Nearly
// all the expectations are computed from r.type, which is why the type itself is asserted first.
TEST_F(AssuresPanelTest, TheMainViewFollowsTheDisplayType) {
  struct Case {
    const char* name;
    int32_t places, staying;
    bool withDestination;
    bool confirmed;  // recruits already confirmed for the next departure
    SolicitingDisplayType type;
    int32_t aboard;  // the count the panel shows
  };
  // In the first four rows the count is just the guests staying. In the last it is 1 staying plus
  // 3 recruits, which gives "4/4".
  const Case rows[] = {{"empty", 4, 0, true, false, SolicitingDisplayType::Empty, 0},
                      {"not full", 4, 1, true, false, SolicitingDisplayType::NotFull, 1},
                      {"full", 2, 2, true, false, SolicitingDisplayType::Full, 2},
                      {"full without a destination", 2, 2, false, false, SolicitingDisplayType::Full, 2},
                      // The confirmed recruits are topped up with ordinary ones to the places left.
                      {"recruited, rooms left", 4, 1, true, true, SolicitingDisplayType::SolicitedNotFull, 4}};
  for (const Case& r : rows) {
    SCOPED_TRACE(r.name);
    Begin(r.places);
    // Removes the destination before the panel opens, so the check for a picked one further down
    // cannot pass on a port that was already set.
    if (!r.withDestination) Voyage().EndPort = PortType::None;
    for (int32_t i = 0; i < r.staying; ++i) Staying(10 + i, i == 0 ? Three1 : Three2);
    // Writes one recruit straight into the record instead of drawing. Opening the panel then has
    // to fill the rest: 4 places less 1 staying makes 3 entries.
    if (r.confirmed) {
      // front() on an empty list is undefined, so the test stops here if there are no ordinary
      // roles.
      ASSERT_FALSE(scope->assets->BuiltIn().NormalRoleTypes.empty());
      const R role = scope->assets->BuiltIn().NormalRoleTypes.front();
      const VisitorConfig& row = scope->assets->GetVisitorConfig(role);
      Record().ConfirmInfos.push_back(
          std::make_shared<VisitorInfo>(0, role, static_cast<B>(-1), -1, row.SkName, row.IsSpecial, row.Duration));
    }
    AssuresPanel& p = Open();
    ASSERT_EQ(p.CurrentDisplay()->DisplayType, r.type);
    const bool full = r.type == SolicitingDisplayType::Full;
    // Both types that can depart show the start button in place of the draw button; the two never
    // appear together.
    const bool sails = full || r.type == SolicitingDisplayType::SolicitedNotFull;
    EXPECT_EQ(Active(p.startSailingBtn.Get()), sails);
    EXPECT_EQ(Active(p.NoAssuresBtn.Get()), !sails);
    EXPECT_EQ(Active(p.newItemContent.Get()), r.type != SolicitingDisplayType::NotFull);
    EXPECT_FLOAT_EQ(p.itemContentGroup->spacing(), r.type == SolicitingDisplayType::NotFull ? 60.0f : 24.0f);
    const bool tipShown = r.type != SolicitingDisplayType::SolicitedNotFull;
    EXPECT_EQ(Active(p.NoEarningsTip.Get()), tipShown);
    engine::Transform* tipParent = p.NoEarningsTip->transform()->parent();
    // There is one tip object, moved between parents: under NoContent when nobody is aboard, under
    // ItemContent for the other types that show it. Its parent is not checked while it is hidden.
    if (tipShown) {
      EXPECT_EQ(tipParent, r.type == SolicitingDisplayType::Empty ? p.NoContent->transform() : p.ItemContent->transform());
    }
    EXPECT_EQ(CardsUnder(p.passItemContent.Get(), true), r.staying);
    EXPECT_EQ(p.peopleNumText->text(), std::to_string(r.aboard) + "/" + std::to_string(r.places));
    if (r.confirmed) {
      EXPECT_EQ(Record().ConfirmInfos.size(), static_cast<size_t>(r.places - r.staying));
    }
    if (full) {
      EXPECT_NE(Voyage().EndPort, PortType::None) << "a destination is picked";
      // Compared with the panel's own cost and not a fixed number, because the row without a
      // destination leaves the choice of port to the code under test.
      EXPECT_EQ(p.gasText->text(), "-" + std::to_string(p.OilNum()));
    }
    Restart();
  }
}

// Looks at the panel twice: straight after the tap, with no frame run in between, and again once
// the reveal has had six seconds to finish.
TEST_F(AssuresPanelTest, ADrawRevealsItsCardsAndThenPopsTheButtonsIn) {
  Begin(9);
  SetPool(RecruitPoolID::Normal, 0, {Row({{1, 100}})});
  AssuresPanel& p = Open();
  p.NoAssuresBtnOnClick();
  AssuresContent* overlay = p.Overlay();
  ASSERT_TRUE(Active(overlay));
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(Active(p.AssuresPanelMask.Get()));
  EXPECT_EQ(CardsUnder(p.newItemContent.Get(), true), 0) << "the main view's cards went back to their pool";
  RunFor(6.0f);
  // RenderedItems holds the cards the list has actually built, so it matches the drawn recruits
  // only when they all fit in the viewport, as they do here.
  EXPECT_EQ(overlay->RenderedItems().size(), p.CurrentDisplay()->Infos.size());
  // -1 means no reveal is running; during one this is the number of cards it covers.
  EXPECT_EQ(overlay->ShowItemCount(), -1);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FALSE(Active(p.AssuresPanelMask.Get()));
  // The buttons scale up as they pop in, so the animation has to finish at exactly full size.
  EXPECT_FLOAT_EQ(p.ConfirmBtn->transform()->localScale().x, 1.0f);
}

// The buttons must come back even when the list never builds all the cards the reveal covers. With
// 12 rendered, the 24th card does not exist, so the hand-back has to hang on the last rendered
// one.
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
    // The height decides how many cards get built, so the viewport and the list are both resized
    // before the draw fills them.
    list->viewport()->SetSizeDelta({830.0f, r.viewportHeight});
    list->transform()->GetComponent<engine::RectTransform>()->SetSizeDelta({830.0f, r.viewportHeight});
    p.NoAssuresBtnOnClick();
    ASSERT_EQ(p.CurrentDisplay()->Infos.size(), 30u);
    // The cap is min(30, 24) = 24 in both rows; the viewport's height does not lower it.
    EXPECT_EQ(p.Overlay()->ShowItemCount(), 24);
    RunFor(8.0f);
    EXPECT_TRUE(ButtonsShown()) << "the hand-back came";
    EXPECT_EQ(p.Overlay()->ShowItemCount(), -1);
    Restart();
  }
}

// Makes a first draw and then a diamond re-draw, with both pools pinned so that the recruits do
// not depend on the game's own tables.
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
  // 50 - 10 = 40, read before any frame runs: the price is taken at the tap, not after the reveal.
  EXPECT_EQ(Model().GetDiamond(), 40);
  EXPECT_FALSE(ButtonsShown());
  RunFor(6.0f);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(p.Overlay()->StarNum(GuestRoomLevel::Level2), 1);
  // The text is compared raw, so the colour tag around the count is part of what is expected.
  EXPECT_EQ(p.Overlay()->twoAtCount->text(), "<color=#399306>1</color>");
  EXPECT_TRUE(Active(p.Overlay()->twoStar.Get()));
  // The overlay's diamond counter shows what the re-draw left.
  ASSERT_TRUE(p.Overlay()->_diamondBtn && p.Overlay()->_diamondBtn->diamondText);
  EXPECT_EQ(p.Overlay()->_diamondBtn->diamondText->text(), "40");
}

// Follows the order of a rewarded re-draw: the role is known at the tap, the pop-up comes after
// the reveal, and the buttons come only after the pop-up is hidden.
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
  // The executor only records the call, so no real pop-up will ever close. The test runs the hide
  // callback itself, and without it the buttons would stay away.
  options->OnHide();
  RunFor(1.0f);
  EXPECT_TRUE(ButtonsShown());
}

// Adds an advert manager to the services of the panel fixture and keeps hold of it, so a test can
// change the readiness that the panel sees.
class AssuresAdvertTest : public AssuresPanelTest {
 protected:
  void SetUp() override {
    AssuresPanelTest::SetUp();
    // The previous hook is copied and called first, which keeps the services the panel fixture
    // adds. Calling moreServices by name inside the lambda would call itself without end.
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<ADManager>(ads).As<Vosk::IExecutor>();
    };
  }
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
};

// The advert re-draw button lights up while an advert is ready and goes dark when none is, as the
// adverts come and go with the panel open.
TEST_F(AssuresAdvertTest, TheAdvertButtonFollowsTheAdvertsReadinessWhileThePanelIsOpen) {
  Begin(4);
  AssuresPanel& p = Open();
  DrawAndReveal();
  ASSERT_TRUE(p.AdAssuresBtnShiny);
  // Read before the loop changes anything, and checked at the end.
  const bool before = p.AdAssuresBtnShiny->activeSelf();
  // Going back to true shows that the panel still listens after the button has gone dark. No frame
  // runs between the change and the check, so the button has to follow within the call.
  for (bool ready : {true, false, true}) {
    SCOPED_TRACE(ready);
    ads->SetHasIncentiveVideo(ready);
    EXPECT_EQ(p.AdAssuresBtnShiny->activeSelf(), ready);
  }
  EXPECT_FALSE(before) << "no advert at the start";
}

// Plays two games: one in the tutorial, where both re-draw buttons cost nothing, and an ordinary
// one that goes through too few diamonds, two paid re-draws and the limit.
TEST_F(AssuresPanelTest, ReDrawsAreFreeInTheTutorialAndOtherwiseCheckedAndPaid) {
  {
    SCOPED_TRACE("tutorial");
    // The recruiting guide stands where the panel opens: its hand over the draw button, then over
    // the re-draw button with the free line.
    guide = std::make_shared<testsupport::RecordingTutorialOverlay>();
    guide->followShows = true;
    Begin(4, false);
    // The guide is put at its step by hand, before the panel opens, because opening is what should
    // move it from 2 to 3.
    guide->mode = MaroviaCommon::TutMode::Recruit;
    guide->step = 2;
    Model().PropertySaveData->Diamond = 50;
    AssuresPanel& p = Open();
    EXPECT_FALSE(Active(p.ADIcon.Get()));
    RunFor(1.0f);
    ASSERT_EQ(guide->step, 3) << "the guide moves on as the panel shows";
    // The position of the rectangle differs by message: second argument when the guide opens,
    // first when it is updated for the re-draw.
    const auto pointsAt = [](const sys::Args& args, size_t at, engine::Button* button) {
      return sys::ArgAt<TutorialManager::Rect>(args, at).Get() == button->rectTransform();
    };
    // Taken by value, since later messages are added to the same list and could move its elements.
    const testsupport::RecordingTutorialOverlay::Message opened = guide->messages.back();
    ASSERT_EQ(opened.args.size(), 3u);
    EXPECT_TRUE(pointsAt(opened.args, 1, p.NoAssuresBtn.Get())) << "its hand is over the draw button";
    EXPECT_EQ(sys::ArgAt<std::string>(opened.args, 2), HudText::Get("Guide_text_16"));
    DrawAndReveal();
    ASSERT_EQ(guide->step, 5) << "the guide moves on with the draw and after the reveal";
    const testsupport::RecordingTutorialOverlay::Message redraw = guide->messages.back();
    ASSERT_EQ(redraw.id, static_cast<int32_t>(TutorialPanelMsg::SetTutParas));
    ASSERT_EQ(redraw.args.size(), 2u);
    EXPECT_TRUE(pointsAt(redraw.args, 0, p.AdAssuresBtn.Get())) << "its hand is over the re-draw button";
    EXPECT_EQ(sys::ArgAt<std::string>(redraw.args, 1), HudText::Get("Accelerate_button_free"));
    p.AssuresBtnOnClick(false);
    p.AssuresBtnOnClick(true);
    // 50 would cover several re-draws at 10 each, so an unchanged balance means they were free and
    // not refused.
    EXPECT_EQ(Model().GetDiamond(), 50) << "nothing is spent";
    EXPECT_TRUE(Active(p.ADIcon.Get()));
    ASSERT_TRUE(p.AdAssuresBtnText);
    EXPECT_EQ(p.AdAssuresBtnText->text(), HudText::Get("Solicit_button_again"));
    EXPECT_EQ(testsupport::Spied(Get<TrackManager>()).assuresCount, 0) << "the analytics hear of paid re-draws only";
    Restart();
  }
  Begin(4);
  Model().PropertySaveData->Diamond = 5;
  AssuresPanel& p = Open();
  DrawAndReveal();
  p.AssuresBtnOnClick(false);
  ASSERT_EQ(diamondShortage->ShowCount(), 1);
  // The pop-up is given the full price of 10, not the 5 that are missing.
  EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 10);
  EXPECT_EQ(Model().GetDiamond(), 5);
  // 25 pays for exactly two: 25 - 10 - 10 = 5.
  Model().PropertySaveData->Diamond = 25;
  p.AssuresBtnOnClick(false);
  RunFor(6.0f);
  p.AssuresBtnOnClick(false);
  RunFor(6.0f);
  EXPECT_EQ(Model().GetDiamond(), 5) << "two paid re-draws";
  EXPECT_EQ(testsupport::Spied(Get<TrackManager>()).assuresCount, 2) << "the analytics hear of both";
  // Filled up again so that only the limit, and not an empty purse, can explain the refusal that
  // follows.
  Model().PropertySaveData->Diamond = 25;
  p.AssuresBtnOnClick(false);
  EXPECT_EQ(Model().GetDiamond(), 25) << "past the limit nothing is spent";
  ASSERT_EQ(toast->texts.size(), 1u);
  EXPECT_EQ(toast->texts.front(), HudText::Get("Solicit_des_nonumber")) << "the toast says no re-draws are left";
}

}  // namespace
}  // namespace recruittest
