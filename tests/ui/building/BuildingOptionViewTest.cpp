// The option view over a slot: which icon it shows by level, area and construction, the hint
// marks under the missions' switch, what a tap opens, and the engineer's bar.
#include "ui/building/BuildingOptionView.h"

#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/input/PointerEventData.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingEngineer.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "common/i18n/I18n.h"
#include "runtime/text/Formatter.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class BuildingOptionViewTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kId = 101001;

  void MoreServices(vosktest::RootScope& s) override {
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    // Points at the registered row. Tests change it in place and call Init again where the view
    // has to pick up the change.
    row = &AddRow(kId, B::Restaurant, 3, 60);
    row->LvInfos[0].CoinCost = 100;
    row->LvInfos[1].CoinCost = 500;
    save->PropertySaveData->Lv = 5;
    auto* root = engine::GameObject::Create("Option");
    auto child = [](const char* name, engine::Transform* parent) {
      return engine::GameObject::Create(name, parent)->transform();
    };
    view = root->AddComponent<BuildingOptionView>();
    view->BId = kId;
    view->content = child("Content", root->transform());
    view->optionBtn = child("OptionBtn", view->content.Get());
    // The four icons hang under the option button, so switching the button off hides them on
    // screen while their own active flags stay as they were.
    view->buildIcon = child("Build", view->optionBtn.Get());
    view->lvUpIcon = child("LvUp", view->optionBtn.Get());
    view->lockIcon = child("Lock", view->optionBtn.Get());
    view->residentIcon = child("Resident", view->optionBtn.Get());
    view->buildTips = child("BuildTips", view->content.Get());
    view->upgradeTips = child("UpgradeTips", view->content.Get());
    view->engineerCon = child("EngineerCon", view->content.Get());
    view->SetLifeScope(scope.get());
    // Comes last, after the id, the object references and the scope are in place.
    view->Init();
  }
  void TearDown() override {
    // The manager is a shared instance that outlives the fixture, so a mode left set here would
    // leak into later tests.
    MaroviaManager::I().SetCurDiyMode(DIYMode::None);
    BuildingScopeWorld::TearDown();
  }
  void LevelLimit(int32_t lv) {
    // This local record holds the level limit and hides the fixture's building row of the same
    // name.
    auto row = std::make_shared<BuildingOrderConfig>();
    row->Id = kId;
    row->LevelLimit = lv;
    assets->BuiltIn()._buildingLvLimitConfigDic.Set(kId, row);
  }
  // Reads the object's own flag and not its visibility in the hierarchy. That is why a case can
  // expect the build icon on while the option button above it is off.
  static bool On(const engine::Ref<engine::Transform>& t) { return t->gameObject()->activeSelf(); }
  // Build, lock, option button.
  std::tuple<bool, bool, bool> Icons() const { return {On(view->buildIcon), On(view->lockIcon), On(view->optionBtn)}; }
  void Tap(const engine::Ref<engine::Transform>& icon) {
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
    engine::PointerEventData e;
    e.pointerPress = icon->gameObject();
    view->OnPointerClick(e);
  }

  BuildingConfig* row = nullptr;
  BuildingOptionView* view = nullptr;
  std::shared_ptr<buildingtest::RecordingPopup<ToastUIExecutor>> toast =
      std::make_shared<buildingtest::RecordingPopup<ToastUIExecutor>>();
};

TEST_F(BuildingOptionViewTest, IconsFollowTheLevelTheAreaAndTheDeckMode) {
  struct Case {
    const char* name;
    int32_t required;
    int32_t shadow;  // locked area of the slot; 0: none
    bool cleared;
    DIYMode mode;
    std::tuple<bool, bool, bool> icons;  // build, lock, option button
  };
  // The save stands at level 5, so a requirement of 5 passes and 6 shows the lock. Area 7 counts
  // as cleared once it is in the save's list; until then, as in the two deck modes, the button is
  // hidden and the build icon's flag stays on.
  const Case cases[] = {
      {"level reached", 5, 0, false, DIYMode::None, {true, false, true}},
      {"level too low", 6, 0, false, DIYMode::None, {false, true, true}},
      {"area locked", 1, 7, false, DIYMode::None, {true, false, false}},
      {"area cleared", 1, 7, true, DIYMode::None, {true, false, true}},
      {"decoration mode", 1, 0, false, DIYMode::DIY, {true, false, false}},
      {"upgrade mode", 1, 0, false, DIYMode::Upgrade, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelLimit(c.required);
    row->ShadowID = c.shadow;
    save->LockRubbishAreaData->_areaList.clear();
    if (c.cleared) save->LockRubbishAreaData->_areaList.push_back(c.shadow);
    MaroviaManager::I().SetCurDiyMode(c.mode);
    view->Init();  // reads the row again
    // Puts the icons into a known state before each refresh. Otherwise the lock left by the level
    // case would carry over into the area cases, where only the button is expected to change.
    view->buildIcon->gameObject()->SetActive(true);
    view->lockIcon->gameObject()->SetActive(false);
    view->Refresh();
    EXPECT_EQ(Icons(), c.icons);
  }
}

TEST_F(BuildingOptionViewTest, ReachingTheLevelSwitchesTheLockToTheBuildIcon) {
  LevelLimit(6);
  view->Refresh();
  ASSERT_EQ(Icons(), std::make_tuple(false, true, true));
  save->PropertySaveData->Lv = 6;
  // The test does not call Refresh here: the level-up call alone has to make the view swap its
  // icons.
  save->CallOnLevelUp();
  EXPECT_EQ(Icons(), std::make_tuple(true, false, true));
}

TEST_F(BuildingOptionViewTest, HintMarksShowOnlyUnderTheMissionsSwitchAndWithTheCoins) {
  struct Case {
    bool redOn;
    int64_t coins;
    bool mark;
  };
  for (const Case& c : {Case{true, 100, true}, Case{true, 99, false}, Case{false, 1000, false}}) {
    missions->canShowRedTips = c.redOn;
    // Empties the purse first, so the amount added is the exact balance. 100 equals the first
    // level's cost and is enough, 99 is not.
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(c.coins), MaroviaCommon::AddPropertyType::None, false, "");
    // The return value tells only whether the coins suffice. With the switch off and 1000 coins it
    // is still true, although the mark stays hidden.
    EXPECT_EQ(view->CheckBuildAndUpgradeTips(), c.coins >= 100);
    EXPECT_EQ(On(view->buildTips), c.mark) << c.redOn << " " << c.coins;
  }
}

TEST_F(BuildingOptionViewTest, ASiteHidesTheButtonAndABuiltRoomUpgradesFromItsIcon) {
  buildingtest::CountingKind* b = Make(kId, B::Restaurant, false);
  b->Data->BuildingState = BuildingState::Building;
  view->Refresh();
  EXPECT_FALSE(On(view->optionBtn));

  // The same building goes from site to finished room, so the button hidden a moment ago has to
  // come back.
  b->Data->BuildingState = BuildingState::None;
  b->Data->CompleteBuild = true;
  view->Refresh();
  EXPECT_EQ(Icons(), std::make_tuple(false, false, true));
  EXPECT_FALSE(On(view->residentIcon));
  Tap(view->lvUpIcon);
  using Msg = buildingtest::RecordingDiy::Message;
  // Comparing the whole list also rules out a second message from the same tap.
  EXPECT_EQ(diy->messages, std::vector<Msg>({{static_cast<int32_t>(DiyUIMsg::EnterUpgrade), kId, -1}}));
}

TEST_F(BuildingOptionViewTest, TheBuildIconOpensTheBuildingPanelOnceWithinTheThrottle) {
  Tap(view->buildIcon);
  engine::PointerEventData again;
  again.pointerPress = view->buildIcon->gameObject();
  // Sent directly and not through Tap, which would move the clock on by a second; with no time
  // passed the click falls within the throttle and must be dropped.
  view->OnPointerClick(again);
  using Msg = buildingtest::RecordingDiy::Message;
  EXPECT_EQ(diy->messages, std::vector<Msg>({{static_cast<int32_t>(DiyUIMsg::EnterBuild), kId, -1}}));
  EXPECT_EQ(diy->ShowCount(), 1);
}

TEST_F(BuildingOptionViewTest, ATapDeliveredToTheViewActsOnTheIconTheRayHit) {
  // The event system hands the click to the nearest handler, the view itself; the icon is known
  // only from the ray.
  struct Case {
    const char* name;
    engine::Transform* hit;
    int32_t opened;
  };
  const Case cases[] = {
      {"build icon", view->buildIcon.Get(), 1},
      {"the view's own content", view->content.Get(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    diy->messages.clear();
    // Without this step the throttle could swallow the second case's click, and its zero would say
    // nothing about the object that was hit.
    sys::Clock::AdvanceSeconds(1);
    engine::PointerEventData e;
    // The pressed object is the view, which matches none of the icons, so the choice has to come
    // from the raycast object set on the next line.
    e.pointerPress = view->gameObject();
    e.pointerCurrentRaycast.gameObject = c.hit->gameObject();
    view->OnPointerClick(e);
    EXPECT_EQ(static_cast<int32_t>(diy->messages.size()), c.opened);
  }
}

TEST_F(BuildingOptionViewTest, TheLockIconToastsTheLevelTheSlotNeedsAndOpensNothing) {
  LevelLimit(7);
  save->PropertySaveData->Lv = 5;
  view->Refresh();
  ASSERT_TRUE(view->lockIcon->gameObject()->activeSelf());
  Tap(view->lockIcon);
  ASSERT_EQ(toast->ShowCount(), 1);
  // Looks the text up as it stands in the loaded language and falls back to the key, so the
  // expectation does not depend on a particular translation.
  const auto format = StagioSDK::I18n::Instance().GetTextOrNull("Diy_des_Grade");
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), sys::Format(format.value_or("Diy_des_Grade"), 7));
  EXPECT_TRUE(diy->messages.empty());
}

TEST_F(BuildingOptionViewTest, FocusNeverCallsBackWhenTheViewIsHiddenOrItsDeckLocked) {
  int calls = 0;
  view->gameObject()->SetActive(false);
  view->Focus([&] { ++calls; });
  view->gameObject()->SetActive(true);
  row->Floor = 3;  // a deck not unlocked
  // The deck is read from the row in Init, so the new floor has no effect before this call.
  view->Init();
  view->Focus([&] { ++calls; });
  view->ActivityFocus([&] { ++calls; });
  // One counter serves all three attempts, so a single callback from the hidden view or the locked
  // deck is enough to fail.
  EXPECT_EQ(calls, 0);
}

TEST_F(BuildingOptionViewTest, TheEngineerBarGrowsFromItsMinimumToItsFullWidth) {
  auto* go = engine::GameObject::Create("Engineer");
  auto* engineer = go->AddComponent<BuildingEngineer>();
  engineer->progressBar = engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::SpriteRenderer>();
  // The starting width of 0.5 is none of the expected ones, so each refresh has to set it; the
  // height of 0.2 must survive.
  engineer->progressBar->SetSize({0.5f, 0.2f});
  engineer->animCon = engine::GameObject::Create("Anim", go->transform())->transform();
  engineer->Init(nullptr, BuildingState::Upgrading, true);
  // The last argument of Init mirrors the figure by turning its x scale negative.
  EXPECT_EQ(engineer->animCon->localScale(), engine::Vector3(-1, 1, 1));
  // The width runs linearly from 0.3 to 1.35: at half progress it is 0.3 + 0.5 × 1.05 = 0.825. At
  // zero progress a short piece of the bar stays visible.
  for (auto [progress, width] : {std::pair{0.0f, 0.3f}, std::pair{0.5f, 0.825f}, std::pair{1.0f, 1.35f}}) {
    engineer->RefreshProgress(progress, "1m");
    EXPECT_FLOAT_EQ(engineer->progressBar->size().x, width);
    EXPECT_FLOAT_EQ(engineer->progressBar->size().y, 0.2f);
  }
  EXPECT_EQ(engineer->timeText, "1m");
}

}  // namespace
