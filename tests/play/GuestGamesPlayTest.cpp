// The guest mini-games on the bundled templates: a strolling visitor's request bubble opens the
// game (the event table laid over the bundled one leaves the treasure group a single game), the
// player plays it with taps and drags, and a second after the end the reward pop-up shows what
// the event paid; the close button ends the request unpaid.
#include <algorithm>
#include <string>
#include <vector>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "events/guestgame/GuestGamePanel.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "events/guestgame/IceCreamGame.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/Send.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* kGuestCard = "GuestGamePanel(Clone)/content/targetView/targetContent";
constexpr const char* kGuestView = "GuestGamePanel(Clone)/content/GameContent";

class GuestGamesPlay : public PlayTest {
 protected:
  // Sails on the save's second voyage and taps the visitor's request bubble once it shows.
  void OpenGuestGame(const std::string& overlay) {
    UseAssetsOverlay(overlay);
    Start("guest-requests");
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SailingPopUpPanel"); }, 5.0)) << "no departure";
    DeclineFirstPurchase();
    // The request shows on the event bar (another passenger's tip bubble may show before it).
    ASSERT_TRUE(TendUntil([this] { return Shown("treasureEventBtn"); }, 600.0)) << "no request by " << Now() << " s";
    const std::string tapped = TapWhenShown("treasureEventBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("GuestGamePanel"); }, 3.0))
        << "the bubble opened no game (" << tapped << "; request " << static_cast<int>(Save().VisitorEventSaveData->TreasureEventType) << ")";
    Run(kSettleSeconds);
  }
  // The object at `path` under the open panel ("GuestGamePanel(Clone)/..."), active or not.
  static engine::GameObject* Find(const std::string& path) {
    const std::string prefix = "GuestGamePanel(Clone)/";
    for (auto* panel : engine::FindObjectsOfType<Marovia::GuestGamePanel>()) {
      if (path.rfind(prefix, 0) != 0) return nullptr;
      engine::Transform* t = panel->transform()->Find(path.substr(prefix.size()));
      return t ? t->gameObject() : nullptr;
    }
    return nullptr;
  }
  static std::string SpriteOf(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
    return img && img->sprite() ? img->sprite()->name : std::string();
  }
  static engine::Vector2 Centre(const std::string& path) {
    engine::GameObject* go = Find(path);
    auto c = go ? engine::UiTestDriver::ScreenCenter(go) : std::nullopt;
    return c ? *c : engine::Vector2{};
  }
  static std::string After(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : std::string();
  }
  std::string Debug(const std::string& view, const std::vector<int>& order) {
    std::string out;
    auto* v = Find(view)->GetComponent<Marovia::GameIceCreamView>();
    out += " index " + std::to_string(v->CreamIndex()) + " caught";
    for (auto c : v->CaughtCreams()) out += " " + std::to_string(static_cast<int>(c));
    out += " order";
    for (int o : order) out += " " + std::to_string(o);
    out += " cup " + std::to_string(Centre(view + "/cup").x) + " wrong " + std::to_string(v->IsWrong());
    for (int i = 0; i < 5; ++i) out += " s" + std::to_string(i) + "=" + std::to_string(Centre(view + "/spoutPosCan/spout" + std::to_string(i)).x);
    return out;
  }
  int64_t Certificates() const { return Save().PropertySaveData->EmployeeCertificate; }
  bool Met(Marovia::SailingEventType type) const {
    const auto& met = Save().VisitorEventSaveData->SailingEventDic;
    return met && met->ContainsKey(type);
  }
  // The reward pop-up of a finished game: it comes a second after the end, and the request is
  // over and recorded as met.
  void ExpectPaid(Marovia::SailingEventType type, const Marovia::BigNum& coinsBefore, int64_t certificatesBefore) {
    Run(0.5);
    EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "paid before the second's wait";
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 2.0)) << "no reward pop-up";
    EXPECT_FALSE(PanelOpen("GuestGamePanel"));
    EXPECT_GT(Coins(), coinsBefore);
    EXPECT_GT(Certificates(), certificatesBefore);
    EXPECT_TRUE(Met(type)) << "the game is not recorded as met";
    EXPECT_EQ(Save().VisitorEventSaveData->TreasureEventType, Marovia::SailingEventType::None);
    EXPECT_FALSE(Shown("eventTipBtn"));
  }
};

// Sushi: the card orders four ingredients; a wrong tap only points the hand at the right bowl,
// the right taps fill the plate and the fourth finishes with the tick.
TEST_F(GuestGamesPlay, SushiIsMadeInTheCardsOrder) {
  OpenGuestGame("runner/guest-game");
  const std::string title = TextOf("GuestGamePanel(Clone)/content/targetView/guestGameName");
  EXPECT_TRUE(title == "Sushi Time" || title == "寿司时间") << title;
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(SpriteOf(std::string(kGuestCard) + "/SushiPlateTarget(Clone)/slot" + std::to_string(i)));
  ASSERT_EQ(order[0], "Rice");
  // The toppings' sprites name their bowls' buttons otherwise.
  for (std::string& name : order) {
    if (name == "SeaWeedMow") name = "SeaGrass";
    if (name == "SeaSedgeShui") name = "SeaSedge";
  }
  const std::string bowls = std::string(kGuestView) + "/GameSushiView(Clone)/ingredientCon/bowl_";
  EXPECT_FALSE(Shown("GuestGamePanel(Clone)/content/hand"));
  Tap(bowls + "Nori/Nori");
  Run(0.2);
  EXPECT_TRUE(Shown("GuestGamePanel(Clone)/content/hand")) << "a wrong tap shows no hint";
  const Marovia::BigNum coins = Coins();
  const int64_t certificates = Certificates();
  for (const std::string& name : order) {
    Tap(bowls + name + "/" + name);
    Run(0.4);
  }
  EXPECT_FALSE(Shown("GuestGamePanel(Clone)/content/hand")) << "the hint stays after a right tap";
  EXPECT_TRUE(Shown("GuestGamePanel(Clone)/content/targetView/accomplishIcon"));
  ExpectPaid(Marovia::SailingEventType::ShouSi, coins, certificates);
}

// A game that reports its end twice within the second's wait starts the wait again and is paid
// once; the close button does nothing while the payment is under way.
TEST_F(GuestGamesPlay, ASecondEndReportRestartsTheWaitAndPaysOnce) {
  OpenGuestGame("runner/guest-game");
  auto* scope = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* executor = scope ? scope->Get<Marovia::GuestGameUIExecutor>(false) : nullptr;
  ASSERT_NE(executor, nullptr);
  const Marovia::BigNum coins = Coins();
  Vosk::Send(executor, Marovia::GuestGamePanelMsg::GameAccomplishReward, true);
  Run(0.6);
  Vosk::Send(executor, Marovia::GuestGamePanelMsg::GameAccomplishReward, true);
  Tap("GuestGamePanel(Clone)/content/CloseBtn");
  Run(0.6);
  EXPECT_TRUE(PanelOpen("GuestGamePanel")) << "closed during the wait";
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "paid before the second report's wait ended";
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 1.0));
  const Marovia::BigNum paid = Coins();
  EXPECT_GT(paid, coins);
  Run(2.0);
  EXPECT_EQ(Coins(), paid) << "paid twice";
  EXPECT_EQ(Save().VisitorEventSaveData->TreasureEventType, Marovia::SailingEventType::None);
}

// Ice cream: the player holds the cup under the spouts. A wrong flavour first empties the cup;
// the three ordered ones after it still end the game, paid in full but without the tick.
TEST_F(GuestGamesPlay, IceCreamCaughtAfterAWrongScoopEndsUnticked) {
  OpenGuestGame("play/guest-ice-cream");
  const std::string view = std::string(kGuestView) + "/GameIceCreamView(Clone)";
  EXPECT_TRUE(Shown("GuestGamePanel(Clone)/content/IceCreamHandTip"));
  std::vector<int> order;
  const std::vector<std::string> flavours = {"blue", "green", "pink", "red", "yellow"};
  for (int i = 0; i < 3; ++i) {
    const std::string f = After(SpriteOf(std::string(kGuestCard) + "/IceCreamTarget(Clone)/TargetCon/slot" + std::to_string(i)),
                                "bg_guest_game_ice_cream_place_");
    const auto it = std::find(flavours.begin(), flavours.end(), f);
    ASSERT_NE(it, flavours.end()) << "card slot " << i << " shows no flavour";
    order.push_back(static_cast<int>(it - flavours.begin()));
  }
  int wrong = 0;
  while (std::find(order.begin(), order.end(), wrong) != order.end()) ++wrong;
  const engine::Vector2 cup = Centre(view + "/cup");
  // A drag starts once the finger has moved a little; the cup follows the moves after that.
  auto press = [&](engine::Vector2 at) {
    const int f = engine::Input::SimulateTouchDown(at);
    Run(Frame());
    engine::Input::SimulateTouchMove({at.x + 20.0f, at.y}, f);
    Run(Frame());
    return f;
  };
  const int finger = press(cup);
  auto holdUnder = [&](int flavour) {
    const engine::Vector2 spout = Centre(view + "/spoutPosCan/spout" + std::to_string(flavour));
    engine::Input::SimulateTouchMove({spout.x, cup.y}, finger);
    Run(Frame());
  };
  auto filled = [&](int slot) { return Shown(view + "/cup/CreamCon/slot" + std::to_string(slot)); };
  holdUnder(wrong);
  EXPECT_FALSE(Shown("GuestGamePanel(Clone)/content/IceCreamHandTip")) << "the hint stays while dragging";
  EXPECT_NEAR(Centre(view + "/cup").y, cup.y, 0.5f) << "the cup left its row";
  ASSERT_TRUE(RunUntil([&] { return Shown(view + "/cup/WrongImage"); }, 8.0)) << "the wrong scoop was not caught";
  ASSERT_TRUE(RunUntil([&] { return !Shown(view + "/cup/WrongImage"); }, 1.5));
  EXPECT_FALSE(filled(0)) << "the cup was not emptied";
  // The wrong sequence ended the drag: the finger starts again on the cup.
  engine::Input::SimulateTouchUp(Centre(view + "/cup"), finger);
  Run(Frame());
  const engine::Vector2 back = Centre(view + "/cup");
  EXPECT_NEAR(back.x, cup.x, 0.5f) << "the cup did not return";
  const int second = press(back);
  const Marovia::BigNum coins = Coins();
  const int64_t certificates = Certificates();
  for (int slot = 0; slot < 3; ++slot) {
    const engine::Vector2 spout = Centre(view + "/spoutPosCan/spout" + std::to_string(order[static_cast<size_t>(slot)]));
    engine::Input::SimulateTouchMove({spout.x, back.y}, second);
    Run(Frame());
    if (slot == 2) {
      ASSERT_TRUE(RunUntil([&] { return !Shown(view + "/spoutPosCan/spout0/scoop(Clone)") && !Shown("scoop(Clone)"); }, 8.0))
          << "the third scoop did not end the game";
    } else {
      ASSERT_TRUE(RunUntil([&] { return filled(slot); }, 8.0)) << "scoop " << slot << " was not caught" << Debug(view, order);
    }
  }
  engine::Input::SimulateTouchUp(back, second);
  Run(Frame());
  EXPECT_FALSE(Shown("GuestGamePanel(Clone)/content/targetView/accomplishIcon")) << "ticked after a wrong scoop";
  ExpectPaid(Marovia::SailingEventType::BingQiLin, coins, certificates);
}

// Connect the wires: a plug dropped on another colour's jack springs back; each plug on its own
// colour lights one more power segment, and the fifth finishes the game.
TEST_F(GuestGamesPlay, WiresConnectPlugsToTheirColoursJacks) {
  OpenGuestGame("play/guest-wires");
  const std::string view = std::string(kGuestView) + "/ConnectTheWiresView(Clone)";
  engine::GameObject* plugs = Find(view + "/plugCon");
  engine::GameObject* jacks = Find(view + "/jackCon");
  ASSERT_TRUE(plugs && jacks);
  ASSERT_EQ(plugs->transform()->childCount(), 5);
  ASSERT_EQ(jacks->transform()->childCount(), 5);
  auto colourOfPlug = [](engine::GameObject* plug) {
    auto* img = plug->transform()->Find("base")->gameObject()->GetComponent<engine::Image>();
    return After(img->sprite()->name, "bg_guest_game_electric_wire_base_");
  };
  auto colourOfJack = [](engine::GameObject* jack) {
    for (const char* set : {"jackCon1/jack1Img", "jackCon2/jack2Img"}) {
      engine::Transform* t = jack->transform()->Find(set);
      if (t && t->gameObject()->activeInHierarchy()) {
        const std::string name = t->gameObject()->GetComponent<engine::Image>()->sprite()->name;
        return name.substr(name.rfind('_') + 1);
      }
    }
    return std::string();
  };
  auto segments = [&] {
    int lit = 0;
    for (int i = 0; i < 5; ++i) lit += Shown(std::string(kGuestCard) + "/ConnectTheWiresTarget(Clone)/powerRect/segment" + std::to_string(i));
    return lit;
  };
  auto jackFor = [&](const std::string& colour, bool same) -> engine::GameObject* {
    for (int j = 0; j < 5; ++j) {
      engine::GameObject* jack = jacks->transform()->GetChild(j)->gameObject();
      if ((colourOfJack(jack) == colour) == same) return jack;
    }
    return nullptr;
  };
  engine::GameObject* first = plugs->transform()->GetChild(0)->gameObject();
  engine::GameObject* other = jackFor(colourOfPlug(first), false);
  ASSERT_NE(other, nullptr);
  engine::UiTestDriver::DragAt(*engine::UiTestDriver::ScreenCenter(first), *engine::UiTestDriver::ScreenCenter(other), 8, Frame());
  Run(Frame());
  EXPECT_EQ(segments(), 0);
  EXPECT_TRUE(first->transform()->Find("plugCon")->gameObject()->activeSelf()) << "the plug head did not come back";
  const Marovia::BigNum coins = Coins();
  const int64_t certificates = Certificates();
  for (int p = 0; p < 5; ++p) {
    engine::GameObject* plug = plugs->transform()->GetChild(p)->gameObject();
    const std::string colour = colourOfPlug(plug);
    engine::GameObject* jack = jackFor(colour, true);
    ASSERT_NE(jack, nullptr) << "no jack for " << colour;
    engine::UiTestDriver::DragAt(*engine::UiTestDriver::ScreenCenter(plug), *engine::UiTestDriver::ScreenCenter(jack), 8, Frame());
    Run(Frame());
    EXPECT_EQ(segments(), p + 1) << "after the " << colour << " plug";
  }
  EXPECT_TRUE(Shown("GuestGamePanel(Clone)/content/targetView/accomplishIcon"));
  ExpectPaid(Marovia::SailingEventType::JieDianXian, coins, certificates);
}

// The close button ends the request without paying; nothing is recorded as met.
TEST_F(GuestGamesPlay, TheCloseButtonEndsTheRequestUnpaid) {
  OpenGuestGame("runner/guest-game");
  const Marovia::BigNum coins = Coins();
  Tap("GuestGamePanel(Clone)/content/CloseBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GuestGamePanel"); }, 2.0));
  Run(2.0);
  EXPECT_FALSE(PanelOpen("GetRewardPanel"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Save().VisitorEventSaveData->TreasureEventType, Marovia::SailingEventType::None);
  EXPECT_FALSE(Met(Marovia::SailingEventType::ShouSi));
}

// The back key closes the panel but leaves the request standing, its button still on the bar.
TEST_F(GuestGamesPlay, TheBackKeyLeavesTheRequestOpen) {
  OpenGuestGame("runner/guest-game");
  const Marovia::BigNum coins = Coins();
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GuestGamePanel"); }, 2.0));
  Run(2.0);
  EXPECT_EQ(Save().VisitorEventSaveData->TreasureEventType, Marovia::SailingEventType::ShouSi);
  EXPECT_TRUE(Shown("treasureEventBtn"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(PanelOpen("GetRewardPanel"));
}

}  // namespace
}  // namespace play
