// The sailing-event pop-ups: on the second voyage of tests/fixtures/saves/voyage-ready a drifting
// container's button (group 1 of tests/fixtures/runner/event-container, the rest on the bundled
// data) on the event bar opens the flotsam pop-up with its content; the take button opens the
// container, grants the content with the reward pop-up, ends the event and leaves neither the game
// nor the camera paused. A strolling visitor's lost item,
// reached from the bar's group-2 button, is asked for and searched: the item shows on its owner's
// deck; the bar then shows the reminder, which never ends the event; the item tapped on the deck
// goes back to its owner and the found view pays. A dining visitor's tip shows its button on the
// bar; the tip pop-up pays what it shows and the button leaves the bar. A sight spotted from the
// foredeck is announced, lengthens the voyage, is photographed and rewarded, and its event ends.
#include <algorithm>
#include <cstdio>
#include <string>

#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/EventManager.h"
#include "events/panels/FlotsamEventPanel.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

using Marovia::SailingEventType;

class EventPopupsPlay : public PlayTest {
 protected:
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
  static Marovia::EventManager* Events() {
    return Vosk::Service<Marovia::EventManager>(Marovia::MaroviaManager::I().Scope());
  }
  static SailingEventType Group1() {
    Marovia::EventManager* e = Events();
    return e ? e->Reserved(Marovia::EventControlGroup::SailingEvent) : SailingEventType::None;
  }
  static SailingEventType Reserved(Marovia::EventControlGroup group) {
    Marovia::EventManager* e = Events();
    return e ? e->Reserved(group) : SailingEventType::None;
  }
  static bool IsContainer(SailingEventType t) {
    return t == SailingEventType::WoodenBox || t == SailingEventType::SmallContainer || t == SailingEventType::LargeContainer;
  }
  // What the container's content is counted in.
  double Held(SailingEventType t) const {
    if (t == SailingEventType::SmallContainer) return Save().GetEmployeeCertificate();
    if (t == SailingEventType::LargeContainer) return Save().PropertySaveData->Invest;
    return Save().GetCoin().ToDouble();
  }
};

TEST_F(EventPopupsPlay, ADriftingContainerOpensAndPaysWhatItsPopUpShows) {
  // Group 1 draws one event a voyage, by the game's shared random sequence, which any pause before
  // it (the offer packs at the departure) moves on: its table here holds only the wooden box.
  UseAssetsOverlay("runner/event-container");
  Start("voyage-ready");
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([] { return IsContainer(Group1()); }, 1100.0)) << "no container by " << Now() << " s";
  const SailingEventType kind = Group1();
  TapWhenShown("sailingEventBtn", 20.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FlotsamEventPanel"); }, 5.0)) << "the flotsam pop-up did not open";
  Run(kSettleSeconds);
  // The game holds still under the pop-up.
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty());
  // The advert button is drawn by the advert's readiness and reported with its placement.
  const auto panels = engine::FindObjectsOfType<Marovia::FlotsamEventPanel>();
  ASSERT_EQ(panels.size(), 1u);
  auto* ads = Vosk::Service<Marovia::ADManager>(panels[0]->ThisScope);
  ASSERT_NE(ads, nullptr);
  const engine::Image* adImage = panels[0]->adBtnImg.Get();
  ASSERT_TRUE(adImage && adImage->sprite());
  EXPECT_EQ(adImage->sprite()->name, ads->HasIncentiveVideo() ? "btn_yellow" : "btn_black");
  EXPECT_EQ(ads->AdID, "drift");
  const std::string shown = TextOf("TakeBtn/coinText");
  ASSERT_EQ(shown.substr(0, 1), "+") << shown;
  const double before = Held(kind);
  Tap("TakeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward after the opening";
  EXPECT_FALSE(PanelOpen("FlotsamEventPanel"));
  EXPECT_EQ(Marovia::BigNum(Held(kind) - before, 0).ToString(), shown.substr(1)) << "shown " << shown;
  EXPECT_EQ(Group1(), SailingEventType::None) << "the event is still running";
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
}

TEST_F(EventPopupsPlay, ALostItemRequestStartsTheSearchAndItsReminderNeverEndsIt) {
  Start("voyage-ready");
  // Until the lost-goods guide is done the first request of the voyage is a lost item; its guide,
  // which opens with the event's button, is skipped.
  Save().TutorialData->FindGoods = false;
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  using G = Marovia::EventControlGroup;
  auto lostItem = [] {
    const SailingEventType t = Reserved(G::FindTreasure);
    return t == SailingEventType::BowTie || t == SailingEventType::Headset || t == SailingEventType::Guitar;
  };
  ASSERT_TRUE(TendUntil([&] { return lostItem() && Shown("treasureEventBtn"); }, 900.0)) << "no lost item by " << Now() << " s";
  if (RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 2.0)) {
    TapWhenShown("TutorialPanel(Clone)/skipBtn");
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 2.0));
    EXPECT_TRUE(Save().TutorialData->FindGoods) << "skipping marks it done";
  }
  TapWhenShown("treasureEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FindGoodsPanel"); }, 10.0)) << "the request did not open";
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown("FindStart/NoProblemBtn"));
  EXPECT_FALSE(Shown("FindOut"));
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game runs on under the request";
  const int32_t base = Events()->findGoodsReward;
  EXPECT_GT(base, 0) << "the request fixes its base reward";
  Tap("FindStart/NoProblemBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("FindGoodsPanel"); }, 3.0));
  // Accepting keeps the event: the search runs.
  EXPECT_TRUE(lostItem());
  EXPECT_TRUE(Events()->IsTreasureCD);
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();
  // The lost item now lies on its owner's deck.
  const int32_t deck = Events()->TreasureFloor;
  if (deck != Marovia::FloorManager::CurFloorId()) TapWhenShown("floor" + std::to_string(deck) + "Btn");
  EXPECT_TRUE(RunUntil([this] { return Shown("TreasureItem"); }, 5.0)) << "the lost item does not show on deck " << deck;
  // The bar's button now shows the reminder; closing it leaves the search running with its reward.
  Run(2.0);
  TapWhenShown("treasureEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FindGoodsPanel"); }, 10.0)) << "the reminder did not open";
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown("FindStart"));
  Tap("FindGoodsPanel(Clone)/root/CloseBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("FindGoodsPanel"); }, 3.0)) << "the reminder did not close";
  EXPECT_TRUE(lostItem()) << "the reminder ended the event";
  EXPECT_EQ(Events()->findGoodsReward, base);
  EXPECT_TRUE(Marovia::MaroviaManager::I().PauseOwner().empty()) << Marovia::MaroviaManager::I().PauseOwner();

  // Found: the item goes back to its owner and the found view pays the reward it promised.
  const std::string found = TapWhenShown("TreasureItem");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("FindGoodsPanel") && Shown("FindOut"); }, 15.0)) << found;
  Run(kSettleSeconds);
  const Marovia::BigNum before = Coins();
  Tap("FindOut/TakeBtn");
  EXPECT_TRUE(RunUntil([&] { return Coins() > before; }, 5.0)) << "the find paid nothing";
}

// The treasure box (the only request of tests/fixtures/runner/event-treasure): the request sends
// the player to its deck, the box tapped there opens its advert view, and the watched advert opens
// the box, presents the prize and closes the pop-up, leaving the game running.
TEST_F(EventPopupsPlay, TheTreasureBoxsAdvertOpensTheBoxPresentsThePrizeAndCloses) {
  UseAssetsOverlay("runner/event-treasure");
  Start("voyage-ready");
  Save().TutorialData->FindGoods = true;  // the lost-goods guide would ask for a lost item first
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  using G = Marovia::EventControlGroup;
  ASSERT_TRUE(TendUntil([this] { return Reserved(G::FindTreasure) == SailingEventType::Treasure && Shown("treasureEventBtn"); },
                       900.0))
      << "no treasure box by " << Now() << " s";
  TapWhenShown("treasureEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("OpenTreasurePanel"); }, 10.0)) << "the request did not open";
  TapWhenShown("OpenTreasurePanel(Clone)/root/goBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("OpenTreasurePanel"); }, 3.0));
  const std::string found = TapWhenShown("TreasureItem");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("OpenTreasurePanel") && Shown("OpenTreasurePanel(Clone)/root/adBtn"); }, 15.0))
      << found;
  const double held = Save().GetCoin().ToDouble() + Save().GetDiamond() + Save().GetEmployeeCertificate();
  TapWhenShown("OpenTreasurePanel(Clone)/root/adBtn");
  // The advert answers within frames and the box opens in 0.8 s: well before the opening's time-out.
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 2.0)) << "the box never finished opening";
  EXPECT_FALSE(PanelOpen("OpenTreasurePanel"));
  EXPECT_GT(Save().GetCoin().ToDouble() + Save().GetDiamond() + Save().GetEmployeeCertificate(), held) << "no prize";
  EXPECT_EQ(Reserved(G::FindTreasure), SailingEventType::None) << "the event is still running";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  EXPECT_TRUE(RunUntil([] { return Marovia::MaroviaManager::I().PauseOwner().empty(); }, 5.0))
      << Marovia::MaroviaManager::I().PauseOwner();
}

// The helicopter (the only group-1 event of tests/fixtures/play/event-helicopter): its button on the
// bar opens the extra-passenger pop-up, and the watched advert brings the rich passenger aboard.
TEST_F(EventPopupsPlay, TheHelicoptersAdvertBringsTheRichPassengerAboard) {
  UseAssetsOverlay("play/event-helicopter");
  Start("voyage-ready");
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([] { return Group1() == SailingEventType::Helicopter; }, 1100.0)) << "no helicopter by " << Now() << " s";
  TapWhenShown("sailingEventBtn", 20.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ExtraVisitorPanel"); }, 10.0)) << "the helicopter offered nobody";
  auto aboard = [this] {
    const auto& roles = Save().VisitorEventSaveData->RoleTypes;
    return roles && std::find(roles->begin(), roles->end(), MaroviaCommon::RoleType::Tuhao) != roles->end();
  };
  ASSERT_FALSE(aboard());
  TapWhenShown("ExtraVisitorPanel(Clone)/root/AdBtn");
  ASSERT_TRUE(RunUntil(aboard, 10.0)) << "the advert brought no rich passenger";
  EXPECT_FALSE(PanelOpen("ExtraVisitorPanel"));
}

TEST_F(EventPopupsPlay, ATipAtSeaShowsItsButtonOnTheBarAndPaysWhatItsPopUpShows) {
  Start("voyage-ready");
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  using G = Marovia::EventControlGroup;
  ASSERT_TRUE(RunUntil([] { return Reserved(G::TipEvent) != SailingEventType::None; }, 1100.0)) << "no tip by " << Now() << " s";
  ASSERT_TRUE(RunUntil([this] { return Shown("TipEventBtn"); }, 10.0)) << "the tip's button does not show";
  TapWhenShown("TipEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("VisitorTipEventPanel"); }, 10.0)) << "the tip pop-up did not open";
  Run(kSettleSeconds);
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game runs on under the tip";
  const std::string shown = TextOf("takeBtn/coinText");
  ASSERT_EQ(shown.substr(0, 1), "+") << shown;
  const Marovia::BigNum before = Coins();
  Tap("takeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward after the take";
  EXPECT_FALSE(PanelOpen("VisitorTipEventPanel"));
  EXPECT_EQ((Coins() - before).ToString(), shown.substr(1));
  // The tip is over: its group is free and its button leaves the bar.
  EXPECT_EQ(Reserved(G::TipEvent), SailingEventType::None);
  EXPECT_TRUE(RunUntil([this] { return !Shown("TipEventBtn"); }, 5.0)) << "the tip's button stays on the bar";
}


TEST_F(EventPopupsPlay, ASightIsAnnouncedPhotographedAndRewardedAndTheEventEnds) {
  Start("voyage-ready");
  SetSail();
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
  DeclineFirstPurchase();
  auto sight = [] {
    const auto t = static_cast<int32_t>(Group1());
    return t >= static_cast<int32_t>(SailingEventType::Hot_Air_Balloon) && t <= static_cast<int32_t>(SailingEventType::Dolphin);
  };
  ASSERT_TRUE(TendUntil([&] { return sight() && Shown("sailingEventBtn"); }, 1100.0)) << "no sight by " << Now() << " s";
  const SailingEventType kind = Group1();
  // The bar's button turns to the visitor who spotted it and opens the announcement.
  TapWhenShown("sailingEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NewSpecialSceneryPanel"); }, 10.0)) << "the announcement did not open";
  Run(kSettleSeconds);
  EXPECT_FALSE(Marovia::MaroviaManager::I().PauseOwner().empty()) << "the game runs on under the announcement";
  const Marovia::SailingSaveData* voyage = Save().SailingSaveData.get();
  ASSERT_NE(voyage, nullptr);
  const float duaBefore = voyage->DuaTime;
  Tap("NoProblemBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("NewSpecialSceneryPanel"); }, 3.0));
  EXPECT_GT(voyage->DuaTime, duaBefore) << "the sight did not lengthen the voyage";
  // The approach counts down on the visitor; then the bar's button turns to the visitor again and
  // the second pop-up asks to start the photo.
  const Marovia::EventControlDetail* row = Vosk::Service<Marovia::AssetsManager>(Marovia::MaroviaManager::I().Scope())->GetEventControlDetail(kind);
  ASSERT_NE(row, nullptr);
  Run(row->Duration + 2.0);
  TapWhenShown("sailingEventBtn", 10.0);
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NewSceneryTwoPanel"); }, 10.0)) << "the second pop-up did not open";
  Run(kSettleSeconds);
  Tap("startBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SpecialSceneryPanel"); }, 15.0)) << "the photo did not open";
  Run(kSettleSeconds);
  // The needle swings along the bar until the shot stops it.
  const auto needle = [this] {
    engine::GameObject* handle = FindShown("MiniGameSlider/HandleSlideArea/Handle");
    auto* rect = handle ? handle->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->anchorMin().x : -1.0f;
  };
  const float swungTo = needle();
  ASSERT_GE(swungTo, 0.0f) << "no needle on the bar";
  Run(0.3);
  EXPECT_NE(needle(), swungTo) << "the needle stands still";
  const Marovia::BigNum before = Coins();
  Tap("photoBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("confirmBtn"); }, 5.0)) << "the shot showed no result";
  EXPECT_GT(Coins(), before) << "the shot paid nothing";
  Run(kSettleSeconds);
  Tap("confirmBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("NewSpecialRewardPanel"); }, 10.0)) << "no special reward";
  Run(kSettleSeconds);
  const Marovia::BigNum beforeTake = Coins();
  Tap("NewSpecialRewardPanel(Clone)/root/TakeBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward after the take";
  EXPECT_GT(Coins(), beforeTake);
  Run(kSettleSeconds);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn", 5.0);
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  EXPECT_TRUE(RunUntil([&] { return Group1() != kind; }, 10.0)) << "the sight's event is still running";
  EXPECT_TRUE(RunUntil([] { return Marovia::MaroviaManager::I().PauseOwner().empty(); }, 5.0))
      << Marovia::MaroviaManager::I().PauseOwner();
}

}  // namespace
}  // namespace play
