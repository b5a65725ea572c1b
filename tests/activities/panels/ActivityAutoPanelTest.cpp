// The foredeck's speed-up pop-ups: the progress of the next batch of props and the purchase of a
// wave of extra visitors for diamonds.
#include "activities/panels/ActivityAutoPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/assets/ActivityTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "support/BundledTemplate.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class ActivityAutoPanelTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kForedeck = 200000;

  void MoreServices(vosktest::RootScope& s) override {
    diamondShortage = std::make_shared<buildingtest::RecordingPopup<NotEnoughDiamondExecutor>>();
    s.Register<NotEnoughDiamondExecutor>(diamondShortage).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    // Both activities get the same row, so the grid panel and the puzzle panel work with equal
    // numbers: a batch of 10, a price of 30 and a wave of 8.
    for (auto activity : {MaroviaCommon::ActivityId::GridBasedGame, MaroviaCommon::ActivityId::PuzzleMatch}) {
      auto prop = std::make_shared<ActivityPropConfig>();
      prop->ActivityId = activity;
      prop->BuildId = kForedeck;
      ActivityPropInfo info;
      info.Start = 1;
      info.Count = 10;
      info.EnhancementDiamond = 30;
      info.DurationCount = 8;
      prop->Infos.push_back(info);
      assets->Activities().ActivityPropConfigDic.Set(activity, prop);
    }
    AddRow(kForedeck, B::Foredeck, 3, 60);
    foredeck = Make(kForedeck, B::Foredeck, true);
    foredeck->Data->MergePropCollect = 7;
  }
  // Needs the foredeck from SetUp and shows the panel with no arguments. The single tpl member is
  // replaced on each call, so a panel from an earlier call should be destroyed before the next
  // one.
  template <class P>
  P* Open(const char* name) {
    tpl = testsupport::BundledTemplate(std::string("MaroviaCore/UIPanelsSync/") + name + ".prefab");
    EXPECT_TRUE(tpl);
    if (!tpl) return nullptr;
    P* panel = tpl->Instantiate()->GetComponent<P>();
    EXPECT_TRUE(panel);
    if (!panel) return nullptr;
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    panel->Show({});
    return panel;
  }

  std::shared_ptr<buildingtest::RecordingPopup<NotEnoughDiamondExecutor>> diamondShortage;
  std::unique_ptr<engine::Template> tpl;
  buildingtest::CountingKind* foredeck = nullptr;
};

// 7 collected out of a batch of 10: the bar gets 0.7 of 672, which is 470.4, and 10 - 7 leaves 3.
TEST_F(ActivityAutoPanelTest, SevenOfTenVisitorsFillTheBarToSevenTenthsAndThreeRemain) {
  auto* panel = Open<GridAutoPanel>("GridAutoPanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->progressText->text(), "7/10");
  auto* bar = panel->progress->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(bar->sizeDelta().x, 470.4f);
  EXPECT_NE(panel->desText->text().find('3'), std::string::npos) << panel->desText->text();
  EXPECT_NE(panel->maxDesText->text().find('8'), std::string::npos) << panel->maxDesText->text();
  EXPECT_EQ(panel->speedNum->text(), "-30");
  EXPECT_TRUE(panel->noneTran->activeSelf());
  EXPECT_FALSE(panel->startText->activeSelf());
}

struct SpeedCase {
  const char* name;
  int32_t diamonds;
  int32_t running;  // StrengthenCount before the tap
  int32_t diamondsAfter;
  int32_t strengthenAfter;
  int32_t shortages;
};

TEST_F(ActivityAutoPanelTest, TheExactPriceBuysTheWaveOneLessOpensTheShortageAndARunningWaveRefuses) {
  // The first row spends 30 - 30 = 0 and starts the wave of 8. At 29 the diamonds and the wave
  // stay as they are and the pop-up opens. With StrengthenCount at 3, the 100 diamonds stay
  // untouched and no pop-up opens, so a running wave must be noticed before anything is paid.
  const SpeedCase cases[] = {
      {"exactly the price", 30, 0, 0, 8, 0},
      {"one diamond short", 29, 0, 29, 0, 1},
      {"a wave already runs", 100, 3, 100, 3, 0},
  };
  for (const auto& c : cases) {
    save->PropertySaveData->Diamond = c.diamonds;
    foredeck->Data->StrengthenCount = c.running;
    // The recorder counts across the whole loop, so each row looks at the increase.
    const int32_t shortagesBefore = diamondShortage->ShowCount();
    auto* panel = Open<PuzzleMatchAutoPanel>("PuzzleMatchAutoPanel");
    ASSERT_TRUE(panel) << c.name;
    EXPECT_EQ(panel->startText->activeSelf(), c.running > 0) << c.name;
    panel->SpeedClick();
    EXPECT_EQ(save->PropertySaveData->Diamond, c.diamondsAfter) << c.name;
    EXPECT_EQ(foredeck->Data->StrengthenCount, c.strengthenAfter) << c.name;
    EXPECT_EQ(diamondShortage->ShowCount() - shortagesBefore, c.shortages) << c.name;
    if (c.shortages) {
      EXPECT_EQ(sys::ArgAt<NotEnoughType>(diamondShortage->LastArgs(), 0), NotEnoughType::Diamond) << c.name;
      // One diamond is missing, yet the pop-up receives the whole 30.
      EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 30) << "the full price";
    }
    engine::DestroyImmediate(panel->gameObject());
  }
}

}  // namespace
