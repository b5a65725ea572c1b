// The construction speed-up and engineer purchase pop-ups on their bundled templates: the price
// and the advert offer of a running upgrade, paying once, the shortage pop-up, the store price, the engineer bought through the simulated billing and the game pause kept for another
// owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ads/ADManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "game/state/MaroviaManager.h"
#include "platform/sim/BriselBillingSim.h"
#include "common/bridges/Pexo.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "support/BundledTemplate.h"
#include "support/ProbeServer.h"
#include "support/doubles/AccountSpy.h"
#include "engine/web/WebRequest.h"
#include "ui/building/BuildSpeedUpPanel.h"
#include "ui/building/BuyEngineerPanel.h"
#include "ui/building/BuyEngineerPanelMsg.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"
#include "framework/scope/Send.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using buildingtest::RecordingPopup;

class ConstructionPopupsTest : public buildingtest::BuildingScopeWorld {
 protected:
  void MoreServices(vosktest::RootScope& s) override {
    s.Register(settings).As<Vosk::IModel>();
    s.Register(ads).As<Vosk::IExecutor>();
    s.Register<NotEnoughDiamondExecutor>(noDiamonds).As<Vosk::IExecutor>();
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    s.Register<RemoteGameSavingManager>(account).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    BuildingScopeWorld::SetUp();
    Stagio_Tools::Components::MainThreadDispatch::Initialize();
    settings->Settings = std::make_shared<GlobalSettings>();
    settings->Settings->BuildSpeedUpMinute = 2;
    settings->Settings->BuildSpeedUpAdShow = 5.0f;
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    AddUnlocks(B::Restaurant, 3);
  }
  void TearDown() override {
    if (root) engine::DestroyImmediate(root);
    BuildingScopeWorld::TearDown();
  }
  template <class P>
  P* Open(const std::string& name, const sys::Args& args) {
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/" + name + ".prefab");
    EXPECT_TRUE(tpl);
    root = tpl->Instantiate();
    P* panel = root->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    return panel;
  }
  // A building whose upgrade has `seconds` left.
  Building* Upgrading(int32_t seconds) {
    AddRow(101001, B::Restaurant, 3, seconds);
    Building* b = Make(101001, B::Restaurant, true);
    BuildingManager::I().BuildingUpgrade(b);
    return b;
  }
  bool Active(const std::string& path) const { return root->transform()->Find(path)->gameObject()->activeSelf(); }
  std::string TextAt(const std::string& path) const {
    return root->transform()->Find(path)->GetComponent<engine::Text>()->text();
  }
  void Diamonds(int32_t n) { save->PropertySaveData->Diamond = n; }

  std::shared_ptr<MaroviaGlobalSettingsModel> settings = std::make_shared<MaroviaGlobalSettingsModel>();
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
  std::shared_ptr<RecordingPopup<NotEnoughDiamondExecutor>> noDiamonds =
      std::make_shared<RecordingPopup<NotEnoughDiamondExecutor>>();
  std::shared_ptr<RecordingPopup<ToastUIExecutor>> toast = std::make_shared<RecordingPopup<ToastUIExecutor>>();
  std::shared_ptr<testsupport::AccountSpy> account = std::make_shared<testsupport::AccountSpy>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

TEST_F(ConstructionPopupsTest, ThePriceAndTheAdvertFollowTheTimeLeftWhenOpened) {
  struct Case {
    int32_t seconds;
    int32_t price;
    bool advert;
  };
  const Case cases[] = {{89, 3, true}, {61, 3, true}, {29, 1, false}, {299, 10, true}, {301, 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Building* b = Upgrading(c.seconds);
    Diamonds(c.price);
    auto* panel = Open<BuildSpeedUpPanel>("BuildSpeedUpPanel", sys::MakeArgs(engine::Ref<Building>(b)));
    EXPECT_EQ(panel->CostDiamond(), c.price);
    EXPECT_EQ(TextAt("content/diamondCon/diamondBuyBtn/costDiamondText"), std::to_string(c.price));
    EXPECT_EQ(Active("content/diamondCon/adBuyBtn"), c.advert);
    auto* diamondBtn = root->transform()->Find("content/diamondCon/diamondBuyBtn")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(diamondBtn->rect().width == BuildSpeedUpPanel::DiamondBtnLongW, !c.advert) << "alone it is centred and wide";
    engine::DestroyImmediate(root);
    root = nullptr;
    BuildingManager::I().CompleteUpgrade(b);
  }
}

TEST_F(ConstructionPopupsTest, DiamondsFinishTheUpgradeAndADoubleTapPaysOnce) {
  Building* b = Upgrading(61);
  const int32_t level = b->Data->Level;
  Diamonds(10);
  auto* panel = Open<BuildSpeedUpPanel>("BuildSpeedUpPanel", sys::MakeArgs(engine::Ref<Building>(b)));
  panel->OnDiamondBuyBtnClick();
  panel->OnDiamondBuyBtnClick();
  EXPECT_EQ(save->GetDiamond(), 7);
  EXPECT_EQ(b->Data->Level, level + 1);
  EXPECT_EQ(b->Data->BuildingState, BuildingState::None);
  EXPECT_EQ(noDiamonds->ShowCount(), 0);
}

TEST_F(ConstructionPopupsTest, TooFewDiamondsOpenTheShortageWithThePriceAndBuyNothing) {
  Building* b = Upgrading(61);
  Diamonds(2);
  auto* panel = Open<BuildSpeedUpPanel>("BuildSpeedUpPanel", sys::MakeArgs(engine::Ref<Building>(b)));
  EXPECT_EQ(TextAt("content/diamondCon/diamondBuyBtn/costDiamondText"), "<color=#FF6262>3</color>");
  panel->OnDiamondBuyBtnClick();
  ASSERT_EQ(noDiamonds->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<NotEnoughType>(noDiamonds->LastArgs(), 0), NotEnoughType::Diamond);
  EXPECT_EQ(sys::ArgAt<int32_t>(noDiamonds->LastArgs(), 1), 3);
  EXPECT_EQ(save->GetDiamond(), 2);
  EXPECT_EQ(b->Data->BuildingState, BuildingState::Upgrading);
  // No advert is ready here: an advert tap gets no reward and changes nothing.
  panel->OnAdBtnClick();
  EXPECT_EQ(b->Data->BuildingState, BuildingState::Upgrading);
}

TEST_F(ConstructionPopupsTest, WithoutStoreDataTheEngineerPriceReadsBuy) {
  Open<BuyEngineerPanel>("BuyEngineerPanel", sys::MakeArgs(false));
  EXPECT_EQ(TextAt("content/buyBtn/payText"), "Buy");
  engine::DestroyImmediate(root);
  ProductData product;
  product.Code = BuyEngineerPanel::DefaultProduct;
  product.Price = "$1.99";
  StoreIAPManager::I().OnProductAnswer({product});
  Open<BuyEngineerPanel>("BuyEngineerPanel", sys::MakeArgs(false));
  EXPECT_EQ(TextAt("content/buyBtn/payText"), "$1.99");
}

TEST_F(ConstructionPopupsTest, TheEngineerPopupKeepsAnotherOwnersPause) {
  MaroviaManager::I().Pause("Other");
  auto* panel = Open<BuyEngineerPanel>("BuyEngineerPanel", sys::MakeArgs(false));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "Other");
  Send(panel, BuyEngineerPanelMsg::HidePanel);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "Other");
  MaroviaManager::I().Resume("Other");

  engine::DestroyImmediate(root);
  panel = Open<BuyEngineerPanel>("BuyEngineerPanel", sys::MakeArgs(false));
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "BuyEngineerPanel");
  Send(panel, BuyEngineerPanelMsg::HidePanel);
  EXPECT_EQ(MaroviaManager::I().PauseOwner(), "");
}

TEST_F(ConstructionPopupsTest, AnEngineerIsBoughtThroughTheBillingOncePerOrder) {
  auto offer = std::make_shared<GiftConfig>();
  assets->Offers().gift_boatman.Set("gift_boatman_b", offer);
  StoreIAPManager::I().Init(scope.get());
  Brisel::Pexo::Pexo::Instance()->OnLaunchFlowComplete("");  // the products are registered now
  testsupport::ProbeServer online;
  account->loggedIn = true;
  save->PropertySaveData->BuildEnengineer = 1;
  auto* panel = Open<BuyEngineerPanel>("BuyEngineerPanel", sys::MakeArgs(false));  // asks for the price
  EXPECT_EQ(panel->Product(), "gift_boatman_b");
  for (int i = 0; i < 30 && !StoreIAPManager::I().GetProductData("gift_boatman_b"); ++i) engine::Engine::Step(0.02f);
  ASSERT_NE(StoreIAPManager::I().GetProductData("gift_boatman_b"), nullptr) << "the store listed it";
  panel->OnBuyBtnClick();
  engine::WebRequest::WaitForTransfers();
  for (int i = 0; i < 10; ++i) engine::Engine::Step(0.02f);
  EXPECT_EQ(StoreIAPManager::I().currencyIcon.Get(), panel->buyBtn->transform()) << "the icons start at the button";
  EXPECT_EQ(save->PropertySaveData->BuildEnengineer, 2);
  ASSERT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
  const std::string order = platform::BriselBillingSim::Get().Data().purchases[0].orderId;
  EXPECT_FALSE(StoreIAPManager::I().OnPurchaseConfirmed("gift_boatman_b", order, 1800)) << "granted once";
  EXPECT_EQ(save->PropertySaveData->BuildEnengineer, 2);

  // With two engineers the tap only tells the limit.
  panel->OnBuyBtnClick();
  EXPECT_EQ(toast->ShowCount(), 1);
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u) << "nothing more is bought";
}

}  // namespace
