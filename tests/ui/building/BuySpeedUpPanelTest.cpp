// The game speed-up pop-up: free first, then diamonds and adverts under the daily limit; a
// purchase replaces what is left with a full speed-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/CounterRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/building/BuySpeedUpPanel.h"
#include "ui/building/BuySpeedUpPanelMsg.h"
#include "voyage/VoyageFixture.h"
#include "framework/scope/Send.h"
#include "support/doubles/RecordingExecutor.h"

namespace voyagetest {
namespace {

using Marovia::BuySpeedUpPanel;

class BuySpeedUpPanelTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<Marovia::NotEnoughDiamondExecutor>(shortage).As<Vosk::IExecutor>();
    };
    save = &Start();
    auto& read = *scope->settings->Settings;  // what the save model sells
    read.SpeedUpDua = 100;
    read.SpeedUpADLimit = 3;
    read.SpeedUpDiamondCost = 20;
  }
  template <class T>
  T* Child(engine::Component* parent, const char* name) {
    auto* rt = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
    return rt->gameObject()->template AddComponent<T>();
  }
  BuySpeedUpPanel* Open() {
    auto* go = engine::GameObject::Create("BuySpeedUpPanel");
    go->AddComponent<engine::RectTransform>();
    auto* p = go->AddComponent<BuySpeedUpPanel>();
    p->ThisScope = scope.get();
    p->freeBtn = Child<engine::Button>(p, "free");
    p->diamondBtn = Child<engine::Button>(p, "diamond");
    p->adBuyBtn = Child<engine::Button>(p, "ad");
    p->adLimintText = Child<engine::Text>(p, "limit");
    p->costDiamondText = Child<engine::Text>(p, "cost");
    p->Show({});
    return p;
  }
  static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }
  Marovia::MaroviaSaveModel* save = nullptr;
  std::shared_ptr<testsupport::RecordingExecutor<Marovia::NotEnoughDiamondExecutor>> shortage = std::make_shared<testsupport::RecordingExecutor<Marovia::NotEnoughDiamondExecutor>>();
  Marovia::SpeedUpSaveData& Record() { return *save->SpeedUpSaveData; }
};

TEST_F(BuySpeedUpPanelTest, SpeedPercentRoundsHalvesToEven) {
  const std::pair<float, int32_t> cases[] = {{1.5f, 150}, {2.0f, 200}, {1.005f, 100}, {0.0f, 0}};
  for (const auto& [speed, percent] : cases) EXPECT_EQ(BuySpeedUpPanel::SpeedPercent(speed), percent) << speed;
}

TEST_F(BuySpeedUpPanelTest, FirstIsFreeThenDiamondsAndAdvertsUnderTheDailyLimit) {
  BuySpeedUpPanel* p = Open();
  EXPECT_TRUE(Shown(p->freeBtn.Get()));
  EXPECT_FALSE(Shown(p->diamondBtn.Get()));
  EXPECT_FALSE(Shown(p->adBuyBtn.Get()));
  Record().Timer = 40.0f;  // what is left is replaced, not added to
  p->OnFreeBtnClick();
  EXPECT_FLOAT_EQ(Record().Timer, 100.0f);
  EXPECT_EQ(Record().SpeedUpCount, 1);
  EXPECT_TRUE(p->Closing());
  p->OnFreeBtnClick();  // ignored once closing has begun
  EXPECT_EQ(Record().SpeedUpCount, 1);

  Record().ADCount = 1;
  BuySpeedUpPanel* again = Open();
  EXPECT_FALSE(Shown(again->freeBtn.Get()));
  EXPECT_TRUE(Shown(again->diamondBtn.Get()));
  EXPECT_TRUE(Shown(again->adBuyBtn.Get()));
  EXPECT_NE(again->adLimintText->text().find("2/3"), std::string::npos) << again->adLimintText->text();
  EXPECT_EQ(again->costDiamondText->text(), "20");

  Record().ADCount = 3;
  BuySpeedUpPanel* used = Open();
  EXPECT_FALSE(Shown(used->adBuyBtn.Get()));
  EXPECT_TRUE(Shown(used->diamondBtn.Get()));
  EXPECT_FLOAT_EQ(used->diamondBtn->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x, 400.0f);
}

TEST_F(BuySpeedUpPanelTest, TooFewDiamondsOpenTheShortagePopUpAndBuyNothing) {
  Record().SpeedUpCount = 1;
  const int32_t diamonds = save->GetDiamond();
  if (diamonds >= 20) save->ReduceDiamond(diamonds - 19);
  BuySpeedUpPanel* p = Open();
  p->OnDiamondBtnClick();
  EXPECT_EQ(shortage->ShowCount(), 1);
  EXPECT_EQ(Record().SpeedUpCount, 1);
  EXPECT_FLOAT_EQ(Record().Timer, 0.0f);
  EXPECT_TRUE(p->Closing());
}

TEST_F(BuySpeedUpPanelTest, ClosingAtTheWharfLeavesTheSpeedUpButtonHidden) {
  for (const bool atWharf : {true, false}) {
    Marovia::MaroviaManager::I().SetAtWharfMark(atWharf);
    BuySpeedUpPanel* p = Open();
    calls.clear();
    Send(p, Marovia::BuySpeedUpPanelMsg::InvokeHidePanel);
    p->OnHide();
    const bool speedUpShown = std::find(calls.begin(), calls.end(), "HUD 23 true") != calls.end();
    EXPECT_EQ(speedUpShown, !atWharf) << atWharf;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HUD 9 true"), calls.end()) << atWharf;
  }
  Marovia::MaroviaManager::I().SetAtWharfMark(false);
}

}  // namespace
}  // namespace voyagetest
