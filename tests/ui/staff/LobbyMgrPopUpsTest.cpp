// The lobby-manager pop-ups on their bundled templates over a deck's saved record: the free trial
// once, adverts counted per day with the reminder at the limit, ownership for diamonds, and the
// upgrade pop-up's trial form, maximum level, prices by currency and storage texts.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/time/DateTimeEx.h"
#include "common/time/TimeSystem.h"
#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "online/notification/NotificationManager.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/staff/BuyLobbyMgrPanel.h"
#include "ui/staff/LobbyMgrUpgradePanel.h"
#include "ui/staff/StaffPanelWorld.h"
#include "voyage/lobby/LobbyManager.h"

namespace stafftest {
namespace {

using namespace Marovia;

// Stands in for the notification service and counts how often the advert reminder is asked for. No
// real notification is scheduled.
class CountingNotifications : public NotificationManager {
  SYS_TYPE(CountingNotifications, "Test.StaffCountingNotifications", NotificationManager)
 public:
  void AdCountResetNoti() override { ++reminders; }
  int32_t reminders = 0;
};

// Runs both pop-ups over deck 1's saved record. Tests put that record in the wanted state first
// and open afterwards, since the form a pop-up takes depends on it.
class LobbyMgrPopUpsTest : public StaffPanelWorld {
 protected:
  void MoreServices(vosktest::RootScope& s) override {
    StaffPanelWorld::MoreServices(s);
    s.Register(lobby).As<Vosk::IExecutor>();
    // Registered under the base type, so code that asks for a NotificationManager gets the
    // counting one.
    s.Register<NotificationManager>(notes).As<Vosk::IExecutor>();
    s.Register(ads).As<Vosk::IExecutor>();
  }
  void SetUp() override {
    StaffPanelWorld::SetUp();
    LobbyManagerConfig row;
    row.Id = 1;
    row.Price = 100;
    row.ManageSpan = 1800;
    // Three adverts a day. The tests use this limit for the "3/3" text and for the step from 2 to
    // 3 that triggers the reminder.
    row.ManageADLimit = 3;
    // Level 2 (the maximum) costs 8 certificates and has no storage cap.
    row.Infos = {{1, PayType::EmployeeCertificate, 5, 4}, {2, PayType::EmployeeCertificate, 8, -1}};
    assets->General().LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
    VisitorConfig model;
    model.RoleType = MaroviaCommon::RoleType::Model;
    assets->BuiltIn()._visitorConfigDic.Set(model.RoleType, std::make_shared<const VisitorConfig>(model));
    // A borrowed pointer: the record belongs to the lobby manager, and the tests and the pop-ups
    // change the same one.
    record = lobby->GetLobbyMgrSaveData(1);
  }
  // Passes no service centre, only the record, so everything checked here comes from the record
  // and the configuration. Returns null when the template gives no panel.
  BuyLobbyMgrPanel* OpenBuy() {
    auto* panel = MakePanel<BuyLobbyMgrPanel>("MaroviaCore/UIPanelsSync/LobbyMgr/BuyLobbyMgrPanel.prefab");
    if (!panel) return nullptr;
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(static_cast<ServiceCenterBase*>(nullptr), record));
    return panel;
  }
  LobbyMgrUpgradePanel* OpenUpgrade() {
    auto* panel = MakePanel<LobbyMgrUpgradePanel>("MaroviaCore/UIPanelsSync/LobbyMgr/LobbyMgrUpgradePanel.prefab");
    if (!panel) return nullptr;
    panel->UpdatePanel();
    panel->Show(sys::MakeArgs(static_cast<ServiceCenterBase*>(nullptr), record));
    return panel;
  }
  // A null component counts as not shown. A missing reference therefore fails an EXPECT_TRUE but
  // passes an EXPECT_FALSE. Only the object's own active flag is read.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

  std::shared_ptr<LobbyManager> lobby = std::make_shared<LobbyManager>();
  std::shared_ptr<CountingNotifications> notes = std::make_shared<CountingNotifications>();
  std::shared_ptr<ADManager> ads = std::make_shared<ADManager>();
  LobbyMgrSaveData* record = nullptr;
};

TEST_F(LobbyMgrPopUpsTest, TheFirstOpeningOffersOnlyTheFreeTrial) {
  ASSERT_NE(record, nullptr);
  auto* panel = OpenBuy();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->AdId(), "ad_manager");
  EXPECT_TRUE(Shown(panel->freeBtn.Get()));
  EXPECT_TRUE(Shown(panel->trialDuaText.Get()));
  EXPECT_FALSE(Shown(panel->adBuyBtn.Get()));
  EXPECT_FALSE(Shown(panel->diamondBuyBtn.Get()));
  // The trial gives level 1 in the timed AD state, with the timer set to the configured ManageSpan
  // of 1800.
  panel->OnFreeBtnClick();
  EXPECT_TRUE(record->UseFree);
  EXPECT_EQ(record->State, LobbyMgrState::AD);
  EXPECT_EQ(record->Lv, 1);
  EXPECT_FLOAT_EQ(record->Timer, 1800.0f);
  panel->OnFreeBtnClick();  // closing has begun
  // The free trial does not use up one of the day's adverts, and the second tap adds nothing
  // either.
  EXPECT_EQ(record->ADCount, 0);
}

TEST_F(LobbyMgrPopUpsTest, AdvertsCountPerDayAndTheLastOneSchedulesTheReminder) {
  // With the trial used, the pop-up moves on to the advert and diamond offers. Setting the advert
  // date to today keeps the count from being reset on opening.
  record->UseFree = true;
  record->SetAdDTToday();
  auto* panel = OpenBuy();
  EXPECT_TRUE(Shown(panel->adBuyBtn.Get()));
  EXPECT_TRUE(Shown(panel->diamondBuyBtn.Get()));
  // What is left is the limit of 3 less the 0 adverts seen.
  EXPECT_EQ(panel->adLimintText->text(), "Left today: 3/3");
  panel->OnHide();

  record->ADCount = 2;
  // Calls the purchase result directly, so no advert has to play. The count goes from 2 to 3,
  // which reaches the limit and asks for the reminder exactly once.
  OpenBuy()->HandleBuy(true, false);
  EXPECT_EQ(record->ADCount, 3);
  EXPECT_EQ(notes->reminders, 1);

  auto* full = OpenBuy();
  EXPECT_FALSE(Shown(full->adBuyBtn.Get()));
  // Once the advert button is gone, the diamond button takes its room: it grows to the long width
  // and moves to the centre.
  auto* diamond = Utils::rectTransform(full->diamondBuyBtn.Get());
  EXPECT_FLOAT_EQ(diamond->sizeDelta().x, BuyLobbyMgrPanel::DiamondBtnLongW);
  EXPECT_FLOAT_EQ(diamond->anchoredPosition().x, 0.0f);
  full->OnHide();

  // On a later calendar day the count starts again.
  record->ADDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date().AddDays(-1));
  auto* next = OpenBuy();
  // The count was 3 and drops to 0 on opening alone, before anything is bought.
  EXPECT_EQ(record->ADCount, 0);
  EXPECT_TRUE(Shown(next->adBuyBtn.Get()));
  next->OnHide();
}

TEST_F(LobbyMgrPopUpsTest, DiamondsBuyOwnershipOrOpenTheShortagePopUp) {
  record->UseFree = true;
  // Wallet takes coins, diamonds and certificates in that order. 99 diamonds are one short of the
  // price of 100.
  Wallet(0, 99, 0);
  OpenBuy()->OnDiamondBuyBtnClick();
  EXPECT_EQ(diamondShortage->ShowCount(), 1);
  // The diamond pop-up is given the full price of 100, not the single diamond missing.
  EXPECT_EQ(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1), 100);
  EXPECT_EQ(record->State, LobbyMgrState::None);

  // Holding exactly the price is enough and leaves 0.
  Wallet(0, 100, 0);
  OpenBuy()->OnDiamondBuyBtnClick();
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_EQ(record->State, LobbyMgrState::Owned);
  EXPECT_EQ(record->Lv, 1);
  // A single entry shows that the failed try before it reported no spending.
  EXPECT_EQ(recTrack->spends, (std::vector<Spend>{{mc::PropertyType::Diamond, mc::UsePropertyType::buy_manager, 100}}));
}

TEST_F(LobbyMgrPopUpsTest, ATimedManagerShowsItsSecondsLeftAndOnlyTheOkButton) {
  // The timed AD state turns the upgrade pop-up into its trial form; an Owned record gives the
  // buttons for buying levels instead.
  record->State = LobbyMgrState::AD;
  record->Timer = 75.9f;
  auto* panel = OpenUpgrade();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsTrial());
  EXPECT_TRUE(Shown(panel->trialOkBtn.Get()));
  EXPECT_FALSE(Shown(panel->upgradeBtn.Get()));
  EXPECT_FALSE(Shown(panel->maxLvBtn.Get()));
  EXPECT_TRUE(Shown(panel->trailText.Get()));
  EXPECT_FLOAT_EQ(panel->detailCon->sizeDelta().x, LobbyMgrUpgradePanel::TrailDetailConW);
  panel->OnHide();
}

TEST_F(LobbyMgrPopUpsTest, UpgradesPayCertificatesUpToTheMaximumLevel) {
  record->State = LobbyMgrState::Owned;
  record->Lv = 1;
  Wallet(0, 0, 7);
  auto* panel = OpenUpgrade();
  EXPECT_TRUE(panel->PriceWarns()) << "8 certificates for level 2";
  EXPECT_EQ(panel->payNumText->text(), "8");
  panel->OnUpgradeBtnClick();
  EXPECT_EQ(record->Lv, 1);
  ASSERT_EQ(shortage->ShowCount(), 1);
  // For certificates the argument is the missing amount, 8 - 7 = 1, unlike the diamond pop-up,
  // which gets the whole price.
  EXPECT_EQ(sys::ArgAt<int32_t>(shortage->LastArgs(), 1), 1);

  Wallet(0, 0, 8);
  // The panel is still the one opened with 7 certificates, so the warning has to follow the wallet
  // without reopening.
  EXPECT_FALSE(panel->PriceWarns()) << "the price follows the currencies";
  panel->OnUpgradeBtnClick();
  EXPECT_EQ(record->Lv, 2);
  EXPECT_EQ(save->GetEmployeeCertificate(), 0);
  EXPECT_TRUE(Shown(panel->maxLvBtn.Get()));
  EXPECT_FALSE(Shown(panel->upgradeArrow.Get()));
  // At the top level there is no next one, so this text shows level 2's own storage, where -1
  // stands for no cap.
  EXPECT_EQ(panel->nextStorageText->text(), "∞");
  panel->OnHide();
}

TEST_F(LobbyMgrPopUpsTest, EachUpgradePriceIsPaidInItsCurrencyOrAsksForWhatIsMissing) {
  // Row L prices level L + 1: coins, then diamonds, then certificates; level 2 has no storage cap.
  LobbyManagerConfig row = *assets->General().LobbyManagerConfigDic.Find(1)->get();
  // Counting entries from zero, entry 1 holds the price shown at level 1: 50 coins to reach level
  // 2. The first number in an entry is the level it leads to.
  row.Infos = {{1, PayType::Money, 0, 4}, {2, PayType::Money, 50, -1}, {3, PayType::Diamond, 60, 9},
               {4, PayType::EmployeeCertificate, 70, 9}};
  // Replaces the row from SetUp before the panel opens, which raises the maximum level from 2 to
  // 4.
  assets->General().LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
  record->State = LobbyMgrState::Owned;
  record->Lv = 1;
  struct Step {
    PayType pay;
    int32_t cost;
    int32_t resourceShows, diamondShows;  // on the short try
    BigNum missing;                        // what the shortage pop-up is asked for
  };
  // Every short try holds 20 of the currency. Coins then lack 50 - 20 = 30 and certificates 70 -
  // 20 = 50, while diamonds are asked for in full at 60.
  const Step steps[] = {{PayType::Money, 50, 1, 0, BigNum(30)},
                        {PayType::Diamond, 60, 0, 1, BigNum(60)},
                        {PayType::EmployeeCertificate, 70, 1, 0, BigNum(50)}};
  // Fills one currency and empties the other two, so a price taken from the wrong currency cannot
  // be paid.
  const auto wallet = [&](PayType pay, int32_t n) {
    Wallet(pay == PayType::Money ? n : 0, pay == PayType::Diamond ? n : 0, pay == PayType::EmployeeCertificate ? n : 0);
  };
  auto* panel = OpenUpgrade();
  ASSERT_NE(panel, nullptr);
  for (const Step& st : steps) {
    // Each step starts from the level the step before reached, 1, 2 and then 3, so the order of
    // the table matters.
    const int32_t lv = record->Lv;
    SCOPED_TRACE(lv);
    EXPECT_EQ(panel->curStorageText->text(), lobby->CalcStoreCoinStr(*record, lv));
    EXPECT_EQ(panel->nextStorageText->text(), lobby->CalcStoreCoinStr(*record, lv + 1));
    // Level 2 is the uncapped one. At level 1 it is the next storage, at level 2 the current one,
    // and at level 3 the current text must be a number again.
    EXPECT_EQ((lv == 1 ? panel->nextStorageText : panel->curStorageText)->text() == "∞", lv <= 2)
        << "the uncapped level shows where it belongs";
    EXPECT_EQ(panel->payNumText->text(), std::to_string(st.cost));

    wallet(st.pay, 20);
    EXPECT_TRUE(panel->PriceWarns());
    const int32_t resourceBefore = shortage->ShowCount(), diamondBefore = diamondShortage->ShowCount();
    panel->OnUpgradeBtnClick();
    EXPECT_EQ(record->Lv, lv) << "nothing paid, nothing gained";
    EXPECT_EQ(shortage->ShowCount() - resourceBefore, st.resourceShows);
    EXPECT_EQ(diamondShortage->ShowCount() - diamondBefore, st.diamondShows);
    if (st.resourceShows) {
      const sys::Args& args = shortage->LastArgs();
      // The argument's type depends on the currency: coins arrive as a BigNum, certificates as an
      // int32_t, so each must be read as its own type.
      if (st.pay == PayType::Money) {
        EXPECT_EQ(sys::ArgAt<BigNum>(args, 1), st.missing);
      } else {
        EXPECT_EQ(BigNum(sys::ArgAt<int32_t>(args, 1)), st.missing);
      }
    } else {
      EXPECT_EQ(BigNum(sys::ArgAt<int32_t>(diamondShortage->LastArgs(), 1)), st.missing) << "the whole diamond price";
    }

    wallet(st.pay, st.cost);
    EXPECT_FALSE(panel->PriceWarns());
    panel->OnUpgradeBtnClick();
    EXPECT_EQ(record->Lv, lv + 1);
    EXPECT_EQ(save->GetCoin(), BigNum(0));
    EXPECT_EQ(save->GetDiamond(), 0);
    EXPECT_EQ(save->GetEmployeeCertificate(), 0);
  }
  // Three upgrades were paid, yet the coin and diamond ones leave no entry in the recorder.
  EXPECT_EQ(recTrack->spends, (std::vector<Spend>{{mc::PropertyType::EmployeeCertificate, mc::UsePropertyType::manage_lvup, 70}}))
      << "only certificates are reported";
  EXPECT_TRUE(Shown(panel->maxLvBtn.Get()));
  EXPECT_EQ(panel->nextStorageText->text(), lobby->CalcStoreCoinStr(*record, 4)) << "the storage of the level reached";
  panel->OnHide();
}

TEST_F(LobbyMgrPopUpsTest, TheAdvertButtonIgnoresTapsOnceClosingHasBegun) {
  record->UseFree = true;
  record->SetAdDTToday();
  auto* panel = OpenBuy();
  ASSERT_TRUE(Shown(panel->adBuyBtn.Get()));
  panel->OnAdBtnClick();
  EXPECT_EQ(ads->AdID, "ad_manager") << "the advert is asked for";
  // Clears the id left by the first tap, so a second request would be visible.
  ads->AdID.clear();
  panel->OnCloseBtnClick();
  panel->OnAdBtnClick();
  EXPECT_EQ(ads->AdID, "") << "closing has begun";
  // Asking for an advert grants nothing by itself; the record is still without a manager.
  EXPECT_EQ(record->State, LobbyMgrState::None);
}

TEST_F(LobbyMgrPopUpsTest, AnUpgradePulsesTheLightAndTheTexts) {
  record->State = LobbyMgrState::Owned;
  record->Lv = 1;
  // 8 certificates pay for level 2 exactly, and the 9 diamonds only give the counter a value to
  // show.
  Wallet(0, 9, 8);
  auto* panel = OpenUpgrade();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->diamondBtn->diamondText->text(), "9") << "the pop-up's own diamond counter";
  panel->OnUpgradeBtnClick();
  ASSERT_EQ(record->Lv, 2);
  // Checked before any engine step, so this is the state the tap itself sets.
  EXPECT_EQ(panel->effecLight->sizeDelta(), engine::Vector2::zero) << "the flash starts closed";
  // 0.16 s: the flash is at its widest; 0.23 s: the texts at their largest; then all at rest.
  for (int i = 0; i < 8; ++i) engine::Engine::Step(0.02f);
  // Eight steps of 0.02 s have passed, 0.16 s in all.
  EXPECT_NEAR(panel->effecLight->sizeDelta().x, 660.0f, 1.0f);
  EXPECT_NEAR(panel->effecLight->sizeDelta().y, 90.0f, 1.0f);
  // Four steps of 0.0175 s add 0.07 s and bring the total to 0.23 s, where the text scale peaks at
  // 1.2.
  for (int i = 0; i < 4; ++i) engine::Engine::Step(0.0175f);
  EXPECT_NEAR(panel->titleText->transform()->localScale().x, 1.2f, 0.02f);
  for (int i = 0; i < 30; ++i) engine::Engine::Step(0.02f);
  // The light ends by closing in height only: it widens on from 660 to 720 while its height falls
  // from 90 to 0, so at rest nothing of it is seen.
  EXPECT_NEAR(panel->effecLight->sizeDelta().x, 720.0f, 1.0f);
  EXPECT_NEAR(panel->effecLight->sizeDelta().y, 0.0f, 1.0f);
  EXPECT_NEAR(panel->titleText->transform()->localScale().x, 1.0f, 0.001f);
  panel->OnHide();
}

}  // namespace
}  // namespace stafftest
