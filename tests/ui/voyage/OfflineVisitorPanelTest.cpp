// The offline passenger panel on its bundled template: the lists of staying and gone passengers,
// the send-off only at port, and an empty list's hidden frame.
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
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "ui/voyage/offline/OfflineVisitorItem.h"
#include "ui/voyage/offline/OfflineVisitorPanel.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "ui/voyage/OfflinePanelsWorld.h"

namespace recruittest {
namespace {

using namespace offline;

// Checks how the offline passenger panel sorts the people aboard into a staying and a gone list
// when it opens, and when it asks the wharf to send the timed-out ones off. The passengers and
// coins are set before Open, since the panel fills its lists while showing. The wharf manager is
// replaced by a recording one, so the request is seen as an entry in sendOffs. The second test
// covers a list that gets no cards.
TEST_F(OfflinePanelsTest, ThePassengerPanelListsStayingAndGoneAndSendsOffOnlyAtPort) {
  auto ship = std::make_shared<RecordingShip>();
  // The test keeps its own pointer to the replacement to read sendOffs; the swap comes before the
  // panel opens, which is when the request is made.
  sys::Singleton<ShipAndWharfManager>::Replace(ship);
  Aboard(1, Three1, 3600, 3700);  // a stay 100 s over
  Aboard(2, Two1, 1200, 100);
  Aboard(3, Four1);
  Aboard(5, Plain1);
  Earned(O::VisitorName_400046).Coin = 4321;
  struct Case {
    bool atPort;
    std::vector<bool> sendOffs;
  };
  // At sea no request may be made; at port exactly one, with isOnline false. The lists are
  // expected to be the same in both cases.
  for (const Case& c : {Case{false, {}}, Case{true, {false}}}) {
    ship->sendOffs.clear();
    Voyage().IsAtWharf = c.atPort;
    Voyage().SailMark = false;
    OfflineVisitorPanel* panel = Open<OfflineVisitorPanel>("OfflineVisitorPanel");
    ASSERT_NE(panel, nullptr);
    // Confirms that the two voyage flags set above really produce the port state the case is
    // about.
    EXPECT_EQ(Sailing().IsAtPort(), c.atPort);
    EXPECT_EQ(panel->CardCount(true), 2);
    EXPECT_EQ(panel->CardCount(false), 1);
    EXPECT_EQ(panel->cashText->text(), BigNum(4321).ToString());
    EXPECT_EQ(ship->sendOffs, c.sendOffs) << (c.atPort ? "at port" : "at sea");
    // A gone passenger's card shows the disembarked cover.
    engine::RectTransform* gone = panel->disembarkContent.Get();
    OfflineVisitorItem* card = nullptr;
    // Stops at the first child that carries a card component, so other children of the content do
    // not matter.
    for (int32_t i = 0; i < gone->childCount() && !card; ++i)
      card = gone->GetChild(i)->gameObject()->GetComponent<OfflineVisitorItem>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->disembarkCover.Get()));
    EXPECT_FALSE(Shown(card->whiteMask.Get()) || Shown(card->bottomBg.Get()));
    panel->Close();
  }
}

TEST_F(OfflinePanelsTest, AnEmptyListKeepsItsFrameHidden) {
  Aboard(3, Four1);
  OfflineVisitorPanel* panel = Open<OfflineVisitorPanel>("OfflineVisitorPanel");
  ASSERT_NE(panel, nullptr);
  // The frame is the parent of the content, so hiding it takes the list's surroundings away too.
  // The one passenger has no overrun stay and counts as staying.
  EXPECT_TRUE(Shown(panel->stayContent->parent()->gameObject()));
  EXPECT_FALSE(Shown(panel->disembarkContent->parent()->gameObject()));
  EXPECT_EQ(panel->CardCount(false), 0);
}

}  // namespace
}  // namespace recruittest
