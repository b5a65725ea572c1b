/*
 * Runs the real game inside a test, frame by frame, on a copied save and a simulated clock. Start
 * and Restart prepare the data folder and the clock time, then hand over to Launch, which installs
 * a per-frame hook and steps until the HUD is up; Stop undoes this in reverse. Input goes through
 * the runner's script commands, and time passes through Run and RunUntil, so the hook also sees
 * the frames a command steps. The reading methods fetch the game scope anew on each call, since a
 * restart replaces it. Earnings are measured against baselines taken at the end of Launch, and
 * breaches collect in the fixture until TearDown sums them up.
 */
#include "play/PlayWorld.h"

#include "platform/sim/BriselBillingSim.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "AssetsOverlay.h"
#include "GameLaunch.h"
#include "MonkeyWatch.h"
#include "ReportKindCoins.h"
#include "RunnerScript.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FacilityRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UISystem.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/PersonData.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/json/JsonConvert.h"
#include "platform/sim/StagioSdkSim.h"
#include "common/records/SavedRecords.h"
#include "online/track/TrackManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/EnumNames.h"
#include <nlohmann/json.hpp>
#include "runtime/text/NumberParse.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/counters/MoneyBtn.h"

namespace play {

namespace {

// Added to Unix seconds once they are turned into ticks, to reach the count sys::Clock uses: a
// saved time of 100 seconds becomes this value plus 100 * TicksPerSecond.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Where() counts a passenger on this floor as standing on the wharf and one on any other floor as
// aboard.
constexpr int32_t kWharfFloor = -10;
// Breaches of one kind reported in full; later ones only counted.
constexpr int kReportedBreaches = 3;

// May be null while no game scope exists, so callers test it before asking for a service.
Vosk::ILifeScope* Game() { return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>(); }

// Null until the scope, the main executor and its panel all exist. Launch relies on this while it
// waits, because the first frames run before the HUD is there.
Marovia::MainPanel* Hud() {
  auto* game = Game();
  auto* main = game ? game->Get<Marovia::MainUIExecutor>(false) : nullptr;
  return main ? dynamic_cast<Marovia::MainPanel*>(main->GetPanel()) : nullptr;
}

// The moment the save was last played: the preference the game writes each time it saves its
// clock ("LastLocalTime_SaveKey", Unix seconds); the fixed test moment when it has none.
int64_t SavedAtTicks(const std::filesystem::path& prefs) {
  auto text = engine::FileSystem::ReadAllText(prefs.string());
  if (!text) return testsupport::kFixedUtcTicks;
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next check
  // turns into the fixed test moment.
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.contains("strings") || !json["strings"].contains("LastLocalTime_SaveKey"))
    return testsupport::kFixedUtcTicks;
  int64_t seconds = 0;
  if (!sys::TryParseInt64(json["strings"]["LastLocalTime_SaveKey"].get<std::string>(), seconds))
    return testsupport::kFixedUtcTicks;
  return kUnixEpochTicks + seconds * sys::Clock::TicksPerSecond;
}

}  // namespace

// The error lines no run counts as a fault are the runner's (ErrorLines.h); a flow that provokes
// one on purpose allows it itself (AllowErrorLine).
PlayTest::PlayTest() : watch_(runner::AllowedErrorLines()) {}

// Defined here because the header only forward-declares AssetsLayer and KindCoinsReport, and the
// unique_ptr members need the complete types to delete them.
PlayTest::~PlayTest() = default;

void PlayTest::SetUp() {
  WorldTest::SetUp();
  engine::Debug::SetEcho(false);
}

// The order matters: FindWayOut needs a running game to tap in, so it comes before Stop, and it is
// skipped after a fatal failure. The watch is read once more after Stop, because the phase hook
// that normally reads it is gone by then.
void PlayTest::TearDown() {
  if (watching_ && hook_ && !HasFatalFailure()) FindWayOut();
  Stop();
  if (watching_) {
    watch_.Frame();  // the error lines of the last frames and of the shutdown
    ReportWatch();
  }
  // A breach that lasts 120 frames gives three detailed failures and this one line with the total.
  for (const auto& [kind, count] : breaches_)
    if (count > kReportedBreaches) ADD_FAILURE() << kind << ": " << count << " frames in breach in all";
  WorldTest::TearDown();
}

// The fixture save is copied, so the game writes to the copy and the fixture stays as it was.
// Options such as UseFrame, UseAssetsOverlay and BeforeNextLaunch take effect in the Launch at the
// end, so they have to be set before this call.
void PlayTest::Start(const std::string& save, double awaySeconds) {
  if (hook_) {  // started again: the running game ends first
    Stop();
    testsupport::ResetWorld();
    engine::Debug::SetEcho(false);
  }
  save_ = save;
  dataDir_ = (TempDir() / "data").string();
  // A second Start in the same test uses the same folder; without this, files from the earlier
  // game would mix with the new save.
  std::filesystem::remove_all(dataDir_);
  std::filesystem::copy(Fixture("saves/" + save), dataDir_, std::filesystem::copy_options::recursive);
  // Read before the launch, while the preferences are still those of the fixture.
  savedAtTicks_ = SavedAtTicks(std::filesystem::path(dataDir_) / "prefs.json");
  Launch(awaySeconds);
}

// The layer is built into a local first and handed over only on success, so a failed build leaves
// any earlier overlay in place. The member keeps it alive, since Launch takes its path again at
// every restart.
void PlayTest::UseAssetsOverlay(const std::string& overlay) {
  auto layer = std::make_unique<runner::AssetsLayer>();
  std::string error;
  ASSERT_TRUE(layer->Build(testsupport::BundledAssetsDir(), Fixture(overlay).string(), error)) << error;
  assetsLayer_ = std::move(layer);
}

void PlayTest::Restart(double awaySeconds, bool background) {
  ASSERT_FALSE(dataDir_.empty()) << "Restart before Start";
  // The phone's home key: the game goes to the background (what it saves then is saved) ...
  if (background) {
    // The pause is followed by one frame, so that the game gets to run its work for going to the
    // background before it is stopped.
    engine::Engine::SetPaused(true);
    engine::Engine::Step(frame_);
  }
  // Read before the world is reset. Launch adds awaySeconds to this moment, so the new session
  // continues from the time of the stop and not from the time kept in the preferences.
  const int64_t stoppedAt = sys::Clock::UtcNowTicks();
  // The store is another process: its orders (consumed or still held) outlive the game's.
  std::vector<platform::BillingPurchase> orders;
  uint64_t nextOrder = 1;
  {
    // Copied under the store's lock, in a block of its own so that the lock is released before
    // Stop joins the simulation's threads.
    auto& store = platform::BriselBillingSim::Get().Data();
    std::lock_guard<std::mutex> lock(store.mutex);
    orders = store.purchases;
    nextOrder = store.nextOrder;
  }
  // ... and the system ends the process: every object and every piece of state is gone.
  Stop();
  testsupport::ResetWorld();
  {
    auto& store = platform::BriselBillingSim::Get().Data();
    std::lock_guard<std::mutex> lock(store.mutex);
    // Put back after the reset and before the launch, so the new game finds the orders from its
    // start. The counter goes with them, so that numbering carries on from where it was.
    store.purchases = std::move(orders);
    store.nextOrder = nextOrder;
  }
  engine::Debug::SetEcho(false);
  savedAtTicks_ = stoppedAt;
  Launch(awaySeconds);
}

// The watch belongs to the fixture and not to one launch, so a line allowed here stays allowed
// after a Restart. Call it before the step that provokes the line.
void PlayTest::AllowErrorLine(const std::string& fragment, const std::string& reason) {
  watch_.Allow(runner::AllowedLine{fragment, reason});
}

// The hook goes first, so no invariant is checked against a game that is being taken apart. A
// hook_ of 0 means none is installed, which lets TearDown call this when nothing was launched or
// when the game was already stopped.
void PlayTest::Stop() {
  if (hook_) engine::Engine::RemovePhaseHook(hook_);
  hook_ = 0;
  watch_.Detach();
  kindCoins_.reset();
  Marovia::GameManager::Shutdown();
  platform::SimRuntime::I().JoinThreads();
}

void PlayTest::Launch(double awaySeconds) {
  // The exchange empties the member before the edit runs, so an edit applies to one launch only
  // and a later Restart does not repeat it.
  if (auto edit = std::exchange(beforeLaunch_, nullptr)) edit(std::filesystem::path(dataDir_) / "SaveData");
  // Clock, data path and assets path are set before LaunchGame, because the start-up already reads
  // them.
  sys::Clock::UseSimulated(savedAtTicks_ + static_cast<int64_t>(awaySeconds * sys::Clock::TicksPerSecond), 0, 0);
  engine::Engine::SetMainThread();
  engine::Application::SetPersistentDataPath(dataDir_);
  engine::Application::SetAssetsPath(assetsLayer_ ? assetsLayer_->path() : testsupport::BundledAssetsDir());
  probePage_.Serve();
  // Attached before the game starts, so that error lines from the start-up chain are caught as
  // well.
  watch_.Attach();
  runner::LaunchGame();
  kindCoins_ = std::make_unique<runner::KindCoinsReport>();
  // Runs in the Destroy phase of each frame, whoever steps it. WatchOff silences only the
  // long-play rules; the invariants and the coin count go on.
  hook_ = engine::Engine::AddPhaseHook(engine::FramePhase::Destroy, "play invariants", [this] {
    CheckInvariants();
    if (watching_) {
      watch_.Frame();
      ReportWatch();
    }
    kindCoins_->Poll();
  });
  // The limit is game time, not wall time: with the default frame of 1/30 s, 60 s are about 1800
  // steps.
  const bool ready = RunUntil(
      [] {
        Marovia::MainPanel* hud = Hud();
        return Marovia::MaroviaManager::I().LoadReady && hud && hud->FirstShown();
      },
      60.0);
  // This assertion leaves only Launch. A flow that calls Start or Restart carries on unless it
  // checks HasFatalFailure itself.
  ASSERT_TRUE(ready) << save_ << ": not load-ready with the HUD shown after 60 s";
  // The baselines are taken once the game is ready, so coins credited during the launch do not
  // count as earned. A Restart takes them again, and earnings then count from that launch.
  startCoins_ = Wealth().ToDouble();
  startKindCoins_.clear();
  for (const auto& [kind, coins] : runner::KindCoinsReport::Stored()) startKindCoins_[kind] = coins.ToDouble();
}

// Stops at the step count nearest to the wanted time. The half frame absorbs rounding: one second
// at 1/30 s gives 30 steps, even when the summed time ends a hair below 1.0.
void PlayTest::Run(double seconds) {
  const double end = Now() + seconds;
  while (Now() + frame_ / 2.0 < end) engine::Engine::Step(frame_);
}

// The condition is tested before the time limit. One that already holds returns without stepping a
// frame, and one that comes true on the last frame still counts.
bool PlayTest::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const double end = Now() + maxSeconds;
  while (!done()) {
    if (Now() >= end) return false;
    engine::Engine::Step(frame_);
  }
  return true;
}

// The frames the bubbles command steps count towards the total, and the last wait is cut to what
// remains: 12 s at every 5 s gives rounds starting at about 0, 5 and 10 s. A negative remainder
// makes Run return at once.
void PlayTest::Tend(double seconds, double every) {
  const double end = Now() + seconds;
  while (Now() + frame_ / 2.0 < end) {
    Bubbles();
    Run(std::min(every, end - Now()));
  }
}

bool PlayTest::TendUntil(const std::function<bool()>& done, double maxSeconds, double every) {
  const double end = Now() + maxSeconds;
  while (Now() + frame_ / 2.0 < end) {
    // Tested before the bubbles are tapped, so that a state already reached is not disturbed by
    // another round of taps.
    if (done()) return true;
    Bubbles();
    if (RunUntil(done, std::min(every, end - Now()))) return true;
  }
  return done();
}

// The result is the runner's report. A tap that misses does not fail the test here, so a flow that
// depends on it must check the report or the effect. Passing frame_ keeps the command's frames as
// long as the flow's own.
std::string PlayTest::Tap(const std::string& path) {
  runner::ScriptCommand c;
  c.verb = "tap";
  c.argument = path;
  return runner::RunCommand(c, frame_);
}

// Makes up to four passes of looking, then dragging. It returns false early when the object or the
// camera is missing, or when no free spot is left to drag from.
bool PlayTest::PanUntilReachable(const std::function<engine::GameObject*()>& target) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Asked again on each pass, because the game runs between passes and may have replaced the
    // object.
    engine::GameObject* object = target();
    engine::Camera* cam = engine::Camera::main();
    if (!object || !cam) return false;
    const engine::Vector3 screen = cam->WorldToScreenPoint(object->transform()->position());
    const engine::Vector2 at(screen.x, screen.y);
    // Reachable only on the screen, where a finger can be.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (at.x > 0.0f && at.x < w && at.y > 0.0f && at.y < h) {
      // Being on the screen is not enough: the topmost hit has to belong to the object, or a HUD
      // button in front of it would take the tap.
      engine::GameObject* hit = engine::UiTestDriver::HitAt(at);
      if (hit && hit->transform()->IsChildOf(object->transform())) return true;
    }
    // The free spot nearest the object, with room around it, where nothing takes the finger.
    auto clear = [](engine::Vector2 p) {
      // Probes nine points, the spot itself and its neighbours 40 pixels away, so that a drag does
      // not begin at the edge of a button.
      for (float dx : {-40.0f, 0.0f, 40.0f})
        for (float dy : {-40.0f, 0.0f, 40.0f})
          if (engine::UiTestDriver::HitAt(p + engine::Vector2(dx, dy))) return false;
      return true;
    };
    std::optional<engine::Vector2> free;
    float best = 0.0f;
    // Searches a grid of 15 by 8 inner points, leaving out the screen's borders. On a screen of
    // 1600 by 900 they lie 100 pixels apart.
    for (int i = 1; i < 16; ++i)
      for (int j = 1; j < 9; ++j) {
        const engine::Vector2 p(w * static_cast<float>(i) / 16.0f, h * static_cast<float>(j) / 9.0f);
        if (!clear(p)) continue;
        const float d = engine::Vector2::Distance(p, at);
        if (!free || d < best) free = p, best = d;
      }
    if (!free) return false;
    // The finger moves by the vector from the object to the free spot, which brings the object
    // there if the deck follows one to one. With the spot at (800, 400) and the object at (2000,
    // 400), the drag runs 1200 pixels to the left.
    engine::UiTestDriver::DragAt(*free, *free + (*free - at), 10);
    // Gives the deck time to come to rest before the object's position is read again.
    Run(1.0);
  }
  return false;
}

// A path that never shows is a non-fatal failure, so the flow continues and may report follow-on
// failures; the first one is the cause.
std::string PlayTest::TapWhenShown(const std::string& path, double maxSeconds) {
  if (!RunUntil([&] { return Shown(path); }, maxSeconds)) {
    ADD_FAILURE() << path << " never showed in " << maxSeconds << " s (at " << Now() << " s)";
    return "tap " + path + " -> never shown";
  }
  // A player taps once what appeared has settled (panels slide and fade in).
  Run(kSettleSeconds);
  return Tap(path);
}

void PlayTest::DeclineFirstPurchase() {
  // When the pack does not come up within 10 s, this returns without a failure. A flow that needs
  // the pack has to check for it itself.
  if (!RunUntil([] { return PanelOpenNamed("FirstGiftPanel"); }, 10.0)) return;
  Run(1.0);
  Back();
  RunUntil([] { return !PanelOpenNamed("FirstGiftPanel"); }, 3.0);
  // Declined at a departure, the first-purchase pack hands over to the first progress pack, which
  // the back key closes as well.
  if (!RunUntil([] { return PanelOpenNamed("ProgressGiftPanel"); }, 3.0)) {
    ADD_FAILURE() << "no progress pack after the declined first purchase";
    return;
  }
  Run(1.0);
  Back();
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("ProgressGiftPanel"); }, 3.0)) << "the back key leaves the progress pack open";
}

std::string PlayTest::ClosePackIfUp(double maxSeconds) {
  std::string up;
  // The condition also records which panel it found. Both names are tested without a break, so if
  // both are up, the progress pack is the one closed.
  RunUntil(
      [&] {
        for (const char* name : {"SkinMergeGiftPanel", "ProgressGiftPanel"})
          if (PanelOpenNamed(name)) up = name;
        return !up.empty();
      },
      maxSeconds);
  if (up.empty()) return up;
  // The panel's object carries the "(Clone)" suffix of an instantiated prefab, while
  // PanelOpenNamed compares the plain panel name.
  TapWhenShown(up + "(Clone)/content/closeBtn");
  if (!RunUntil([&] { return !PanelOpenNamed(up); }, 3.0)) ADD_FAILURE() << up << " stayed open after its close button";
  Run(kSettleSeconds);  // the game takes taps again once the panel's pause has ended
  return up;
}

std::string PlayTest::Back() {
  runner::ScriptCommand c;
  c.verb = "back";
  return runner::RunCommand(c, frame_);
}

std::string PlayTest::Command(const std::string& verb, const std::string& argument) {
  runner::ScriptCommand c;
  c.verb = verb;
  c.argument = argument;
  return runner::RunCommand(c, frame_);
}

std::string PlayTest::Bubbles() {
  runner::ScriptCommand c;
  c.verb = "bubbles";
  return runner::RunCommand(c, frame_);
}

bool PlayTest::Shown(const std::string& path) const { return FindShown(path) != nullptr; }

// The runner's own lookup comes first. The fallback compares just the last name and its direct
// parent: for "SavingGiftPanel(Clone)/content/closeBtn" it takes the first active closeBtn under
// an object named content.
engine::GameObject* PlayTest::FindShown(const std::string& path) const {
  if (engine::GameObject* go = engine::UiTestDriver::Find(path)) return go;
  // The end of a path, as the runner's taps accept it.
  const size_t slash = path.rfind('/');
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
  engine::GameObject* found = nullptr;
  engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
    engine::GameObject* go = c->gameObject();
    // Returning true goes on to the next component and false ends the search.
    if (go->name() != last || !go->activeInHierarchy()) return true;
    engine::Transform* p = go->transform()->parent();
    if (!parent.empty()) {
      const size_t up = parent.rfind('/');
      const std::string name = up == std::string::npos ? parent : parent.substr(up + 1);
      if (!p || p->gameObject()->name() != name) return true;
    }
    found = go;
    return false;
  });
  return found;
}

std::set<int32_t> PlayTest::PassengerIds() const {
  std::set<int32_t> ids;
  for (const auto& [id, ref] : Marovia::VisitorManager::I().AllVisitors) ids.insert(id);
  return ids;
}

// Asks every building about every passenger, through the same HoldsVisitor that the slot invariant
// uses. Buildings without a controller hold nobody.
std::set<int32_t> PlayTest::InFacilities() const {
  std::set<int32_t> ids;
  const auto& all = Marovia::VisitorManager::I().AllVisitors;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false)) {
    if (!b->FsmImpl) continue;
    for (const auto& [id, ref] : all)
      if (b->FsmImpl->HoldsVisitor(id)) ids.insert(id);
  }
  return ids;
}

// Static, so that waiting lambdas can use it without capturing the fixture. It searches the same
// four layers as OpenPanels, skips a layer that has no canvas yet, and ignores panels whose
// executor has already gone.
bool PlayTest::PanelOpenNamed(const std::string& name) {
  auto* game = Game();
  auto* ui = game ? game->Get<Vosk::UISystem>(true) : nullptr;
  if (!ui) return false;
  for (Vosk::EUILayer layer : {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop, Vosk::EUILayer::overlay}) {
    if (!ui->CanvasLayerPair().count(layer)) continue;
    for (const auto& weak : ui->GetShowingPanel(layer))
      if (auto executor = weak.lock(); executor && executor->PanelName() == name) return true;
  }
  return false;
}

std::vector<std::string> PlayTest::OpenPanels() const {
  std::vector<std::string> names;
  auto* game = Game();
  auto* ui = game ? game->Get<Vosk::UISystem>(true) : nullptr;
  if (!ui) return names;
  for (Vosk::EUILayer layer : {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop, Vosk::EUILayer::overlay}) {
    if (!ui->CanvasLayerPair().count(layer)) continue;
    for (const auto& weak : ui->GetShowingPanel(layer))
      if (auto executor = weak.lock()) names.push_back(executor->PanelName());
  }
  return names;
}

std::vector<std::string> PlayTest::PanelsToClose() const {
  std::vector<std::string> names = OpenPanels();
  // These two are dropped by name; another effect panel that no player can close would have to be
  // added here.
  std::erase_if(names, [](const std::string& n) { return n == "ClickedWavePanel" || n == "CoinAnimPanel"; });
  return names;
}

bool PlayTest::PanelOpen(const std::string& name) const {
  const auto names = OpenPanels();
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string PlayTest::HudCoins() const {
  Marovia::MainPanel* hud = Hud();
  return hud && hud->moneyBtn && hud->moneyBtn->coinText ? hud->moneyBtn->coinText->text() : std::string();
}

std::string PlayTest::TextOf(const std::string& path) const {
  engine::GameObject* go = FindShown(path);
  engine::Text* text = go && go->activeInHierarchy() ? go->GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// Throws instead of returning null, so readers can use the reference directly. CheckInvariants
// looks the model up itself, because it also runs on frames where there is none yet.
Marovia::MaroviaSaveModel& PlayTest::Save() const {
  auto* game = Game();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save) throw std::logic_error("no game scope with a save model");
  return *save;
}

Marovia::BigNum PlayTest::Coins() const { return Save().PropertySaveData->Coin; }

// Counting stored coins as well keeps the sum steady when a bubble is collected: 100 in hand and
// 40 stored make 140 before the tap and 140 after it.
Marovia::BigNum PlayTest::Wealth() const {
  Marovia::BigNum sum = Coins();
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false))
    if (b->Data) sum = sum + b->Data->StoreCoin;
  return sum;
}

// Net of spending: a flow that takes in 50 and pays out 80 gets -30. Expectations on earnings
// should allow for what the flow buys.
double PlayTest::CoinsEarned() const { return Wealth().ToDouble() - startCoins_; }

std::map<std::string, double> PlayTest::CoinsEarnedByKind() const {
  std::map<std::string, double> earned;
  for (const auto& [kind, coins] : runner::KindCoinsReport::Stored()) {
    // A kind with no coins at the launch has no baseline entry and counts from zero.
    auto it = startKindCoins_.find(kind);
    earned[sys::EnumToString(static_cast<MaroviaCommon::BuildingType>(kind))] =
        coins.ToDouble() - (it == startKindCoins_.end() ? 0.0 : it->second);
  }
  return earned;
}

// Held passengers come from the facility controllers, all others from the visitor manager. The
// deck count is the difference: 10 aboard with 4 held leaves 6 on deck, which relies on held
// passengers not being on the wharf floor.
Passengers PlayTest::Where() const {
  Passengers p;
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false)) {
    if (!b->FsmImpl || !b->Data || b->FsmImpl->VisitorCount() == 0) continue;
    p.byBuilding[b->Data->Id] = b->FsmImpl->VisitorCount();
    p.inFacilities += b->FsmImpl->VisitorCount();
  }
  for (const auto& [id, ref] : Marovia::VisitorManager::I().AllVisitors) {
    Marovia::Visitor* v = ref.Get();
    if (!v || !v->Data) continue;
    if (v->Data->Floor == kWharfFloor) ++p.onWharf;
    else ++p.aboard;
  }
  p.onDeck = p.aboard - p.inFacilities;
  return p;
}

double PlayTest::Now() const { return engine::Time::unscaledTimeAsDouble(); }

// Counts per kind, not per passenger or building, so three reports of one kind use up the detail
// for all later ones. The counts last for the whole test, across restarts.
void PlayTest::Breach(const std::string& kind, const std::string& what) {
  const int n = ++breaches_[kind];
  if (n <= kReportedBreaches) ADD_FAILURE() << save_ << " at " << Now() << " s: " << kind << ": " << what;
}

void PlayTest::ReportWatch() {
  for (const runner::WatchBreach& b : watch_.TakeBreaches())
    ADD_FAILURE() << save_ << " at " << b.at << " s: invariant " << b.rule << ": " << b.what << "\n" << watch_.Ledger();
}

// A flow may end on a panel that pauses the game; past the pause limit the panel must let the
// player out: a close or continue button, or the back key.
void PlayTest::FindWayOut() {
  if (watch_.PausedFor() <= runner::MonkeyWatch::kPauseLimit) return;
  // Kept before any tap, because the watch's own figure changes once the pause ends or frames run
  // on.
  const double pausedFor = watch_.PausedFor();
  for (int attempt = 0; attempt < 6 && watch_.PausedFor() > 0.0; ++attempt) {
    std::string wayOut;
    // Takes the first target marked as a way out that is not on the HUD and can be hit; without
    // one, the back key is tried. The panels are listed anew on each of the six tries, since
    // closing one may reveal another.
    for (const runner::TapTarget& t : runner::TapTargets(false))
      if (t.wayOut && !t.hud && wayOut.empty() && runner::Hittable(t.object)) wayOut = t.path;
    if (wayOut.empty()) Back();
    else Tap(wayOut);
    Run(1.5);
  }
  if (watch_.PausedFor() > 0.0)
    ADD_FAILURE() << save_ << " at " << Now() << " s: invariant 1: the flow ends paused for " << pausedFor
                  << " s and no close button or back key ends the pause\n"
                  << watch_.Ledger();
}

// Runs after each frame but does nothing until the game is load-ready, since the records and the
// passengers are still being filled before that.
void PlayTest::CheckInvariants() {
  auto* game = Game();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save || !Marovia::MaroviaManager::I().LoadReady) return;
  auto& visitors = Marovia::VisitorManager::I().AllVisitors;

  // Every handle alive, under its own id, with its saved record.
  std::vector<int32_t> saved = save->VisitorIdSaveData ? save->VisitorIdSaveData->AllIds : std::vector<int32_t>();
  // Sorted on a local copy, because the binary search below needs order and the game's own list
  // must not be changed by a check.
  std::sort(saved.begin(), saved.end());
  for (const auto& [id, ref] : visitors) {
    Marovia::Visitor* v = ref.Get();
    if (!v) {
      Breach("dead handle in AllVisitors", "visitor " + std::to_string(id));
      continue;
    }
    if (!v->Info || v->Info->Id != id)
      Breach("AllVisitors entry under another id", "key " + std::to_string(id));
    if (!std::binary_search(saved.begin(), saved.end(), id))
      Breach("passenger without its record", "visitor " + std::to_string(id));
  }
  // The reverse direction: a saved id without a passenger would pass the loop above unnoticed.
  for (int32_t id : saved)
    if (!visitors.ContainsKey(id)) Breach("record without its passenger", "visitor " + std::to_string(id));

  // Currencies.
  if (const auto& p = save->PropertySaveData) {
    if (p->Coin < Marovia::BigNum(0)) Breach("currency below zero", "coins " + p->Coin.ToString());
    const std::pair<const char*, int32_t> amounts[] = {{"diamonds", p->Diamond}, {"fuel", p->Oil},
                                                       {"water", p->Water},      {"power", p->Power},
                                                       {"certificates", p->EmployeeCertificate},
                                                       {"investment points", p->Invest}};
    for (const auto& [name, amount] : amounts)
      if (amount < 0) Breach("currency below zero", std::string(name) + " " + std::to_string(amount));
  }

  // Busy slots belong to passengers their building holds.
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false)) {
    // A building without a controller or a record cannot be asked whom it holds, so its slots are
    // left out.
    if (!b->FsmImpl || !b->Data) continue;
    for (const auto& [type, slots] : b->FacilitiesDataDic) {
      for (const auto& [customId, slot] : slots) {
        if (!slot || slot->Status != Marovia::FacilityStatus::Busy || slot->VisitorID < 0) continue;
        if (!visitors.ContainsKey(slot->VisitorID)) continue;  // a staff member's slot
        // A buffet chair stays its eater's until it is cleaned.
        if (type == Marovia::FacilityType::BuffetChair) continue;
        if (!b->FsmImpl->HoldsVisitor(slot->VisitorID))
          Breach("slot busy with a passenger who is elsewhere", "building " + std::to_string(b->Data->Id) + " slot " +
                                                                    customId + " visitor " +
                                                                    std::to_string(slot->VisitorID));
      }
    }
  }
}


// Adds up two sources. Two reported cash lines of 30 and 20 plus 15 kept for the next batch give
// "coins" 65. A reason that was never reported gives an empty map, and resources without a name in
// the list below are ignored.
Holdings PlayTest::Reported(const std::string& reasonKey) {
  Holdings sum;
  auto add = [&sum](const std::string& resource, int32_t amount) {
    // Translates the analytics' resource ids into the names used in Holdings, so the result can be
    // handed to ExpectChange.
    if (resource == "cash") sum["coins"] += amount;
    else if (resource == "diamond") sum["diamonds"] += amount;
    else if (resource == "stamina") sum["fuel"] += amount;
    else if (resource == "certificate") sum["certificates"] += amount;
    else if (resource == "invest") sum["investment points"] += amount;
  };
  for (const auto& e : platform::StagioSdkSim::Get().Data().events) {
    if (e.key != "res_get" || e.json.empty()) continue;
    const sys::Json line = sys::TryParseJson(e.json);
    if (line.is_object() && line.value("res_evt_key", "") == reasonKey) add(line.value("res_id", ""), line.value("amount", 0));
  }
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* track = game ? game->Get<Marovia::TrackManager>(true) : nullptr;
  // Only coins are kept in this cache, so its amount goes to that entry alone. Each step towards
  // it is tested, as the tracker or its record may be absent.
  if (track && track->Data() && track->Data()->CoinDataCache)
    if (const int32_t* kept = track->Data()->CoinDataCache->Find(reasonKey)) sum["coins"] += *kept;
  return sum;
}

// Opened in binary mode, so the parser gets the bytes as they lie on disk. Failing to open the
// file raises no error here; callers should check the result before reading fields from it.
sys::Json ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return sys::TryParseJson(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace play
