#pragma once
// The play-through fixture: starts the real game (the runner's launch: start-up chain, bundled
// assets and templates, the game scope) on a copy of a fixture save under tests/fixtures/saves,
// drives it only as a player does (taps on named objects, the back key, the runner's `bubbles`,
// time) and reads what a player sees. After every frame, taps' frames included, it checks the
// invariants of a playing ship and reports the first breach of each as a test failure with its time:
//   - every entry of the visitor manager's `AllVisitors` is alive and under its own id;
//   - every passenger aboard has its saved record and every saved record its passenger;
//   - no currency is below zero;
//   - no facility slot is busy with a passenger its building does not hold;
// and the rules of long play (apps/marovia/MonkeyWatch.h: no pause without a way out, a pop-up
// queue that drains, pauses ended by their owners, no error line but the allowed ones). A flow
// that ends with the game paused for more than a minute must find a way out: the teardown tries
// the close buttons and the back key.
//
// A scenario is a few lines:
//   TEST_F(PlayTest, DinersComeBackToEat) {
//     Start("restaurant-open");
//     Tend(400);                       // bubbles every 5 s for 400 s
//     EXPECT_GT(CoinsEarned(), 500);
//   }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "runtime/json/JsonFwd.h"
#include "MonkeyWatch.h"
#include "ProbePage.h"
#include "support/WorldTest.h"

namespace Marovia {
class MaroviaSaveModel;
}
namespace runner {
class AssetsLayer;
class KindCoinsReport;
}

namespace play {

// A saved record or table file as JSON; a missing or unreadable file reads as null.
sys::Json ReadJsonFile(const std::filesystem::path& file);

// Where the passengers are, as the decks show them.
struct Passengers {
  int32_t aboard = 0;        // in `AllVisitors`, not on the wharf
  int32_t onWharf = 0;       // standing on the wharf (floor -10)
  int32_t onDeck = 0;        // aboard and in no facility
  int32_t inFacilities = 0;  // held by a facility's controller
  std::map<int32_t, int32_t> byBuilding;  // building id -> passengers it holds
};

// What the player holds, by name, as the game's records keep it:
//   "coins", "diamonds", "fuel", "water", "power", "certificates", "investment points",
//   "engineers", "ship level", "experience", "skins", "areas cleared", "universal shreds";
//   "level <building>" (0 until its first construction ends), "works <building>" (1 while a
//   construction or upgrade runs), "decorations <building>" (styles owned);
//   "staff <building> <member>" (the member's level; absent until hired);
//   "shreds <role>", "passengers <role>" (aboard or on the wharf);
//   "merge energy <building>", "merge items <building>" (on the board), "merge level <building>",
//   "merge rewards <building>" (level rewards taken).
using Holdings = std::map<std::string, double>;
// A change that may be anything (a capacity a building's level sets, a counter that regenerates).
inline constexpr double kAnyChange = 1e300;

class PlayTest : public testsupport::WorldTest {
 protected:
  static constexpr double kSettleSeconds = 1.0;  // from a widget showing to the player's tap

  PlayTest();
  ~PlayTest() override;
  void SetUp() override;
  void TearDown() override;

  // Copies tests/fixtures/saves/<save> as the data folder, puts the clock `awaySeconds` after the
  // save's last local time and launches the game; returns once the game is load-ready and the HUD
  // has shown (a failure when that takes more than 60 s of game time). A game already running
  // is stopped first.
  void Start(const std::string& save, double awaySeconds = 60.0);
  // Before Start: the game reads the bundled assets with the files of tests/fixtures/<overlay>
  // laid over them at the same paths (the runner's --assets-overlay).
  void UseAssetsOverlay(const std::string& overlay);
  // The game goes to the background (what it saves then is saved), is stopped without quitting
  // (as a killed process: nothing more is written) and launched again on the same data folder,
  // `awaySeconds` later. Without `background` it is killed where it stands.
  void Restart(double awaySeconds = 60.0, bool background = true);
  // An error line this flow provokes on purpose (a broken file, a refused request), with why.
  void AllowErrorLine(const std::string& fragment, const std::string& reason);
  // The long-play rules are left to a watch of the caller's own (the exerciser's).
  void WatchOff() { watching_ = false; }
  // Before Start: one frame's unscaled step.
  void UseFrame(float seconds) { frame_ = seconds; }
  // Runs `edit` once on the data folder as it lies before the next launch (Start's copy of the
  // fixture, or a Restart's stopped game): a save as an earlier version of the game wrote it.
  void BeforeNextLaunch(std::function<void(const std::filesystem::path& saves)> edit) { beforeLaunch_ = std::move(edit); }

  // Frames for `seconds` of unscaled time.
  void Run(double seconds);
  // Frames until `done` holds; false when `maxSeconds` pass first.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);
  // Plays for `seconds`, running the runner's `bubbles` every `every` seconds, as a player
  // tending the ship would.
  void Tend(double seconds, double every = 5.0);
  // Tends so until `done` holds (false when `maxSeconds` pass first); the bubbles are tapped only
  // while it does not. Diners wait for their pay bubbles, so a flow waiting for passengers to
  // stroll the decks (their requests, the foredeck's sights) waits this way.
  bool TendUntil(const std::function<bool()>& done, double maxSeconds, double every = 5.0);

  // The runner's commands: what they report ("tap sailBtn -> sailBtn").
  std::string Tap(const std::string& path);
  // Pans the deck from a free spot of the screen (as a player drags past the HUD) until the
  // object `target` answers shows on the screen where a tap reaches it; true once it does.
  bool PanUntilReachable(const std::function<engine::GameObject*()>& target);
  // Waits (up to `maxSeconds`) until an active object matches the path, lets it settle for
  // kSettleSeconds, then taps it; a failure when it never shows.
  std::string TapWhenShown(const std::string& path, double maxSeconds = 10.0);
  std::string Back();
  // The second departure offers the first-purchase pack while it runs; the player declines it,
  // and then closes the progress pack that follows it (a failure when none follows).
  void DeclineFirstPurchase();
  // The offer packs that put themselves up: the skin-merge bundle after the launch's sign-in from
  // level 10, the progress pack at a later departure. Waits up to `maxSeconds` for one, taps its
  // close button and returns its panel's name; empty when none came up.
  std::string ClosePackIfUp(double maxSeconds = 5.0);
  std::string Bubbles();
  // Any other verb of the runner's scripts ("exp", "building"), for what no tap reaches yet.
  std::string Command(const std::string& verb, const std::string& argument);

  // What a player sees.
  bool Shown(const std::string& path) const;  // an active object matches the path
  std::vector<std::string> OpenPanels() const;  // panels above the HUD's layer, by name
  // OpenPanels less the effects over the screen (tap ripples, reward flights) no player closes.
  std::vector<std::string> PanelsToClose() const;
  bool PanelOpen(const std::string& name) const;
  std::string HudCoins() const;  // the HUD's coin counter as drawn
  // The text drawn by the active object at the path; empty when none shows there.
  std::string TextOf(const std::string& path) const;
  // The active object the path names (or ends with, as the runner's taps accept it); null when none.
  engine::GameObject* FindShown(const std::string& path) const;
  Marovia::BigNum Coins() const;
  // Coins in hand plus those waiting in the facilities' coin bubbles, less those at Start.
  double CoinsEarned() const;
  // The coins each kind of facility earned since Start (stored in its buildings or paid through
  // a tapped pay bubble), by the kind's name.
  std::map<std::string, double> CoinsEarnedByKind() const;
  // What the analytics reported as gained under the reason key (as TrackVocabulary names it): its
  // res_get lines since the launch, and, for the coins of the reasons sent in batches, the sum the
  // analytics record keeps for its next send.
  // The currencies are named as in Holdings.
  static Holdings Reported(const std::string& reasonKey);
  Passengers Where() const;
  std::set<int32_t> PassengerIds() const;  // ids in `AllVisitors`
  std::set<int32_t> InFacilities() const;  // ids of the passengers the facilities hold
  static bool PanelOpenNamed(const std::string& name);
  double Now() const;  // unscaled seconds since the launch
  float Frame() const { return frame_; }  // one frame's unscaled step

  // What the player holds now (see Holdings).
  Holdings Holding() const;
  // A failure, naming each entry, for what moved from `before` to now otherwise than `change`
  // says: an entry `change` leaves out must not move; kAnyChange lets it move.
  void ExpectChange(const Holdings& before, const Holdings& change, const std::string& what = std::string()) const;
  // The player taps `path` again at once (when it still shows) and nothing more moves.
  void ExpectSecondTapIdle(const std::string& path, const std::string& what = std::string());
  // The game is killed where it stands (nothing written on the way out) and launched again: what
  // it holds then is what it held, less `drifting` (entries that move with time); records the
  // launch makes anew are not compared.
  void ExpectKeptAcrossKill(const std::set<std::string>& drifting = {"fuel"});

  Marovia::MaroviaSaveModel& Save() const;
  const std::string& DataDir() const { return dataDir_; }
  // The page the purchases fetch to tell that the device is online, as the runner serves it.
  runner::ProbePage& Probe() { return probePage_; }

 private:
  void Launch(double awaySeconds);
  void Stop();
  void CheckInvariants();
  void Breach(const std::string& kind, const std::string& what);
  void ReportWatch();
  void FindWayOut();
  Marovia::BigNum Wealth() const;

  float frame_ = 1.0f / 30.0f;  // the runner's default frame
  std::function<void(const std::filesystem::path&)> beforeLaunch_;
  std::string save_;
  std::unique_ptr<runner::AssetsLayer> assetsLayer_;
  std::string dataDir_;
  int64_t savedAtTicks_ = 0;
  double startCoins_ = 0.0;
  std::map<int, double> startKindCoins_;
  engine::PhaseHookId hook_ = 0;
  // The runner's count of the coins by kind, which credits tapped pay bubbles as they pay.
  std::unique_ptr<runner::KindCoinsReport> kindCoins_;
  std::map<std::string, int> breaches_;
  runner::ProbePage probePage_;
  runner::MonkeyWatch watch_;
  bool watching_ = true;
};

}  // namespace play
