// The HUD on its bundled template over a booted save model: the first show, the fly-target
// queries, the widget messages, and the voyage start, arrival and settlement.
#include <gtest/gtest.h>

#include "common/module/ModuleMessageTypes.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/hud/counters/ExpView.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/floor/FloorManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "people/visitors/VisitorManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "runtime/core/Clock.h"
#include "store/shop/ShopExecutors.h"
#include "support/WorldTest.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

using M = MainPanelMsg;

template <class Base>
class MessageLog : public Base {
 public:
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  std::vector<int32_t> messages;
};
class RecordingShop : public MessageLog<ShopPanelUIExecutor> {
  SYS_TYPE(RecordingShop, "Test.RecordingShop", ShopPanelUIExecutor)
};
// The banner and the settlement panel are recorded instead of shown.
template <class Base>
class ShowLog : public Base {
 public:
  void Show(const sys::Args& args) override {
    ++shows_;
    last_ = args;
  }
  int32_t ShowCount() const { return shows_; }
  const sys::Args& LastArgs() const { return last_; }

 private:
  int32_t shows_ = 0;
  sys::Args last_;
};
class RecordingBanner : public ShowLog<SailingPopUpExecutor> {
  SYS_TYPE(RecordingBanner, "Test.RecordingBanner", SailingPopUpExecutor)
};
class RecordingSettlement : public ShowLog<SettlementUIExecutor> {
  SYS_TYPE(RecordingSettlement, "Test.RecordingSettlement", SettlementUIExecutor)
};
class RecordingShortage : public MessageLog<AllNotEnoughUIExecutor> {
  SYS_TYPE(RecordingShortage, "Test.RecordingShortage", AllNotEnoughUIExecutor)
};

class MainPanelFlowTest : public VoyageTest {
 protected:
  void SetUp() override {
    VoyageTest::SetUp();
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<SailingPopUpExecutor>(banner).As<Vosk::IExecutor>();
      s.Register<SettlementUIExecutor>(settlement).As<Vosk::IExecutor>();
      s.Register(curtain).As<Vosk::IExecutor>();
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
      s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register(entries).As<Vosk::IExecutor>();
    };
    Start();
    Model().PropertySaveData->Coin = BigNum(1234);
    Model().PropertySaveData->Diamond = 56;
    Model().PropertySaveData->Oil = 30;
    Model().PropertySaveData->MaxOil = 100;
    std::string error;
    auto text = engine::FileSystem::ReadAllText(testsupport::BundledAssetsDir() +
                                                "/addressables/MaroviaCore/Prefabs/UIPanels/MainPanel.prefab");
    ASSERT_TRUE(text);
    tpl = engine::Template::Parse(*text, error);
    ASSERT_TRUE(tpl) << error;
    root = tpl->Instantiate();
    panel = root->GetComponent<MainPanel>();
    ASSERT_TRUE(panel);
    for (auto* mono : root->GetComponentsInChildren<Vosk::MonoBase>(true)) mono->SetLifeScope(scope.get());
    panel->ThisScope = scope.get();
  }
  void Send(M msg, sys::Args args = {}) { panel->Invoke(static_cast<int32_t>(msg), args); }
  engine::RectTransform* Rect(const char* path) {
    return dynamic_cast<engine::RectTransform*>(root->transform()->Find(path));
  }

  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
  std::shared_ptr<RecordingShortage> shortage = std::make_shared<RecordingShortage>();
  std::shared_ptr<MainPanelManager> entries = std::make_shared<MainPanelManager>();
  std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
  std::shared_ptr<RecordingSettlement> settlement = std::make_shared<RecordingSettlement>();
  std::shared_ptr<CutSenceExecutor> curtain = std::make_shared<CutSenceExecutor>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  MainPanel* panel = nullptr;
};

TEST_F(MainPanelFlowTest, TheFirstShowDrawsTheTopBarAndPlacesTheGroupsOnce) {
  const int32_t offlineBefore = VisitorManager::I().offlineRevenueCalcs;
  panel->UpdatePanel();
  EXPECT_TRUE(panel->FirstShown());
  EXPECT_TRUE(panel->isTweenEnd);
  EXPECT_EQ(panel->moneyBtn->coinText->text(), BigNum(1234).ToString());
  EXPECT_EQ(panel->fuelOilBtn->oilText->text(), "30/100");
  EXPECT_EQ(root->transform()->Find("topCon/diamondBtn/text")->gameObject()->GetComponent<engine::Text>()->text(), "56");
  EXPECT_EQ(root->transform()->Find("topCon/expView/lv")->gameObject()->GetComponent<engine::Text>()->text(), "Lv.1");
  // At the wharf: the set-sail group in, the speed-up group out and hidden before the first voyage.
  EXPECT_FLOAT_EQ(panel->beginSailCon->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(panel->speedUpCon->anchoredPosition().x, panel->speedUpCon->rect().width);
  EXPECT_FALSE(panel->speedUpBtn->gameObject()->activeSelf());
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark);
  EXPECT_EQ(VisitorManager::I().offlineRevenueCalcs, offlineBefore + 1);
  // Showing again refreshes texts only.
  panel->UpdatePanel();
  EXPECT_EQ(VisitorManager::I().offlineRevenueCalcs, offlineBefore + 1);
}

TEST_F(MainPanelFlowTest, QueriesAnswerTheCounterIconsAndNullElsewhere) {
  panel->UpdatePanel();
  struct Case {
    int32_t id;
    const char* path;
  };
  const Case cases[] = {{1, "topCon/moneyBtn/icon"}, {2, "topCon/diamondBtn/icon"}, {3, "topCon/expView/icon"},
                        {4, "topCon/fuelOilBtn/icon"}, {5, "rightCon/diamondImageIcon"}, {9, "leftCon/storeBtn"},
                        {0, nullptr}, {11, nullptr}, {6, nullptr}};
  for (const Case& c : cases) {
    std::any answer = panel->InvokeReturn(c.id, {});
    if (!c.path) {
      EXPECT_FALSE(answer.has_value()) << c.id;
      continue;
    }
    const auto* node = std::any_cast<TransformRef>(&answer);
    ASSERT_TRUE(node && *node) << c.id;
    EXPECT_EQ(node->Get(), root->transform()->Find(c.path)) << c.id;
  }
}

TEST_F(MainPanelFlowTest, WidgetMessagesReachTheirWidgets) {
  panel->UpdatePanel();
  struct Case {
    const char* name;
    M msg;
    sys::Args args;
    std::function<void()> before;
    std::function<bool()> done;
  };
  auto* view = panel->shippingProgressView.Get();
  auto* sail = panel->beginSailView.Get();
  const std::vector<Case> cases{
      {"voyage view at sea", M::RefreshShipping, {true}, [] {}, [view] { return view->IsSailing(); }},
      {"voyage view at port", M::RefreshShipping, {false}, [] {}, [view] { return !view->IsSailing(); }},
      {"set-sail taps off", M::SailBtnEnabled, {false}, [] {}, [sail] { return !sail->beginSailBtn->interactable(); }},
      {"set-sail taps on", M::SailBtnEnabled, {true}, [] {}, [sail] { return sail->beginSailBtn->interactable(); }},
      {"coin text", M::RefreshCoinText, {}, [this] { Model().PropertySaveData->Coin = BigNum(99); },
       [this] { return panel->moneyBtn->coinText->text() == BigNum(99).ToString(); }},
      {"fuel after its icons", M::RefreshFuelOilBtn, {}, [this] { Model().PropertySaveData->Oil = 80; },
       [this] { return panel->fuelOilBtn->CurStamina() == 80; }},
      {"resident tip", M::RefreshResidentTips, {true}, [] {}, [this] { return panel->residentTips->activeSelf(); }},
      {"speed-up shown by force", M::ShowSpeedUp, {true, true}, [] {}, [this] { return panel->speedUpBtn->gameObject()->activeSelf(); }},
      {"speed-up without the optional flag", M::ShowSpeedUp, {true}, [] {}, [this] { return !panel->speedUpBtn->gameObject()->activeSelf(); }},
      {"store tag while a free certificate advert is left", M::RefreshStoreTagTigs, {},
       [this] { panel->storeTagTips->SetActive(!Model().CanWatchadEmpCerFree()); },
       [this] { return panel->storeTagTips->activeSelf() == Model().CanWatchadEmpCerFree(); }},
      {"set-sail button hides once a departure starts", M::RefreshSailBtn, {}, [this] { Voyage().SailMark = true; },
       [sail] { return !sail->beginSailBtn->gameObject()->activeSelf(); }},
      {"set-sail button back at the wharf", M::CloseAssuresPanel, {}, [this] { Voyage().SailMark = false; },
       [sail] { return sail->beginSailBtn->gameObject()->activeSelf(); }},
      {"level view pulse", M::ExpViewConAnima, {}, [] {},
       [this] { return engine::Tweens::IsTweening(panel->expView->transform()); }},
  };
  for (const Case& c : cases) {
    c.before();
    Send(c.msg, c.args);
    EXPECT_TRUE(c.done()) << c.name;
  }
  // The countdown runs on message 20 with the frame time.
  Voyage().IsAtWharf = false;
  Model().SpeedUpSaveData->Timer = 10.0f;
  Send(M::RefreshSpeeding);
  Send(M::Update, {0.5f});
  EXPECT_FLOAT_EQ(Model().SpeedUpSaveData->Timer, 9.5f);
  EXPECT_EQ(panel->MessageCounts().at(static_cast<int32_t>(M::Update)), 1);
}

TEST_F(MainPanelFlowTest, VoyageStartArrivalAndSettlement) {
  panel->UpdatePanel();
  FloorManager::ChangeFloor(1, false);
  Send(M::BeginSail);
  EXPECT_EQ(FloorManager::CurFloorId(), FloorManager::OutsideFloorId);
  EXPECT_FALSE(panel->IsStatusBarShow());
  EXPECT_FALSE(MaroviaManager::I().IsAtWharfMark);
  ASSERT_EQ(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_start");

  Voyage().IsAtWharf = false;
  panel->shippingProgressView->Refresh(true);
  Send(M::ReachTheWharf);
  EXPECT_EQ(curtain->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_end");
  EXPECT_FALSE(panel->shippingProgressView->IsSailing());
  EXPECT_FALSE(panel->IsStatusBarShow()) << "slid out until the settlement";

  Voyage().IsAtWharf = true;
  Send(M::ShowSettlement);
  EXPECT_TRUE(MaroviaManager::I().IsAtWharfMark);
  EXPECT_EQ(settlement->ShowCount(), 1);
  EXPECT_TRUE(panel->IsStatusBarShow());
}

TEST_F(MainPanelFlowTest, FocusChangesSyncTheEntriesAndANewDayTellsTheShops) {
  panel->UpdatePanel();
  panel->OnApplicationFocus(true);  // the first event after start only syncs
  EXPECT_EQ(entries->saveSyncs, 1);
  EXPECT_TRUE(shop->messages.empty());
  // Back at sea after the manual-operation tutorial, on a later day.
  Model().TutorialData->ManualOperation = true;
  Voyage().IsAtWharf = false;
  sys::Clock::Advance(sys::TimeSpan::FromDays(1).Ticks());
  panel->OnApplicationFocus(false);
  EXPECT_EQ(shop->messages, std::vector<int32_t>{7});
  EXPECT_EQ(shortage->messages, std::vector<int32_t>{4});
  panel->OnApplicationFocus(true);
  EXPECT_EQ(entries->saveSyncs, 3);
  EXPECT_EQ(shop->messages.size(), 1u) << "the same day again";
  ASSERT_GE(banner->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<std::string>(banner->LastArgs().at(0)), "Main_text_continue");
}

TEST_F(MainPanelFlowTest, ACapacityGainFliesItsIconAndCountsUpThenTheSlidOutCounterHides) {
  panel->UpdatePanel();
  Send(M::ShowStatusBar, {false});
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.05f);
  Send(M::ShowCapacityConUI, {true});
  Send(M::AddCapacity, {engine::Vector3(0, -500, 0), int32_t{6}});
  EXPECT_TRUE(panel->capacityIcon->gameObject()->activeSelf());
  auto run = [](float s) {
    for (float t = 0; t < s - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  };
  run(0.95f);
  EXPECT_FALSE(panel->capacityIcon->gameObject()->activeSelf()) << "hidden on arrival";
  run(0.35f);
  const int32_t total = MaroviaManager::I().GetTotalCapacity();
  EXPECT_EQ(panel->capacityText->text(), "0/" + std::to_string(total));
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, 0.0f);
  run(0.8f);
  EXPECT_FLOAT_EQ(panel->capacityCon->anchoredPosition().y, panel->capacityCon->rect().height)
      << "the HUD is slid out: the counter goes again";
}

}  // namespace
}  // namespace voyagetest
