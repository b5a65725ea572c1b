// The guest games' manager on the bundled atlases and templates: the orders it draws, the names
// each event type gives its game, the loads it keeps until disposal, and the games' pure rules
// (the catch test, the drag clamp, the wire geometry, the sprite names).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "events/guestgame/ConnectTheWiresGame.h"
#include "events/guestgame/GuestGameManager.h"
#include "events/guestgame/GuestGamePanel.h"
#include "events/guestgame/IceCreamGame.h"
#include "runtime/core/Clock.h"
#include "runtime/text/Formatter.h"
#include "support/WorldTest.h"

namespace {

using namespace Marovia;
using I = IngredientType;

class GuestGameManagerTest : public testsupport::WorldTest {
 protected:
  // Orders drawn one after another, a millisecond apart (generators seeded within one clock
  // tick would repeat the same draw).
  template <class Draw>
  void ForManyOrders(Draw draw) {
    for (int i = 0; i < 300; ++i) {
      sys::Clock::AdvanceSeconds(0.001);
      draw();
    }
  }
  GuestGameManager manager;
};

TEST_F(GuestGameManagerTest, SushiOrdersAreRiceThenOneOfEachGroupAndNeverNori) {
  const std::vector<std::vector<I>> groups = {
      {I::Rice}, {I::Carrot, I::Cucumber, I::Beef}, {I::Salmon, I::Eel, I::Shrimp}, {I::SeaGrass, I::Mayonnaise, I::Mustard, I::SeaSedge}};
  std::set<I> seen;
  ForManyOrders([&] {
    manager.SetGuestGameType(SailingEventType::ShouSi);
    ASSERT_TRUE(manager.IngredientList);
    const std::vector<I>& order = *manager.IngredientList;
    ASSERT_EQ(order.size(), 4u);
    for (size_t g = 0; g < groups.size(); ++g)
      EXPECT_NE(std::find(groups[g].begin(), groups[g].end(), order[g]), groups[g].end())
          << "slot " << g << " holds " << sys::EnumToString(order[g]);
    seen.insert(order.begin(), order.end());
  });
  // Every member of a group turns up in some order: the draw is not stuck on one.
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(seen.count(I::Nori), 0u);
}

TEST_F(GuestGameManagerTest, IceCreamOrdersAreThreeDistinctFlavours) {
  std::set<CreamType> firsts;
  ForManyOrders([&] {
    manager.SetGuestGameType(SailingEventType::BingQiLin);
    ASSERT_TRUE(manager.CreamTypeList);
    const std::vector<CreamType>& order = *manager.CreamTypeList;
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(std::set<CreamType>(order.begin(), order.end()).size(), 3u);
    firsts.insert(order.front());
  });
  EXPECT_GE(firsts.size(), 4u) << "the first flavour hardly varies";
  // The palette draws the same kind of order and makes its empty mixing table.
  manager.ColorPaletteViewData();
  ASSERT_TRUE(manager.ColorMixingConfigs);
  EXPECT_EQ(manager.ColorMixingConfigs->Count(), 0u);
  EXPECT_EQ(manager.CreamTypeList->size(), 3u);
}

TEST_F(GuestGameManagerTest, EachGameTypeNamesItsAtlasViewCardAndTitle) {
  struct Row {
    SailingEventType type;
    const char *atlas, *view, *card, *title;
  };
  const Row rows[] = {
      {SailingEventType::JieDianXian, "ConnectTheWiresAtlas", "ConnectTheWiresView", "ConnectTheWiresTarget", "VisitorName_2015"},
      {SailingEventType::ShouSi, "SushiAtlas", "GameSushiView", "SushiPlateTarget", "VisitorName_2016"},
      {SailingEventType::BingQiLin, "IceCreamAtlas", "GameIceCreamView", "IceCreamTarget", "VisitorName_2017"},
      {SailingEventType::Treasure, "", "", "", ""},
      {SailingEventType::None, "", "", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(sys::EnumToString(r.type));
    manager.SetGuestGameType(r.type);
    EXPECT_EQ(manager.AtlasName, r.atlas);
    EXPECT_EQ(manager.ViewPrefabName, r.view);
    EXPECT_EQ(GuestGameTargetView::TargetPrefabName(r.type), r.card);
    EXPECT_EQ(GuestGameTargetView::TitleKey(r.type), r.title);
    const bool game = *r.view != '\0';
    EXPECT_EQ(manager.GetGuestGameViewPrefab() != nullptr, game) << "the view template";
    if (game) {
      EXPECT_NE(manager.GetGuestGameViewPrefab(r.card), nullptr) << "the card template";
    }
    EXPECT_EQ(manager.GetGuestGameViewSprite("Rice") != nullptr, r.type == SailingEventType::ShouSi);
    manager.GuestGameDispose();
  }
}

TEST_F(GuestGameManagerTest, LoadsAreKeptUntilDisposalAndThenGivenBack) {
  const std::string atlas = sys::Format(GuestGameManager::GuestGameAtlasPath, "SushiAtlas");
  const std::string view = sys::Format(GuestGameManager::GusetGameViewPath, "GameSushiView");
  const std::string card = sys::Format(GuestGameManager::GusetGameViewPath, "SushiPlateTarget");
  const size_t operations = engine::Addressables::ValidOperationCount();
  manager.SetGuestGameType(SailingEventType::ShouSi);
  ASSERT_NE(manager.GetGuestGameViewSprite("Rice"), nullptr);
  ASSERT_NE(manager.GetGuestGameViewSprite("SeaWeedMow"), nullptr);
  EXPECT_EQ(manager.GetGuestGameViewSprite("NoSuchSprite"), nullptr);
  EXPECT_EQ(engine::Addressables::ReferenceCount(atlas), 1) << "one load for every sprite";
  ASSERT_NE(manager.GetGuestGameViewPrefab(), nullptr);
  ASSERT_NE(manager.GetGuestGameViewPrefab(), nullptr);
  EXPECT_EQ(engine::Addressables::ReferenceCount(view), 1);
  ASSERT_NE(manager.GetGuestGameViewPrefab("SushiPlateTarget"), nullptr);
  EXPECT_EQ(engine::Addressables::ReferenceCount(card), 1);
  // A reset forgets the templates it held; disposal still gives back every load.
  manager.SetGuestGameType(SailingEventType::ShouSi);
  ASSERT_NE(manager.GetGuestGameViewPrefab(), nullptr);
  manager.GuestGameDispose();
  EXPECT_EQ(engine::Addressables::ReferenceCount(atlas), 0);
  EXPECT_EQ(engine::Addressables::ReferenceCount(view), 0);
  EXPECT_EQ(engine::Addressables::ReferenceCount(card), 0);
  EXPECT_EQ(engine::Addressables::ValidOperationCount(), operations);
  EXPECT_FALSE(manager.GuestGameViewAtlas);
  // A missing card loads nothing and holds nothing.
  EXPECT_EQ(manager.GetGuestGameViewPrefab("NoSuchCard"), nullptr);
  EXPECT_EQ(engine::Addressables::ValidOperationCount(), operations);
}

TEST_F(GuestGameManagerTest, AnIceCreamGameIsAccomplishedOnlyByTheOrderItself) {
  using C = CreamType;
  EXPECT_FALSE(manager.IsAccomplish({})) << "no order drawn yet";
  manager.SetGuestGameType(SailingEventType::BingQiLin);
  *manager.CreamTypeList = {C::pink, C::blue, C::yellow};
  struct Row {
    std::vector<C> caught;
    bool accomplished;
  };
  const Row rows[] = {
      {{C::pink, C::blue, C::yellow}, true},
      {{C::blue, C::pink, C::yellow}, false},          // same flavours, other order
      {{C::pink, C::blue}, false},                     // short
      {{C::red, C::pink, C::blue, C::yellow}, false},  // a wrong scoop kept in front
      {{}, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(manager.IsAccomplish(rows[i].caught), rows[i].accomplished) << "row " << i;
}

TEST(GuestGameRules, ScoopsAreCaughtWithinAThirdOfTheSlotAboveItsLineAndLessThanHalfItsWidthAside) {
  const float w = 120.0f, h = 60.0f;
  struct Row {
    float d, dx;
    bool caught;
  };
  const Row rows[] = {
      {h / 3.0f, 0.0f, true},        // the top of the window
      {0.0f, 0.0f, false},           // on the line
      {1.0f, 0.0f, true},
      {h / 3.0f + 0.5f, 0.0f, false},
      {-5.0f, 0.0f, false},
      {10.0f, w / 2.0f, false},      // exactly half the width aside
      {10.0f, -w / 2.0f, false},
      {10.0f, w / 2.0f - 0.5f, true},
      {10.0f, -(w / 2.0f - 0.5f), true},
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(GameIceCreamView::IsCaught(rows[i].d, rows[i].dx, w, h), rows[i].caught) << "row " << i;
}

TEST(GuestGameRules, TheDraggedPlugStaysInTheViewAndBelowItsTopMargin) {
  using S = ConnectTheWiresStyle;
  struct Row {
    engine::Vector2 in;
    S style;
    engine::Vector2 out;
  };
  // A view of [-500, 500] x [-600, 600].
  const Row rows[] = {
      {{0, 0}, S::Style1, {0, 0}},
      {{0, 600}, S::Style1, {0, 460}},
      {{0, 600}, S::Style2, {0, 375}},
      {{0, 470}, S::Style1, {0, 460}},
      {{0, 470}, S::Style2, {0, 375}},
      {{-900, -900}, S::Style1, {-500, -600}},
      {{900, 100}, S::Style2, {500, 100}},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const engine::Vector2 p = ConnectTheWiresView::ClampPoint(rows[i].in, -500, 500, -600, 600, rows[i].style);
    EXPECT_FLOAT_EQ(p.x, rows[i].out.x) << "row " << i;
    EXPECT_FLOAT_EQ(p.y, rows[i].out.y) << "row " << i;
  }
}

TEST(GuestGameRules, AWireReachesItsTargetAndTurnsTowardsIt) {
  struct Row {
    float px, py, tx, ty, length, wireAngle, stubAngle;
  };
  const Row rows[] = {
      {0, 0, 0, 100, 100, 0, -180},   // target straight above: the wire points up
      {0, 0, 100, 0, 100, 270, 90},   // to the right (a quarter turn clockwise)
      {0, 0, -100, 0, 100, 90, -90},  // to the left
      {0, 0, 0, -50, 50, 180, 0},     // below
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    EXPECT_FLOAT_EQ(ConnectTheWiresLine::Length(r.px, r.py, r.tx, r.ty), r.length) << "row " << i;
    EXPECT_NEAR(ConnectTheWiresLine::Angle(r.px, r.py, r.tx, r.ty), r.wireAngle, 1e-4) << "row " << i;
    EXPECT_NEAR(ConnectTheWiresPlugDragItem::Angle(r.px, r.py, r.tx, r.ty), r.stubAngle, 1e-4) << "row " << i;
  }
  // A 3-4-5 diagonal: atan2(-40, -30) = -126.87 degrees.
  EXPECT_FLOAT_EQ(ConnectTheWiresLine::Length(10, 20, 40, 60), 50.0f);
  EXPECT_NEAR(ConnectTheWiresLine::Angle(10, 20, 40, 60), -36.869898f, 1e-4);
}

TEST(GuestGameRules, WireSpritesAreNamedByStyleNumberAndColour) {
  using S = ConnectTheWiresStyle;
  using C = ConnectTheWiresColor;
  EXPECT_EQ(GuestGameManager::PlugSpriteName(S::Style1, C::Blue), "bg_guest_game_electric_wire_plug_1_blue");
  EXPECT_EQ(GuestGameManager::PlugSpriteName(S::Style2, C::Purple), "bg_guest_game_electric_wire_plug_2_purple");
  EXPECT_EQ(GuestGameManager::JackSpriteName(S::Style2, C::Yellow), "bg_guest_game_electric_wire_jack_2_yellow");
  EXPECT_EQ(GuestGameManager::JackMaskSpriteName(S::Style1, C::Red), "bg_guest_game_electric_wire_jack_1_red_top");
  EXPECT_EQ(GuestGameManager::PlugBaseSpriteName(C::Green), "bg_guest_game_electric_wire_base_green");
  const auto unknown = static_cast<C>(7);
  EXPECT_EQ(GuestGameManager::PlugSpriteName(S::Style1, unknown), "");
  EXPECT_EQ(GuestGameManager::JackMaskSpriteName(S::Style2, unknown), "");
  EXPECT_EQ(GuestGameManager::PlugBaseSpriteName(unknown), "");
}

}  // namespace
