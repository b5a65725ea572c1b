// The offline reward panel on its bundled template: the toggles in table order with owned and
// locked looks, collecting and doubling, a purchase refreshing the open panel, and the absence.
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
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "ui/voyage/offline/OfflineRewardPanelMsg.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "ui/voyage/offline/OfflineVisitorItem.h"
#include "ui/voyage/offline/OfflineVisitorPanel.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "ui/voyage/OfflinePanelsWorld.h"
#include "framework/scope/Send.h"

namespace recruittest {
namespace {

using namespace offline;

// Opens the offline reward panel over a record of five assistants and reads back what its widgets
// show and what it pays. A test fills the record through Earned, opens the panel, which also runs
// one frame, then switches toggles, changes the record or calls the panel's handlers directly. The
// detail side belongs to the toggle switched on last, so its checks depend on the order of the
// SetIsOn calls. Payments land in gains and reward->coins, which outlive a single opening and must
// be cleared between cases. The absence text comes from a static function and needs no panel.
TEST_F(OfflinePanelsTest, TogglesFollowTheTableWithOwnedAndLockedLooks) {
  Earned(O::VisitorName_400046).Coin = 1234;
  Earned(O::VisitorName_400046).TimeSpan = sys::TimeSpan::FromMinutes(45);
  Earned(O::VisitorName_400046).ShowRedDot = true;
  OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->toggles->childCount(), 5);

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
    // Nothing was switched on by the test yet, so this also checks that a fresh panel selects its
    // first row by itself.
    EXPECT_EQ(t->toggle->isOn(), c.on) << c.index;
    EXPECT_EQ(Shown(t->toggleIsOnBg.Get()), c.on) << c.index;
    EXPECT_EQ(Shown(t->lockImage.Get()), c.locked) << c.index;
    EXPECT_EQ(t->timeText->text(), c.time) << c.index;
    // activeSelf is a bool added to an integer, so lit counts the active icons; the count says
    // nothing about which ones are lit.
    int32_t lit = 0;
    for (int32_t s = 0; s < t->starLevel->childCount(); ++s) lit += t->starLevel->GetChild(s)->gameObject()->activeSelf();
    EXPECT_EQ(lit, c.stars) << c.index;
    EXPECT_TRUE(t->starLevel->GetChild(t->starLevel->childCount() - 1)->gameObject()->activeSelf())
        << "stars light from the last icon";
  }
  // Rows 0 and 3 carry the same words here, so the colour tag is what tells the two names apart.
  EXPECT_EQ(Toggle(*panel, 0)->roleName->text(), "<color=#4EEDFF>Chef</color>·Ann");
  EXPECT_EQ(Toggle(*panel, 3)->roleName->text(), "<color=#FFE345>Chef</color>·Ann");
  EXPECT_TRUE(Shown(Toggle(*panel, 0)->TagTips.Get()));

  // The first assistant's detail side, owned.
  ASSERT_NE(panel->Selected(), nullptr);
  EXPECT_EQ(panel->Selected()->AssistantId, O::VisitorName_400046);
  EXPECT_EQ(panel->AdId(), "offline_claim");
  EXPECT_TRUE(Shown(panel->receiveBtn.Get()) && Shown(panel->adBtn.Get()) && Shown(panel->beCon.Get()));
  EXPECT_FALSE(Shown(panel->iapBtn.Get()) || Shown(panel->noCon.Get()) || Shown(panel->lockImage.Get()));
  // The expected text goes through the same formatter as the panel's, so the check holds whatever
  // BigNum's format is.
  EXPECT_EQ(panel->moneyText->text(), BigNum(1234).ToString()) << "big-number text";
  EXPECT_EQ(panel->ReceiveBtnSprite(), "btn_green");
  EXPECT_EQ(panel->AdBtnSprite(), "btn_yellow");
  EXPECT_EQ(panel->adBtnText->text(), "Claimx2");
  EXPECT_EQ(panel->RunTimeText->text(), "worked 0h 45m\n");

  // Selecting a locked one: its placement, the buy button with the store's price or "Buy".
  ProductData product;
  product.Code = "offline_600003";
  product.Price = "$4.99";
  // The store answers for a single product code. Row 2 therefore shows "$4.99", while row 1,
  // selected at the end, has no answer and falls back to "Buy".
  StoreIAPManager::I().OnProductAnswer({product});
  Toggle(*panel, 2)->toggle->SetIsOn(true);
  EXPECT_EQ(panel->Selected()->AssistantId, O::VisitorName_400048);
  EXPECT_EQ(panel->AdId(), "offline_benefits_5");
  EXPECT_EQ(panel->Reason(), mc::AddPropertyType::offline_benefits_5);
  EXPECT_TRUE(Shown(panel->iapBtn.Get()) && Shown(panel->noCon.Get()) && Shown(panel->lockImage.Get()));
  EXPECT_FALSE(Shown(panel->receiveBtn.Get()) || Shown(panel->adBtn.Get()));
  EXPECT_EQ(panel->iapBtnText->text(), "$4.99");
  EXPECT_TRUE(Shown(Toggle(*panel, 2)->toggleIsOnBg.Get()));
  // The test never switches row 0 off; selecting row 2 has to do that, because one toggle at a
  // time is on.
  EXPECT_FALSE(Shown(Toggle(*panel, 0)->toggleIsOnBg.Get()));
  Toggle(*panel, 1)->toggle->SetIsOn(true);
  EXPECT_EQ(panel->iapBtnText->text(), "Buy");
}

TEST_F(OfflinePanelsTest, CollectingAndTheAdvertPayOnceWithTheAssistantsReason) {
  struct Case {
    bool advert;
    int32_t arrivingWhileOpen;  // coins that reach the record after the panel showed 1234
    // The record's whole content at the time of paying, doubled for the advert: (1234 + 100) × 2 =
    // 2668. The amount drawn at opening, 1234, would give 2468 and lose the late coins.
    int32_t paid;
  };
  for (const Case& c : {Case{false, 0, 1234}, Case{true, 0, 2468}, Case{false, 100, 1334}, Case{true, 100, 2668}}) {
    SCOPED_TRACE(std::string(c.advert ? "advert" : "collect") + " +" + std::to_string(c.arrivingWhileOpen));
    // The previous case left the record at 0, so the coins and the time are set anew before the
    // panel is opened.
    Earned(O::VisitorName_400046).Coin = 1234;
    Earned(O::VisitorName_400046).TimeSpan = sys::TimeSpan::FromMinutes(90);
    // The checks below compare the full vectors, so entries of an earlier case would fail them.
    gains.clear();
    reward->coins.clear();
    OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
    ASSERT_NE(panel, nullptr);
    // Nothing that reaches the record while the panel is open is cleared unpaid.
    Earned(O::VisitorName_400046).Coin += c.arrivingWhileOpen;
    if (c.advert) {
      // The failed advert comes first on the same panel: it must leave the record whole so that
      // the later success can still pay the full amount.
      panel->OnAdResult(false);
      EXPECT_TRUE(gains.empty()) << "an advert that does not pay out changes nothing";
      EXPECT_EQ(Earned(O::VisitorName_400046).Coin, 1234 + c.arrivingWhileOpen);
      panel->OnAdResult(true);
    } else {
      panel->OnReceiveBtnClick();
    }
    // Comparing the whole vector checks the reason, the amount and that there was a single
    // payment.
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
    // Both ways to collect are tried after either one has paid. The record is at 0 by then, and
    // gains has to stay at its one entry.
    panel->OnReceiveBtnClick();
    panel->OnAdResult(true);
    EXPECT_EQ(gains.size(), 1u) << (c.advert ? "advert" : "collect");
    panel->Close();
  }
}

TEST_F(OfflinePanelsTest, ABoughtAssistantRefreshesTheOpenPanelAndCountsUp) {
  OfflineRewardPanel* panel = Open<OfflineRewardPanel>("OfflineRewardPanel");
  ASSERT_NE(panel, nullptr);
  // The row is selected while still locked, so the later checks prove that the refresh changes the
  // detail side without a new selection.
  Toggle(*panel, 1)->toggle->SetIsOn(true);
  ASSERT_TRUE(Shown(panel->iapBtn.Get()));
  // The purchase grant: the coins of the last absence, then ownership, which refreshes the panel.
  Earned(O::VisitorName_400047).Coin = 600;
  OfflineIAPManager::I().SaveOfflineIAP(O::VisitorName_400047);
  // The panel was drawn while the row was locked. Coins and ownership are both stored before this
  // message, so the redraw finds them together.
  Send(panel, Marovia::OfflineRewardPanelMsg::RefreshUI);
  EXPECT_TRUE(Shown(panel->receiveBtn.Get()));
  EXPECT_FALSE(Shown(panel->iapBtn.Get()) || Shown(Toggle(*panel, 1)->lockImage.Get()));
  EXPECT_EQ(panel->moneyText->text(), BigNum(600).ToString());
  EXPECT_TRUE(Toggle(*panel, 1)->toggle->isOn()) << "a refresh keeps the toggle states";
  // The toggle counts from the amount shown last time up to the coins over 1.2 s.
  OfflineToggleInfo* t = Toggle(*panel, 1);
  EXPECT_TRUE(t->Counting());
  // 0.6 s is half of the 1.2 s count, so the text must still differ from the final amount.
  RunFor(0.6f);
  EXPECT_NE(t->moneyText->text(), BigNum(600).ToString());
  // Brings the total to 1.4 s, past the end of the count; the text must then be exactly the final
  // amount and not a rounded step before it.
  RunFor(0.8f);
  EXPECT_FALSE(t->Counting());
  EXPECT_EQ(t->moneyText->text(), BigNum(600).ToString());
}

TEST_F(OfflinePanelsTest, TheAbsenceReadsInWholeHoursAndMinutes) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 2 h 5 min 59.9 s is 7559.9 s: 7200 s make 2 hours, the remaining 359.9 s hold 5 whole minutes,
  // and the 59.9 s left are dropped, not rounded up. Hours do not roll over into days, so 30 hours
  // stay "30h", and zero still prints both parts.
  for (const Case& c : {Case{2 * 3600 + 5 * 60 + 59.9, "away 2h 5m\n"}, Case{45 * 60, "away 0h 45m\n"},
                        Case{30 * 3600 + 60, "away 30h 1m\n"}, Case{0, "away 0h 0m\n"}})
    EXPECT_EQ(OfflineRewardPanel::AbsenceText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace recruittest
