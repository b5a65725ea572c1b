// The skin-pack shops from their bundled templates: the pack each member finds and shows (the last
// of two diamond lines, the Hallowmas pack's role, "Buy" or the store's price), the slide out after
// a purchase with the skin list refreshed only while it is open (or, for the aurora pack, shown
// when closed), the back key during a tutorial, and the aurora badge's pulse replaced on a second
// showing.
#include <gtest/gtest.h>

#include "common/i18n/I18n.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/Send.h"
#include "game/camera/SceneViewCtrl.h"
#include "seasonal/christmas/ChristmasShopExecutor.h"
#include "seasonal/christmas/ChristmasShopPanel.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "seasonal/frog/FrogShopPanel.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HallowmasShopExecutor.h"
#include "seasonal/halloween/HallowmasShopPanel.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/SkinShopExecutor.h"
#include "store/shop/SkinShopPanel.h"
#include "store/shop/SkinShopPanelMsg.h"
#include "support/BundledTemplate.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/skin/MaroviaSkinPanel.h"
#include "ui/hud/skin/MaroviaSkinPanelMsg.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
using S = mc::MaroviaSkinType;

// The fixture builds no ship, so putting on a skin is turned into a call that does nothing.
class SkinShopQuietShip : public ShipAndWharfManager {
 public:
  void SetShipSkin() override {}
};

// The skin list as the shops see it: open or not, and what it was sent.
class SkinShopListSpy : public MaroviaSkinUIExecutor {
  SYS_TYPE(SkinShopListSpy, "Test.SkinShopListSpy", MaroviaSkinUIExecutor)
 public:
  // Recorded and not passed on, so the real list code never runs and the tests see just what the
  // shops asked for.
  void Invoke(int32_t msgID, const sys::Args&) override { messages.push_back(msgID); }
  // Showing is counted without a panel being made, so the list does not become open by it; Open
  // below is the one thing that changes that.
  void Show(const sys::Args&) override { ++shows; }
  // Passing nullptr closes the list again as far as the shops can tell.
  void Open(Vosk::UIPanel* panel) { monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
  std::vector<int32_t> messages;
  int32_t shows = 0;
};

// A shop executor that holds the panel made from its template, as the UI system would.
template <class Base>
class HeldShop : public Base {
 public:
  // Keeps no messages: these tests read the results of a close on the camera and on the list.
  void Hold(Vosk::UIPanel* panel) { this->monoPanel = engine::Ref<Vosk::UIPanel>(panel); }
};

// The id matters for goods that name one thing, such as a skin or a visitor; diamond lines leave
// it at 0.
GiftInfo SkinShopGoods(mc::GoodsType type, int32_t value, int32_t id = 0) {
  GiftInfo g;
  g.GoodsType = type;
  g.GoodsValue = value;
  g.GoodsId = id;
  return g;
}

// Boots a save with four skin shops and a table of packs, and opens each shop from its real
// template. A paused camera is the sign used throughout that a shop is still up. The Hallowmas
// pack is left out of the table on purpose and added by the test that needs it.
class SkinPackShopTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    // Done before Boot(), so no code run while booting reaches the real ship manager.
    sys::Singleton<ShipAndWharfManager>::Replace(std::make_shared<SkinShopQuietShip>());
    moreServices = [this](savetest::SaveScope& s) {
      s.Register(halloween).As<Vosk::IModel>();
      s.Register(skins).As<Vosk::IExecutor>();
      s.Register(camera).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<MaroviaSkinUIExecutor>(list).As<Vosk::IExecutor>();
      s.Register<SkinShopExecutor>(aurora).As<Vosk::IExecutor>();
      s.Register<ChristmasShopExecutor>(christmas).As<Vosk::IExecutor>();
      s.Register<FrogShopExecutor>(frog).As<Vosk::IExecutor>();
      s.Register<HallowmasShopExecutor>(hallowmas).As<Vosk::IExecutor>();
    };
    Boot();
    Model().PropertySaveData->Lv = 12;
    GiftManager::I().InitManager(scope.get());
    // Each skin has its own percentage, so the text on a shop tells which row it read: 10 for the
    // Christmas shop, 15 for aurora, 12 for the frog.
    scope->assets->ParseTable("MaroviaSkinConfig",
                              R"([{"Id":1,"StaminaDeratePer":10},{"Id":2,"StaminaDeratePer":15},)"
                              R"({"Id":3,"StaminaDeratePer":8},{"Id":4,"StaminaDeratePer":12}])");
    // The two diamond lines differ so the result is unambiguous: 250 is the last, while the first
    // would show 100 and a sum 350.
    Pack("xmas_cn", GiftType::Christmas_Skin, {SkinShopGoods(mc::GoodsType::Skin, 1, 1),
                                               SkinShopGoods(mc::GoodsType::diamond, 100),
                                               SkinShopGoods(mc::GoodsType::diamond, 250)});
    Pack("frog_cn", GiftType::Frog_Skin, {SkinShopGoods(mc::GoodsType::diamond, 300)});
    // Two packs of one kind, added in this order, so that the shop has to choose; the later one is
    // expected.
    Pack("aurora_old", GiftType::Aurora_Skin, {SkinShopGoods(mc::GoodsType::diamond, 100)});
    Pack("aurora_cn", GiftType::Aurora_Skin, {SkinShopGoods(mc::GoodsType::diamond, 500)});
  }
  void Pack(const std::string& key, GiftType type, std::vector<GiftInfo> goods) {
    // The row is stored under the same text as its ChinaId. Calling again with a key already used
    // puts a new row in its place, which the Hallowmas test relies on.
    auto row = std::make_shared<GiftConfig>();
    row->ChinaId = key;
    row->Type = type;
    row->Infos = std::move(goods);
    scope->assets->Offers()._giftConfig.Set(key, row);
  }
  // Builds the member's panel from its template and shows it.
  template <class Panel, class Executor>
  Panel* Open(Executor& executor, const sys::Args& args = {}) {
    // The address comes from the executor's own PanelName, so a wrong name there fails here as a
    // missing template.
    templates.push_back(testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/" + executor.PanelName() + ".prefab"));
    EXPECT_TRUE(templates.back());
    if (!templates.back()) return nullptr;
    auto* panel = templates.back()->Instantiate()->template GetComponent<Panel>();
    // The panel gets its scope, executor and held reference before it is updated and shown, as it
    // may need them while opening.
    panel->ThisScope = scope.get();
    panel->Executor = &executor;
    executor.Hold(panel);
    panel->UpdatePanel();
    panel->Show(args);
    Run(1.0f);
    return panel;
  }
  static void Run(float seconds) {
    // Run(1.0f) makes 20 steps; the margin keeps float rounding from adding one more.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::shared_ptr<HalloweenModelManager> halloween = std::make_shared<HalloweenModelManager>();
  std::shared_ptr<MaroviaSkinManager> skins = std::make_shared<MaroviaSkinManager>();
  std::shared_ptr<SceneViewCtrl> camera = std::make_shared<SceneViewCtrl>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  std::shared_ptr<SkinShopListSpy> list = std::make_shared<SkinShopListSpy>();
  std::shared_ptr<HeldShop<SkinShopExecutor>> aurora = std::make_shared<HeldShop<SkinShopExecutor>>();
  std::shared_ptr<HeldShop<ChristmasShopExecutor>> christmas = std::make_shared<HeldShop<ChristmasShopExecutor>>();
  std::shared_ptr<HeldShop<FrogShopExecutor>> frog = std::make_shared<HeldShop<FrogShopExecutor>>();
  std::shared_ptr<HeldShop<HallowmasShopExecutor>> hallowmas = std::make_shared<HeldShop<HallowmasShopExecutor>>();
  std::vector<std::unique_ptr<engine::Template>> templates;
};

TEST_F(SkinPackShopTest, EachShopShowsItsPackTheLastDiamondLineAndBuyWithoutStoreData) {
  auto* x = Open<ChristmasShopPanel>(*christmas);
  ASSERT_TRUE(x);
  EXPECT_EQ(x->SkinID(), "xmas_cn");
  EXPECT_EQ(x->diamondText->text(), "+250") << "two diamond lines show the last";
  // The leading space and the sign are part of the search, so that 10 inside another number does
  // not match.
  EXPECT_NE(x->staminaDeratePerText->text().find(" -10%"), std::string::npos) << x->staminaDeratePerText->text();
  // Nothing has been heard from the store yet, so there is no price to show.
  EXPECT_EQ(x->priceText->text(), "Buy");
  EXPECT_TRUE(x->isTweenEnd) << "the slide-in has ended";
  EXPECT_TRUE(camera->IsPaused());

  // Once the store knows the pack, its price shows at the next opening.
  Brisel::Billing::ProductInfo product;
  // The code equals the key of the frog pack, which is how the price finds its pack.
  product.Code = "frog_cn";
  product.Price = "USD 4.99";
  // Answered before the frog shop opens, because the price is expected on a shop opened
  // afterwards.
  StoreIAPManager::I().OnProductAnswer({product});
  auto* f = Open<FrogShopPanel>(*frog);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->SkinID(), "frog_cn");
  EXPECT_EQ(f->diamondText->text(), "+300");
  EXPECT_NE(f->staminaDeratePerText->text().find(" -12%"), std::string::npos);
  EXPECT_EQ(f->priceText->text(), "USD 4.99");

  // The aurora offer takes the last pack of its kind and enters the offer as running.
  auto* a = Open<SkinShopPanel>(*aurora, sys::MakeArgs(true));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->SkinID(), "aurora_cn");
  EXPECT_EQ(a->diamondText->text(), "+500");
  EXPECT_NE(a->staminaDeratePerText->text().find(" -15%"), std::string::npos);
  EXPECT_TRUE(GiftManager::I().IsUnlockGift(GiftType::Aurora_Skin));

  // No Hallowmas pack in the table: the shop keeps its template and buys nothing.
  auto* h = Open<HallowmasShopPanel>(*hallowmas);
  ASSERT_TRUE(h);
  // With no pack found the id stays empty, and that is the state the pay click below has to cope
  // with.
  EXPECT_TRUE(h->SkinID().empty());
  EXPECT_EQ(h->diamondText->text(), "");
  h->OnPayClick();
  EXPECT_FALSE(StoreIAPManager::I().PurchaseInProgress());
}

TEST_F(SkinPackShopTest, TheHallowmasShopShowsTheFirstRoleOnlyForItsId) {
  struct Case {
    int32_t role;
    const char* nameKey;
  };
  // 400042 is the one id that shows the first role. The third case, 400001, is neither role and
  // must fall to the second name, 400045.
  for (const Case& c : {Case{400042, "VisitorName_400042"}, Case{400045, "VisitorName_400045"},
                        Case{400001, "VisitorName_400045"}}) {
    SCOPED_TRACE(c.role);
    // The same key each time, so every case replaces the pack of the case before.
    Pack("hallow_cn", GiftType::Hallowmas_Skin,
         {SkinShopGoods(mc::GoodsType::Visitor, 1, c.role), SkinShopGoods(mc::GoodsType::diamond, 200)});
    auto* h = Open<HallowmasShopPanel>(*hallowmas);
    ASSERT_TRUE(h);
    // Where the language table has no such text, the key itself is expected.
    EXPECT_EQ(h->RoleNameText->text(), StagioSDK::I18n::Instance().GetText(c.nameKey).value_or(c.nameKey));
    EXPECT_EQ(h->diamondText->text(), "+200");
  }
}

TEST_F(SkinPackShopTest, APurchaseSlidesTheShopOutAndRefreshesTheListOnlyWhileItIsOpen) {
  const auto refresh = static_cast<int32_t>(MaroviaSkinPanelMsg::RefreshSkin);
  // The list closed: a seasonal shop leaves it closed.
  auto* x = Open<ChristmasShopPanel>(*christmas);
  ASSERT_TRUE(x);
  // The message a purchase ends with, sent by hand so that no store is needed.
  Vosk::Send(christmas.get(), ChristmasShopPanelMsg::HideShipShopPanel);
  // Two frames, far too few for the slide to finish; the camera has to stay paused until the shop
  // is really gone.
  Run(0.1f);
  EXPECT_TRUE(camera->IsPaused()) << "still sliding out";
  Run(1.0f);
  EXPECT_FALSE(camera->IsPaused());
  // Nothing sent and nothing shown: a closed list is neither refreshed nor opened by a seasonal
  // shop.
  EXPECT_TRUE(list->messages.empty());
  EXPECT_EQ(list->shows, 0);

  // The list open: refreshed once the shop is gone.
  templates.push_back(testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/MaroviaSkinPanel.prefab"));
  auto* open = templates.back()->Instantiate()->GetComponent<MaroviaSkinPanel>();
  // From here the list counts as open for the shops that follow, until it is given nullptr.
  list->Open(open);
  auto* f = Open<FrogShopPanel>(*frog);
  ASSERT_TRUE(f);
  Vosk::Send(frog.get(), FrogShopPanelMsg::HideShipShopPanel);
  Run(1.0f);
  EXPECT_EQ(list->messages, std::vector<int32_t>{refresh});

  // The aurora pack refreshes an open list and shows a closed one.
  auto* a = Open<SkinShopPanel>(*aurora, sys::MakeArgs(true));
  ASSERT_TRUE(a);
  Vosk::Send(aurora.get(), SkinShopPanelMsg::HideShipShopPanel);
  Run(1.0f);
  // The second refresh comes from the aurora shop; the first is still there from the frog shop, as
  // the record is not cleared.
  EXPECT_EQ(list->messages, (std::vector<int32_t>{refresh, refresh}));
  list->Open(nullptr);
  // Opened anew for the closed list; the shop from before has already slid out.
  a = Open<SkinShopPanel>(*aurora, sys::MakeArgs(false));
  Vosk::Send(aurora.get(), SkinShopPanelMsg::HideShipShopPanel);
  Run(1.0f);
  // One show, and the two messages from before unchanged: with the list closed, showing replaces
  // refreshing.
  EXPECT_EQ(list->shows, 1);
  EXPECT_EQ(list->messages.size(), 2u);
}

TEST_F(SkinPackShopTest, TheBackKeyClosesAShopOnlyWhenNoTutorialRuns) {
  auto* x = Open<ChristmasShopPanel>(*christmas);
  ASSERT_TRUE(x);
  tutorial->overlay->mode = mc::TutMode::FirstFloor;
  // The key counts as handled even though the shop stays, so the return value cannot tell the two
  // halves of the test apart.
  EXPECT_TRUE(christmas->Escape());
  // Long enough for a whole slide-out, so a shop that was closing would have released the camera
  // by now.
  Run(1.0f);
  EXPECT_TRUE(camera->IsPaused()) << "a tutorial runs: the shop stays";
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(christmas->Escape());
  Run(1.0f);
  EXPECT_FALSE(camera->IsPaused());
  EXPECT_TRUE(list->messages.empty()) << "the back key is no purchase";
}

TEST_F(SkinPackShopTest, ASecondShowingOfTheAuroraPackReplacesTheBadgePulse) {
  auto* a = Open<SkinShopPanel>(*aurora, sys::MakeArgs(true));
  ASSERT_TRUE(a && a->Sequence());
  // Held by its own pointer, so the old pulse can still be asked about after the panel has let go
  // of it, and the new one cannot be mistaken for it.
  const engine::SequencePtr first = a->Sequence();
  EXPECT_TRUE(a->OpenedFromList());
  // Shown again on the same panel; Open would build another one with a pulse of its own.
  a->Show(sys::MakeArgs(false));
  EXPECT_FALSE(first->IsActive()) << "the first pulse is killed";
  ASSERT_TRUE(a->Sequence());
  EXPECT_NE(a->Sequence(), first);
  EXPECT_TRUE(a->Sequence()->IsActive());
  // -1 means the pulse repeats without end, which is why the old one has to be killed: it would
  // never stop by itself.
  EXPECT_EQ(a->Sequence()->Loops(), -1);
}

}  // namespace
}  // namespace Marovia
