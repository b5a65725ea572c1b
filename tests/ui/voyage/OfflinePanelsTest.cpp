// The offline reward and passenger panels on their bundled templates: the toggles in table order
// with owned and locked looks, collecting and doubling, a purchase refreshing the open panel, and
// the passenger lists with the send-off only at port.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/SystemLanguageExtend.h"
#include "common/i18n/TextHolder.h"
#include "common/records/RewardRecords.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "store/offers/StoreIAPManager.h"
#include "support/BundledTemplate.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "ui/voyage/offline/OfflineVisitorItem.h"
#include "ui/voyage/offline/OfflineVisitorPanel.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/recruit/RecruitFixture.h"

namespace recruittest {
namespace {

namespace mc = MaroviaCommon;
using O = OfflineRoleType;

class RecordingReward : public GetRewardUIExecutor {
  SYS_TYPE(RecordingReward, "Test.OfflineRecordingReward", GetRewardUIExecutor)
 public:
  void Show(const sys::Args& args) override {
    auto info = sys::ArgAt<std::shared_ptr<GetRewardInfo>>(args, 0);
    // A missing or empty reward is logged as -1 instead of being skipped, so the call still shows
    // up when a test compares the list.
    coins.push_back(info && !info->RewardInfos.empty() ? info->RewardInfos[0]->Value() : -1);
  }
  std::vector<int32_t> coins;
};

// The override does not call the base method, so a send-off is logged with its flag and the
// passengers stay as the test placed them.
class RecordingShip : public ShipAndWharfManager {
 public:
  void RemoveTimeoutVisitor(bool isOnline) override { sendOffs.push_back(isOnline); }
  std::vector<bool> sendOffs;
};

std::unique_ptr<engine::Template> LoadTemplate(const std::string& name) {
  return testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/Offline/" + name + ".prefab");
}

// Null counts as not shown. A missing reference therefore fails an expectation that something is
// visible, but passes one that it is hidden.
bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

// Starts each test with five assistants in the table and a log of coin gains. Roots and templates
// are kept in lists because a test may open a panel several times, once for each of its cases.
class OfflinePanelsTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    using namespace StagioSDK;
    // Texts that show their arguments, so that what a label was filled with can be read.
    std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
    std::vector<uint8_t> english = LanguageTextWriter()
                                       .Add("Map_des_time", "{0}m")
                                       .Add("Hangup_des_time", "{0}h")
                                       .Add("Hangup_des_describe", "away {0}h {1}m{2}")
                                       .Add("Hangup_des_describe3", "worked {0}h {1}m{2}")
                                       .Add("Settlement_button_reward", "Claim")
                                       .Add("post_1", "Chef")
                                       .Add("name_1", "Ann")
                                       .Bytes();
    // The loader is in place before I18n::Init asks for texts. It holds copies of both byte
    // tables, since it lives on after the locals of SetUp are gone.
    ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      if (path == "StagioI18n/i18n") return index;
      if (path == "StagioI18n/English") return english;
      return std::nullopt;
    });
    I18n::Init(SystemLanguageExtend::English());
    auto base = moreServices;
    // The recorder is added through the hook before StartRecruiting, so that the game started
    // below is built with it. The captured copy of the earlier hook runs first and keeps the base
    // registrations.
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      s.Register<GetRewardUIExecutor>(reward).As<Vosk::IExecutor>();
    };
    StartRecruiting(10);
    // Gives ids 600001 to 600005 with 30, 75, 120, 165 and 210 minutes and one to five stars. The
    // expected times and star counts in the tests come from these numbers.
    for (int32_t i = 0; i < 5; ++i) AddAssistant(static_cast<O>(600001 + i), 30 + 45 * i, i + 1);
    OfflineIAPManager::I().InitManager(scope.get());
    // Other property types are dropped, so gains holds coin payments alone, each with its reason,
    // in the order they were paid.
    Model().ListenAddProperty({this, "test"}, [this](mc::PropertyType type, mc::AddPropertyType why, int32_t v,
                                                   const std::string&) {
      if (type == mc::PropertyType::Coin) gains.push_back({why, v});
    });
  }
  void TearDown() override {
    // A panel that was closed may have destroyed its root already, in which case the reference
    // gives null and is skipped. The rest go before the base fixture ends, as their panels were
    // handed a raw pointer to the scope.
    for (auto& go : roots)
      if (engine::GameObject* live = go.Get()) engine::DestroyImmediate(live);
    RecruitTest::TearDown();
  }
  // An assistant needs two entries under the same id: the table row that describes it and the
  // revenue record that holds its coins and time. The PayID built here, such as offline_600003, is
  // the key under which a test sets a store price.
  void AddAssistant(O id, int32_t minutes, int32_t stars) {
    OfflineLvUpConfig row;
    row.AssistantId = id;
    row.Duration = minutes;
    row.Level = stars;
    row.Coefficient = 1.0f;
    row.PostKey = "post_1";
    row.NameKey = "name_1";
    row.PayID = "offline_" + std::to_string(static_cast<int32_t>(id));
    scope->assets->OfflineLvUpConfigs.Set(id, std::make_shared<const OfflineLvUpConfig>(row));
    auto info = std::make_shared<OfflineRevenueInfo>();
    Sailing().OfflineRevenueDic().Set(id, info);
  }
  // The lookup is dereferenced without a check, so the id must have gone through AddAssistant
  // before.
  OfflineRevenueInfo& Earned(O id) { return *Sailing().QueryOfflineRevenue(id); }
  template <class P>
  P* Open(const std::string& name) {
    auto tpl = LoadTemplate(name);
    EXPECT_TRUE(tpl);
    // A function that returns a value cannot use a fatal gtest assertion, so a failed load is
    // reported above and comes back as null. Callers stop on it with ASSERT_NE.
    if (!tpl) return nullptr;
    engine::GameObject* root = tpl->Instantiate();
    roots.emplace_back(root);
    // The template is moved into the fixture and so outlives this call along with the object made
    // from it. After the move tpl is empty, so Instantiate has to come earlier.
    templates.push_back(std::move(tpl));
    P* panel = root->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show({});
    engine::Engine::Step(0.02f);
    return panel;
  }
  // The index is the place in the toggle list, which follows the table: 0 is id 600001 and 4 is id
  // 600005.
  OfflineToggleInfo* Toggle(OfflineRewardPanel& panel, int32_t i) {
    return panel.toggles->GetChild(i)->gameObject()->GetComponent<OfflineToggleInfo>();
  }
  static void RunFor(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<RecordingReward> reward = std::make_shared<RecordingReward>();
  std::vector<std::pair<mc::AddPropertyType, int32_t>> gains;
  std::vector<engine::Ref<engine::GameObject>> roots;
  std::vector<std::unique_ptr<engine::Template>> templates;
};

TEST_F(OfflinePanelsTest, TogglesFollowTheTableWithOwnedAndLockedLooks) {
  // VisitorName_400046 is the first table row. It is expected to be owned without any purchase in
  // this test, while the other four are locked. These values are set before Open so that the panel
  // shows them from the start.
  Earned(O::VisitorName_400046).Coin = 1234;
  Earned(O::VisitorName_400046).TimeSpan = sys::TimeSpan::FromMinutes(45);
  Earned(O::VisitorName_400046).ShowRedDot = true;
  OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->toggles->childCount(), 5);

  // The locked rows hold 75, 120, 165 and 210 minutes, which cut down to whole hours read 1h, 2h,
  // 2h and 3h. The owned row shows the 45 minutes worked, not the 30 in its table row.
  struct Case {
    int32_t index;
    bool on, locked;
    const char* time;
    int32_t stars;
  };
  // Not owned: the row's minutes, in whole hours from 60 on; owned: the time it worked.
  for (const Case& c : {Case{0, true, false, "45m", 1}, Case{1, false, true, "1h", 2}, Case{2, false, true, "2h", 3},
                        Case{3, false, true, "2h", 4}, Case{4, false, true, "3h", 5}}) {
    OfflineToggleInfo* t = Toggle(*panel, c.index);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->toggle->isOn(), c.on) << c.index;
    EXPECT_EQ(Shown(t->toggleIsOnBg.Get()), c.on) << c.index;
    EXPECT_EQ(Shown(t->lockImage.Get()), c.locked) << c.index;
    EXPECT_EQ(t->timeText->text(), c.time) << c.index;
    // Adds one for every active icon. The count cannot tell from which end the stars light, so the
    // last icon is checked separately below.
    int32_t lit = 0;
    for (int32_t s = 0; s < t->starLevel->childCount(); ++s) lit += t->starLevel->GetChild(s)->gameObject()->activeSelf();
    EXPECT_EQ(lit, c.stars) << c.index;
    EXPECT_TRUE(t->starLevel->GetChild(t->starLevel->childCount() - 1)->gameObject()->activeSelf())
        << "stars light from the last icon";
  }
  // Every row uses the same post and name keys, so the two labels can differ in nothing but the
  // colour.
  EXPECT_EQ(Toggle(*panel, 0)->roleName->text(), "<color=#4EEDFF>Chef</color>·Ann");
  EXPECT_EQ(Toggle(*panel, 3)->roleName->text(), "<color=#FFE345>Chef</color>·Ann");
  EXPECT_TRUE(Shown(Toggle(*panel, 0)->TagTips.Get()));

  // The first assistant's detail side, owned.
  ASSERT_NE(panel->Selected(), nullptr);
  EXPECT_EQ(panel->Selected()->AssistantId, O::VisitorName_400046);
  EXPECT_EQ(panel->AdId(), "offline_claim");
  EXPECT_TRUE(Shown(panel->receiveBtn.Get()) && Shown(panel->adBtn.Get()) && Shown(panel->beCon.Get()));
  EXPECT_FALSE(Shown(panel->iapBtn.Get()) || Shown(panel->noCon.Get()) || Shown(panel->lockImage.Get()));
  EXPECT_EQ(panel->moneyText->text(), BigNum(1234).ToString()) << "big-number text";
  EXPECT_EQ(panel->ReceiveBtnSprite(), "btn_green");
  EXPECT_EQ(panel->AdBtnSprite(), "btn_yellow");
  // The label is the loaded text "Claim" with x2 added, and the run time below fills "worked {0}h
  // {1}m{2}" with 0, 45 and a line break.
  EXPECT_EQ(panel->adBtnText->text(), "Claimx2");
  EXPECT_EQ(panel->RunTimeText->text(), "worked 0h 45m\n");

  // Selecting a locked one: its placement, the buy button with the store's price or "Buy".
  StoreIAPManager::I().SetProductData("offline_600003", ProductData{"$4.99"});
  // Switching this toggle on moves the selection from the first row to the third. The price was
  // set beforehand under that row's PayID, so the button can show it at once.
  Toggle(*panel, 2)->toggle->SetIsOn(true);
  EXPECT_EQ(panel->Selected()->AssistantId, O::VisitorName_400048);
  EXPECT_EQ(panel->AdId(), "offline_benefits_5");
  EXPECT_EQ(panel->Reason(), mc::AddPropertyType::offline_benefits_5);
  EXPECT_TRUE(Shown(panel->iapBtn.Get()) && Shown(panel->noCon.Get()) && Shown(panel->lockImage.Get()));
  EXPECT_FALSE(Shown(panel->receiveBtn.Get()) || Shown(panel->adBtn.Get()));
  EXPECT_EQ(panel->iapBtnText->text(), "$4.99");
  EXPECT_TRUE(Shown(Toggle(*panel, 2)->toggleIsOnBg.Get()));
  EXPECT_FALSE(Shown(Toggle(*panel, 0)->toggleIsOnBg.Get()));
  // No product data was set for offline_600002, which makes this the case where the button falls
  // back to "Buy".
  Toggle(*panel, 1)->toggle->SetIsOn(true);
  EXPECT_EQ(panel->iapBtnText->text(), "Buy");
}

TEST_F(OfflinePanelsTest, CollectingAndTheAdvertPayOnceWithTheAssistantsReason) {
  struct Case {
    bool advert;
    int32_t paid;
  };
  // Collecting pays the 1234 coins as they are, and the advert doubles them to 2468. Both are
  // booked under the same reason.
  for (const Case& c : {Case{false, 1234}, Case{true, 2468}}) {
    // The first case leaves the coins at 0 and its entries in both logs, so everything is put back
    // before the next panel opens.
    Earned(O::VisitorName_400046).Coin = 1234;
    Earned(O::VisitorName_400046).TimeSpan = sys::TimeSpan::FromMinutes(90);
    gains.clear();
    reward->coins.clear();
    OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
    ASSERT_NE(panel, nullptr);
    if (c.advert) {
      panel->OnAdResult(false);
      EXPECT_TRUE(gains.empty()) << "an advert that does not pay out changes nothing";
      EXPECT_EQ(Earned(O::VisitorName_400046).Coin, 1234);
      panel->OnAdResult(true);
    } else {
      panel->OnReceiveBtnClick();
    }
    EXPECT_EQ(gains, (std::vector<std::pair<mc::AddPropertyType, int32_t>>{{mc::AddPropertyType::Offline_claim, c.paid}}));
    EXPECT_EQ(reward->coins, std::vector<int32_t>{c.paid});
    EXPECT_EQ(Earned(O::VisitorName_400046).Coin, 0);
    // The collected look, on the toggle and the detail side; a second tap pays nothing.
    EXPECT_EQ(Toggle(*panel, 0)->MoneyIconSprite(), OfflineToggleInfo::CollectedCoinSprite);
    EXPECT_FALSE(Shown(Toggle(*panel, 0)->moneyText.Get()));
    EXPECT_TRUE(Shown(Toggle(*panel, 0)->RevenueText.Get()));
    EXPECT_FALSE(Shown(panel->moneyText.Get()));
    EXPECT_TRUE(Shown(panel->buyText.Get()));
    EXPECT_EQ(panel->MoneyBgSprite(), "bg_offline_benifit_manager_details_earn_collected");
    EXPECT_EQ(panel->ReceiveBtnSprite(), "btn_black");
    // Both ways of collecting are tried again whichever came first, because either one must find
    // the coins already gone.
    panel->OnReceiveBtnClick();
    panel->OnAdResult(true);
    EXPECT_EQ(gains.size(), 1u) << (c.advert ? "advert" : "collect");
    panel->Close();
  }
}

TEST_F(OfflinePanelsTest, ABoughtAssistantRefreshesTheOpenPanelAndCountsUp) {
  // The panel opens before the purchase, so the change has to reach it through the refresh and not
  // through a new build.
  OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
  ASSERT_NE(panel, nullptr);
  Toggle(*panel, 1)->toggle->SetIsOn(true);
  ASSERT_TRUE(Shown(panel->iapBtn.Get()));
  // The purchase grant: the coins of the last absence, then ownership, which refreshes the panel.
  Earned(O::VisitorName_400047).Coin = 600;
  OfflineIAPManager::I().SaveOfflineIAP(O::VisitorName_400047);
  // The test sends the refresh message itself. Until then the panel still has the locked look
  // checked above.
  panel->Invoke(OfflineRewardPanel::RefreshUI, {});
  EXPECT_TRUE(Shown(panel->receiveBtn.Get()));
  EXPECT_FALSE(Shown(panel->iapBtn.Get()) || Shown(Toggle(*panel, 1)->lockImage.Get()));
  EXPECT_EQ(panel->moneyText->text(), BigNum(600).ToString());
  EXPECT_TRUE(Toggle(*panel, 1)->toggle->isOn()) << "a refresh keeps the toggle states";
  // The toggle counts from the amount shown last time up to the coins over 1.2 s.
  OfflineToggleInfo* t = Toggle(*panel, 1);
  EXPECT_TRUE(t->Counting());
  // Half of the 1.2 s has passed here, so the text must not have reached 600 yet. The further 0.8
  // s makes 1.4 s in all, which leaves a margin past the end of the count.
  RunFor(0.6f);
  EXPECT_NE(t->moneyText->text(), BigNum(600).ToString());
  RunFor(0.8f);
  EXPECT_FALSE(t->Counting());
  EXPECT_EQ(t->moneyText->text(), BigNum(600).ToString());
}

TEST_F(OfflinePanelsTest, TheAbsenceReadsInWholeHoursAndMinutes) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Seconds are cut, not rounded: 2 h 5 min 59.9 s still reads 2h 5m. Hours do not turn into days,
  // so 30 hours stay 30h, and no absence at all reads 0h 0m.
  for (const Case& c : {Case{2 * 3600 + 5 * 60 + 59.9, "away 2h 5m\n"}, Case{45 * 60, "away 0h 45m\n"},
                        Case{30 * 3600 + 60, "away 30h 1m\n"}, Case{0, "away 0h 0m\n"}})
    EXPECT_EQ(OfflineRewardPanel::AbsenceText(c.seconds), c.text) << c.seconds;
}

TEST_F(OfflinePanelsTest, ThePassengerPanelListsStayingAndGoneAndSendsOffOnlyAtPort) {
  // The recorder replaces the singleton before any panel opens, so the send-off made on opening
  // lands in its list.
  auto ship = std::make_shared<RecordingShip>();
  sys::Singleton<ShipAndWharfManager>::Replace(ship);
  Aboard(1, Three1, 3600, 3700);  // a stay 100 s over
  // This stay has 1100 of its 1200 s left. Four passengers are aboard but three cards are
  // expected: Three1 is gone, Two1 and Four1 stay, and Plain1 gets no card.
  Aboard(2, Two1, 1200, 100);
  Aboard(3, Four1);
  Aboard(5, Plain1);
  Earned(O::VisitorName_400046).Coin = 4321;
  struct Case {
    bool atPort;
    std::vector<bool> sendOffs;
  };
  // At sea no send-off may happen. At port exactly one is expected, with isOnline false.
  for (const Case& c : {Case{false, {}}, Case{true, {false}}}) {
    ship->sendOffs.clear();
    // SailMark is false in both cases, so IsAtWharf alone decides whether the ship counts as at
    // port.
    Voyage().IsAtWharf = c.atPort;
    Voyage().SailMark = false;
    OfflineVisitorPanel* panel = Open<OfflineVisitorPanel>("OfflineVisitorPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sailing().IsAtPort(), c.atPort);
    EXPECT_EQ(panel->CardCount(true), 2);
    EXPECT_EQ(panel->CardCount(false), 1);
    EXPECT_EQ(panel->cashText->text(), BigNum(4321).ToString());
    EXPECT_EQ(ship->sendOffs, c.sendOffs) << (c.atPort ? "at port" : "at sea");
    // A gone passenger's card shows the disembarked cover.
    engine::RectTransform* gone = panel->disembarkContent.Get();
    OfflineVisitorItem* card = nullptr;
    // Takes the first child that carries a card component and passes over children without one. If
    // none has it, card stays null and the assertion below stops the test.
    for (int32_t i = 0; i < gone->childCount() && !card; ++i)
      card = gone->GetChild(i)->gameObject()->GetComponent<OfflineVisitorItem>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->disembarkCover.Get()));
    EXPECT_FALSE(Shown(card->whiteMask.Get()) || Shown(card->bottomBg.Get()));
    panel->Close();
  }
}

TEST_F(OfflinePanelsTest, AnEmptyListKeepsItsFrameHidden) {
  // One passenger with time left fills the staying list and leaves the other one empty.
  Aboard(3, Four1);
  OfflineVisitorPanel* panel = Open<OfflineVisitorPanel>("OfflineVisitorPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->stayContent->parent()->gameObject()));
  // The frame is the parent of the content, so hiding is checked one level above the list itself.
  EXPECT_FALSE(Shown(panel->disembarkContent->parent()->gameObject()));
  EXPECT_EQ(panel->CardCount(false), 0);
}

}  // namespace
}  // namespace recruittest
