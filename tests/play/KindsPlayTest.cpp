#include <optional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Camera.h"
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

  // Drags the deck until the slot's build icon shows at a free spot of the screen, as a player
  // pans to a slot that the HUD covers; true when a tap there reaches it.
  bool BringIntoView(int32_t bId) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      engine::GameObject* target = BuildIcon(bId);
      if (!target) return false;
      engine::Camera* cam = engine::Camera::main();
      if (!cam) return false;
      const engine::Vector3 screen = cam->WorldToScreenPoint(target->transform()->position());
      const std::optional<engine::Vector2> at = engine::Vector2(screen.x, screen.y);
      // The icon counts as reachable only on the screen, where a finger can be.
      const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
      const bool onScreen = at->x > 0.0f && at->x < w && at->y > 0.0f && at->y < h;
      engine::GameObject* hit = onScreen ? engine::UiTestDriver::HitAt(*at) : nullptr;
      if (hit && hit->transform()->IsChildOf(target->transform())) return true;
      // The free spot nearest the icon, with room around it, where nothing takes the finger.
      auto clear = [](engine::Vector2 p) {
        for (float dx : {-40.0f, 0.0f, 40.0f})
          for (float dy : {-40.0f, 0.0f, 40.0f})
            if (engine::UiTestDriver::HitAt(p + engine::Vector2(dx, dy))) return false;
        return true;
      };
      std::optional<engine::Vector2> free;
      float best = 0.0f;
      for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 9; ++j) {
          const engine::Vector2 p(w * static_cast<float>(i) / 16.0f, h * static_cast<float>(j) / 9.0f);
          if (!clear(p)) continue;
          const float d = engine::Vector2::Distance(p, *at);
          if (!free || d < best) free = p, best = d;
        }
      if (!free) return false;
      engine::UiTestDriver::DragAt(*free, *free + (*free - *at), 10);
      Run(1.0);
    }
    return false;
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
      ASSERT_TRUE(BringIntoView(bId)) << "the build icon cannot be reached";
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
  // serves some, who pay.
  Tend(240.0);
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
