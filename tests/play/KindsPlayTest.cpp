#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/UiTestDriver.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"
#include "ui/building/BuildingOptionView.h"

namespace play {
namespace {

// A level-16 ship with every deck and area open and none of the kinds below built: the player
// builds each from its slot's build icon and the building panel, the longest constructions first,
// paying a speed-up with diamonds whenever both engineers are busy, so that every kind opens while
// the passengers aboard still look for places to spend.
class KindsPlayTest : public PlayTest {
 protected:
  static std::string Icon(int32_t bId) { return "Option_" + std::to_string(bId) + "/content/optionBtn/buildIcon"; }

  static engine::GameObject* BuildIcon(int32_t bId) {
    Marovia::BuildingOptionView* slot = Marovia::MaroviaManager::I().GetBuildingOptionView(bId);
    engine::Transform* icon = slot ? slot->GetBuildBtnTrans() : nullptr;
    return icon && icon->gameObject()->activeInHierarchy() ? icon->gameObject() : nullptr;
  }

  // A facility whose staff is complete offers its automation reward as it opens; the player
  // closes the offer.
  void Dismiss() {
    if (PanelOpen("EmployeeAutomationPanel")) TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
    Run(0.5);
  }

  // Opens the slot's building panel and pays the build; a speed-up pop-up in its place (both
  // engineers busy) is paid with diamonds and the build tried again. The construction site, named
  // after the kind's template, then stands on the deck.
  void Build(int32_t bId, const std::string& site, const std::string& deckButton) {
    SCOPED_TRACE(site);
    for (int attempt = 0; attempt < 3 && !Shown(site); ++attempt) {
      Dismiss();
      // A construction finished meanwhile shows itself on its own deck: the player comes back.
      if (!BuildIcon(bId)) {
        TapWhenShown(deckButton);
        Run(1.0);
      }
      ASSERT_TRUE(PanUntilReachable([bId] { return BuildIcon(bId); })) << "the build icon cannot be reached";
      Tap(Icon(bId));
      ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("DiyPanel"); }, 5.0)) << "no building panel";
      TapWhenShown("buildingBtn");
      Run(1.0);
      if (PanelOpen("BuildSpeedUpPanel")) {
        TapWhenShown("diamondBuyBtn");
        Run(1.0);
      }
    }
    ASSERT_TRUE(Shown(site)) << "not built";
  }
};

TEST_F(KindsPlayTest, EveryKindIsBuiltFromItsSlotAndItsPassengersPay) {
  Start("kinds-open");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  struct Slot {
    int32_t bId;
    const char* site;
  };
  struct Deck {
    const char* button;
    std::vector<Slot> slots;
  };
  const Deck decks[] = {
      {"floor3Btn", {{102015, "Arena"}, {102018, "JewelryStore"}, {102014, "OperaHouse"}, {101032, "PresidentialSuiteLeft"}}},
      {"floor2Btn",
       {{102016, "SaunaRoom"}, {102010, "YLZX"}, {102007, "Hydrotherapy"}, {102011, "Buffet"}, {102006, "ClothingShop"}}},
      {"floor1Btn", {{102017, "WestrnRestaurant"}, {102004, "PetHouse"}, {102005, "GiftStore"}}},
      {"lowerHoldBtn", {{102019, "LH_FreightHouseAreaRoom"}}},
  };
  const Marovia::BigNum coinsBefore = Coins();
  for (const Deck& deck : decks) {
    Dismiss();
    TapWhenShown(deck.button);
    Run(1.0);
    for (const Slot& slot : deck.slots) Build(slot.bId, slot.site, deck.button);
  }
  EXPECT_LT(Coins().ToDouble(), coinsBefore.ToDouble()) << "nothing was paid for";
  // The last constructions end while the player tends the ship; every kind that takes passengers
  // serves some of the six aboard, who pay.
  Tend(480.0);
  const auto earned = CoinsEarnedByKind();
  for (const char* kind : {"PetHouse", "GiftStore", "WestrnRestaurant", "Buffet", "ClothingShop", "Hydrotherapy",
                           "YLZX", "SaunaRoom", "OperaHouse", "Arena", "JewelryStore"}) {
    auto it = earned.find(kind);
    ASSERT_NE(it, earned.end()) << kind << " is not on the ship";
    EXPECT_GT(it->second, 0.0) << kind << " earned nothing";
  }
  // The freight hold only stands in the lower hold: nobody goes in.
  EXPECT_TRUE(Shown("LH_FreightHouseAreaRoom"));
  EXPECT_FALSE(Where().byBuilding.count(102019));
}

}  // namespace
}  // namespace play
