// The sailing events at sea on the bundled data: the second voyage of tests/fixtures/saves/
// voyage-ready starts events of its groups, each shown by its button on the HUD's event bar while
// it runs; a tap on the button takes the player to it.
#include <string>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "events/EventManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class EventsPlay : public PlayTest {
 protected:
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
  bool AnyEventButton() const {
    return Shown("sailingEventBtn") || Shown("treasureEventBtn") || Shown("TipEventBtn");
  }
};

TEST_F(EventsPlay, AnEventAtSeaShowsItsButtonOnTheBarUntilItCloses) {
  Start("voyage-ready");
  EXPECT_FALSE(AnyEventButton());
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  // The first events of the voyage come after the groups' intervals (60 to 180 s of sailing).
  ASSERT_TRUE(RunUntil([this] { return AnyEventButton(); }, 400.0)) << "no event button by " << Now() << " s";
  const Marovia::VisitorEventSaveData& record = *Save().VisitorEventSaveData;
  EXPECT_TRUE(record.EventType != Marovia::SailingEventType::None || record.TreasureEventType != Marovia::SailingEventType::None ||
              record.TipEventType != Marovia::SailingEventType::None);
  // Every button goes once the ship is back at the wharf.
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettlementPanel"); }, 1300.0)) << "no arrival";
  Run(2.0);
  EXPECT_FALSE(Shown("sailingEventBtn") || Shown("treasureEventBtn")) << "buttons left after the arrival";
}

}  // namespace
}  // namespace play
