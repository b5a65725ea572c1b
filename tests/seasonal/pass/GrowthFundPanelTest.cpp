// The fund panel's progress: the bar's fraction by the free rows, and a visit's level count and
// scroll, 0.1 s a level and 0.3 s a free row crossed, with no animation when the level stayed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/json/JsonUtils.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanel.h"
#include "seasonal/pass/PassWorld.h"
#include "seasonal/pass/ProgressBar.h"
#include "support/BundledTemplate.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;

PassCardGiftItemInfo FundPanelRow(int32_t id, int32_t level) {
  PassCardGiftItemInfo row;
  row.GiftBagId = id;
  row.Level = level;
  row.GoodsType = static_cast<int32_t>(G::coin);
  row.GoodsValue = 100 * level;
  return row;
}

class GrowthFundPanelTest : public PassTest {
 protected:
  void TearDown() override {
    if (root) engine::DestroyImmediate(root);
    PassTest::TearDown();
  }
  // The free tier's rows at levels 2, 4, 6 and 8.
  void StartFund(int32_t shipLv, int32_t shownLv) {
    Boot();
    scope->model->PropertySaveData->Lv = shipLv;
    PassCardConfig tier;
    tier.Id = PassCardType::Normal;
    tier.Infos = {FundPanelRow(1, 2), FundPanelRow(2, 4), FundPanelRow(3, 6), FundPanelRow(4, 8)};
    scope->assets->ParseTable("PassConfig", Vosk::JsonUtils::ToJson(std::vector<PassCardConfig>{tier}));
    PassCardManager::I().InitManager(scope.get());
    scope->model->PassCardSaveData->passAnimaLv = shownLv;
  }
  PassCardPanel* Open() {
    if (root) engine::DestroyImmediate(root);
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PassCardPanel.prefab");
    EXPECT_TRUE(tpl);
    if (!tpl) return nullptr;
    root = tpl->Instantiate();
    auto* panel = root->GetComponent<PassCardPanel>();
    panel->ThisScope = scope.get();
    panel->Show({});
    return panel;
  }
  static void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
  static std::string Text(engine::Text* t) { return t ? t->text() : std::string("<none>"); }

  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

TEST_F(GrowthFundPanelTest, TheBarStepsByTheFreeRowsAndIsFullAtTheTop) {
  StartFund(2, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ProgressBar* bar = panel->progressBar.Get();
  ASSERT_NE(bar, nullptr);
  Step(0.2f);  // the layout step sizes the bar
  const float width = bar->BarWidth();
  ASSERT_GT(width, 0.0f);
  struct Case {
    int32_t lv;
    bool isMax;
    float percent;
  };
  // truncate(10 × (next row − first − 1) / (last − first)) / 10 + 0.05
  const Case cases[] = {{2, false, 0.15f}, {4, false, 0.55f}, {6, false, 0.85f}, {7, false, 0.85f},
                        {8, false, 1.0f},  {1, false, 1.0f},  {3, true, 1.0f}};
  for (const Case& c : cases) {
    const float w = bar->SetPercent(c.lv, c.isMax);
    EXPECT_FLOAT_EQ(bar->percent, c.percent) << "level " << c.lv;  // level 1 keeps the last fraction
    EXPECT_FLOAT_EQ(w, width * c.percent) << "level " << c.lv;
    EXPECT_FLOAT_EQ(bar->fill->rect().width, w) << "level " << c.lv;
    EXPECT_EQ(bar->progressBarPoint->gameObject()->activeSelf(), !c.isMax) << "level " << c.lv;
  }
}

TEST_F(GrowthFundPanelTest, AVisitCountsTheLevelsUpThenScrollsByTheRowsCrossed) {
  StartFund(6, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->lvText.Get()), "2") << "the visit starts at the level shown last";
  Step(0.12f);
  EXPECT_EQ(panel->StartLv(), 2);
  EXPECT_EQ(panel->EndLv(), 6);
  EXPECT_FLOAT_EQ(panel->LvTime(), 0.4f);
  EXPECT_EQ(scope->model->PassCardSaveData->passAnimaLv, 6) << "the next visit starts here";
  const float x0 = panel->content->anchoredPosition().x;
  Step(0.2f);
  const std::string midway = Text(panel->lvText.Get());
  EXPECT_NE(midway, "2");
  EXPECT_NE(midway, "6");
  Step(0.25f);
  EXPECT_EQ(Text(panel->lvText.Get()), "6");
  // From the row before level 4 to the row of level 6: two rows.
  EXPECT_FLOAT_EQ(panel->ContentXTime(), 0.6f);
  Step(0.7f);
  EXPECT_LE(panel->content->anchoredPosition().x, x0) << "the rows scrolled left, if at all";
  EXPECT_GE(panel->content->anchoredPosition().x, PassCardPanel::ContentMinX);
  EXPECT_FLOAT_EQ(panel->progressBar->fill->rect().width, panel->progressBar->BarWidth() * 0.85f);

  // The next visit at the same level sets the bar at once.
  panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.12f);
  EXPECT_EQ(panel->StartLv(), 6);
  EXPECT_FLOAT_EQ(panel->LvTime(), 0.0f);
  EXPECT_EQ(Text(panel->lvText.Get()), "6");
  EXPECT_FLOAT_EQ(panel->progressBar->fill->rect().width, panel->progressBar->BarWidth() * 0.85f);
}

TEST_F(GrowthFundPanelTest, AVisitFromTheLastRowHidesTheMaskAndPointAndParksTheRows) {
  StartFund(8, 8);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.12f);
  EXPECT_FALSE(panel->maskRt->gameObject()->activeSelf());
  EXPECT_FALSE(panel->progressBar->progressBarPoint->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->content->anchoredPosition().x, PassCardPanel::ContentMinX);
}

}  // namespace
}  // namespace passtest
