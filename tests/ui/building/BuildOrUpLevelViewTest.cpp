// The building panel's requirement card on its bundled template: the time format, the power and
// water check in front of the purchase, the rows a build or an upgrade shows, and the looks of the
// maximum level and of a running upgrade.
#include "store/shop/NoneWaterAndElectricityExecutor.h"
#include "ui/building/BuildOrUpLevelView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "store/shop/NoneWEType.h"
#include "store/shop/NotEnoughType.h"
#include "support/BundledTemplate.h"
#include "ui/building/AttributeItem.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using buildingtest::RecordingPopup;

TEST(BuildOrUpLevelViewTimeTest, WholeHoursMinutesAndSecondsWithoutZeroParts) {
  // A part that is zero is left out wherever it stands: 3659 is 3600 + 59, so the minutes vanish
  // and the text is 1h59s rather than 1h0m59s.
  const std::pair<int32_t, const char*> rows[] = {{0, ""},     {1, "1s"},   {59, "59s"},       {60, "1m"},
                                                  {3600, "1h"}, {3661, "1h1m1s"}, {7200, "2h"}, {3659, "1h59s"}};
  for (const auto& [seconds, text] : rows) EXPECT_EQ(BuildOrUpLevelView::GetTime(seconds), text) << seconds;
}

class BuildOrUpLevelViewTest : public buildingtest::BuildingScopeWorld {
 protected:
  void MoreServices(vosktest::RootScope& s) override {
    // Registered as an executor in the scope, so the shortage popup the view asks for ends up in
    // this recorder, where the tests read its count and arguments.
    s.Register<NoneWaterAndElectricityExecutor>(noneWE).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/DiyPanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    // The view belongs to the instantiated panel and goes away with root; the fixture keeps a
    // plain pointer and must not destroy it separately.
    view = root->GetComponent<DiyPanel>()->_buildOrUpLevelView.Get();
    ASSERT_NE(view, nullptr);
    view->SetLifeScope(scope.get());
    // The purchase callback is just a counter. The tests see whether the view let the purchase
    // through, and the callback itself neither builds nor pays.
    view->Init([this] { ++purchases; });
  }
  void TearDown() override {
    // A failed assertion in SetUp skips the rest of it but TearDown still runs, so root can be
    // null here.
    if (root) engine::DestroyImmediate(root);
    BuildingScopeWorld::TearDown();
  }
  // Gives all levels the same power and water draw. Tests that need levels to differ edit LvInfos
  // through the returned reference; a copy of the row would leave the registered one unchanged.
  BuildingConfig& Row(int32_t id, B type, int32_t power, int32_t water) {
    auto& row = AddRow(id, type, 3, 60);
    for (auto& level : row.LvInfos) {
      level.ElectricCost = power;
      level.WaterCost = water;
    }
    return row;
  }
  void Supply(int32_t power, int32_t water) {
    save->PropertySaveData->Power = power;
    save->PropertySaveData->Water = water;
  }
  // Lists the icons of the active rows in slot order, so a comparison checks the order and the
  // number of visible rows as well as their names.
  std::vector<std::string> Icons() const {
    std::vector<std::string> icons;
    for (const auto& item : view->_attributeItems) {
      if (item && item->gameObject()->activeSelf()) icons.push_back(item->IconName());
    }
    return icons;
  }
  // A null object counts as not shown.
  bool Shown(engine::GameObject* go) const { return go && go->activeSelf(); }

  std::shared_ptr<RecordingPopup<NoneWaterAndElectricityExecutor>> noneWE =
      std::make_shared<RecordingPopup<NoneWaterAndElectricityExecutor>>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  BuildOrUpLevelView* view = nullptr;
  int32_t purchases = 0;
};

TEST_F(BuildOrUpLevelViewTest, PowerAndWaterStandInFrontOfThePurchase) {
  struct Case {
    const char* name;
    int32_t bId;
    int32_t power, water;  // supply; the building draws 5 power and 3 water
    bool bought;
    // Read only when the purchase is refused; in the bought rows the value merely fills the field.
    NoneWEType shortage;
  };
  // The first three rows sit on the boundary: a supply equal to the draw is enough, and one unit
  // less of either is refused. With both short a single popup is expected, naming power.
  const Case cases[] = {
      {"exactly enough", 101001, 5, 3, true, NoneWEType::Power},
      {"one power short", 101001, 4, 3, false, NoneWEType::Power},
      {"one water short", 101001, 5, 2, false, NoneWEType::Water},
      {"both short: power first", 101001, 0, 0, false, NoneWEType::Power},
      {"power room exempt", 102013, 0, 0, true, NoneWEType::Power},
      {"water room exempt", 102012, 0, 0, true, NoneWEType::Power},
      {"engine room exempt", 101030, 0, 0, true, NoneWEType::Power},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The exempt rooms get the Restaurant type like the others, so their exemption has to follow
    // from the id and not from the type in this row.
    Row(c.bId, B::Restaurant, 5, 3);
    Supply(c.power, c.water);
    // The fixture lives through all cases and its counters keep growing, so each case compares
    // differences.
    const int32_t before = purchases, shortagesBefore = noneWE->ShowCount();
    const size_t closesBefore = diy->messages.size();
    view->RefreshBuildInfo(c.bId, BuildingUpgradeEntrance::None);
    view->OnBuildingBtnClick();
    EXPECT_EQ(purchases - before, c.bought ? 1 : 0);
    EXPECT_EQ(noneWE->ShowCount() - shortagesBefore, c.bought ? 0 : 1);
    if (!c.bought) {
      EXPECT_EQ(sys::ArgAt<NoneWEType>(noneWE->LastArgs(), 0), c.shortage);
      // Must be an ASSERT: the next line calls back(), which is undefined on an empty list.
      ASSERT_EQ(diy->messages.size(), closesBefore + 1) << "the building panel closes";
      EXPECT_EQ(diy->messages.back().id, static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel));
    }
  }
}

TEST_F(BuildOrUpLevelViewTest, TheBuildCardShowsTheRowsTheFacilityHas) {
  auto& room = Row(101101, B::GuestRoomLv1, 0, 0);
  room.LvInfos[0].EffectType = EffectType::Capacity;
  room.LvInfos[0].EffectValue = 2;
  room.LvInfos[0].EffectType2 = EffectType::Coin;
  room.LvInfos[0].EffectValue2 = 10;
  view->RefreshBuildInfo(101101, BuildingUpgradeEntrance::None);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"", "ic_resident_s", "ic_population_s", "ic_common_coin_s", "ic_common_time_s"}));
  EXPECT_FALSE(Shown(view->lowerHold.Get())) << "no power or water at the first level";

  auto& bar = Row(101001, B::Restaurant, 0, 0);
  bar.LvInfos[0].EffectValue = 4;
  // The build card goes by the first level's costs, so a draw that begins at the second level must
  // not bring up the power and water block.
  bar.LvInfos[1].ElectricCost = 3;  // only a later level draws power
  // The same view showed five rows a moment ago. Filling two is not enough; the three left over
  // from the guest room have to be switched off.
  view->RefreshBuildInfo(101001, BuildingUpgradeEntrance::None);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"", "ic_jiedaikerong_s"}));
  EXPECT_FALSE(Shown(view->lowerHold.Get()));

  // A template with fewer rows than a guest room needs shows what fits.
  view->_attributeItems.resize(3);
  // The guest room wants five rows and three slots remain. The first three are filled in the usual
  // order, and the coin and time rows are dropped with a log entry.
  view->RefreshBuildInfo(101101, BuildingUpgradeEntrance::None);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"", "ic_resident_s", "ic_population_s"}));
  EXPECT_TRUE(engine::Debug::CapturedContains("no attribute row left"));
}

TEST_F(BuildOrUpLevelViewTest, MaximumLevelAndRunningUpgradeLooks) {
  // A power draw at all levels makes the block's absence below an effect of the maximum level; the
  // running upgrade with the same draw does show it.
  Row(101001, B::Restaurant, 2, 0);
  AddUnlocks(B::Restaurant, 3);
  auto* b = Make(101001, B::Restaurant, true);

  b->Data->Level = 3;
  view->RefreshUpGrade(101001, BuildingUpgradeEntrance::None, b);
  EXPECT_TRUE(Shown(view->maxLevel.Get()));
  EXPECT_FALSE(view->Uplayout->gameObject()->activeSelf());
  EXPECT_FALSE(view->con->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(view->buyTips.Get()));
  EXPECT_FALSE(Shown(view->lowerHold.Get()));
  EXPECT_EQ(view->BtnSprite(), "btn_disable_2");
  // The pointer is used again after the second refresh, which refills this row in place.
  auto* levelRow = view->_attributeItems[0].Get();
  EXPECT_EQ(levelRow->nextLevelText->text(), "Lv.3") << "the level only";
  EXPECT_FALSE(levelRow->atLevelText->gameObject()->activeSelf());

  // The same building drops back to level 1, so the second refresh also has to undo the
  // maximum-level look.
  b->Data->Level = 1;
  b->Data->BuildingState = BuildingState::Upgrading;
  view->RefreshUpGrade(101001, BuildingUpgradeEntrance::None, b);
  EXPECT_FALSE(Shown(view->maxLevel.Get()));
  EXPECT_EQ(view->BtnSprite(), "btn_black");
  EXPECT_FALSE(view->buildingBtn->interactable()) << "a running upgrade is not bought again";
  EXPECT_TRUE(Shown(view->lowerHold.Get()));
  EXPECT_EQ(levelRow->atLevelText->text(), "Lv.1");
  EXPECT_EQ(levelRow->nextLevelText->text(), "Lv.2");
}

TEST_F(BuildOrUpLevelViewTest, AnUnchangedValueShowsOnceAndAChangedOneShowsBoth) {
  auto& row = Row(101001, B::Restaurant, 0, 0);
  AddUnlocks(B::Restaurant, 3);
  // The capacity stays 4 at all levels while the earning is ten times the level, so going from 1
  // to 2 leaves the first alone and raises the second from 10 to 20.
  for (auto& level : row.LvInfos) {
    level.EffectType = EffectType::Capacity;
    level.EffectValue = 4;
    level.EffectType2 = EffectType::Coin;
    level.EffectValue2 = 10 * level.Level;
  }
  auto* b = Make(101001, B::Restaurant, true);
  // Hands the building the finished row, so it has to come after the effects are edited and before
  // the view is refreshed.
  b->Data->RefreshBuff(&row);
  view->RefreshUpGrade(101001, BuildingUpgradeEntrance::None, b);
  AttributeItem* capacity = view->_attributeItems[1].Get();
  AttributeItem* earning = view->_attributeItems[2].Get();
  // Confirms that the slot holds the expected attribute before its texts are judged, since the
  // rows are picked by position.
  ASSERT_EQ(capacity->IconName(), "ic_jiedaikerong_s");
  EXPECT_FALSE(capacity->nextLevelText->gameObject()->activeSelf());
  EXPECT_FALSE(capacity->nextImage->gameObject()->activeSelf());
  ASSERT_EQ(earning->IconName(), "ic_common_coin_s");
  EXPECT_EQ(earning->atLevelText->text(), "10");
  EXPECT_EQ(earning->nextLevelText->text(), "20");
  EXPECT_TRUE(earning->nextImage->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(BuildOrUpLevelViewTest, TheOpenPanelRecoloursTheCostWhenTheCoinsChange) {
  // The price sits on the second level's entry, the one that applies to an upgrade from level 1.
  Row(101001, B::Restaurant, 0, 0).LvInfos[1].CoinCost = 500;
  AddUnlocks(B::Restaurant, 3);
  auto* b = Make(101001, B::Restaurant, true);
  auto* panel = root->GetComponent<DiyPanel>();
  panel->ThisScope = scope.get();
  panel->Show({});
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(101001));
  // The message carried only an id; this shows the panel resolved it to the building made above.
  ASSERT_EQ(panel->UpgradeBuilding(), b);
  EXPECT_FALSE(view->IsCanBuy());
  save->AddCoin(BigNum(500), MaroviaCommon::AddPropertyType::None, false, "");
  // The test refreshes nothing between the two checks, so the new answer can only come from the
  // panel reacting to the coin change.
  EXPECT_TRUE(view->IsCanBuy()) << "the coins reached the cost";
  panel->OnBackBtnClick();
  save->ReduceCoin(BigNum(500));
  // IsCanBuy gives back the result of the last update instead of counting coins anew. It therefore
  // stays true after the 500 are spent, which shows that no update ran after closing.
  EXPECT_TRUE(view->IsCanBuy()) << "a closed panel no longer listens";
}

}  // namespace

namespace {

TEST_F(BuildOrUpLevelViewTest, AMissionCompletingPopsTheHintsUntilThePanelCloses) {
  auto* panel = root->GetComponent<DiyPanel>();
  panel->ThisScope = scope.get();
  panel->Show({});
  engine::RectTransform* bubble = panel->PopBubleBackTips.Get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::BackBtnRefreshByMission), {});
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  // The hint starts at 0.3 of its size in the same call that shows it; the 20 steps below give the
  // animation 0.4 s to reach full size.
  EXPECT_FLOAT_EQ(panel->TagTips->localScale().x, 0.3f);
  for (int i = 0; i < 20; ++i) engine::Engine::Step(0.02f);
  EXPECT_FLOAT_EQ(bubble->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(panel->TagTips->localScale().x, 1.0f);
  panel->OnBackBtnClick();
  // Closing has to hide the bubble itself, or it would already be visible the next time the panel
  // opens.
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

}  // namespace
