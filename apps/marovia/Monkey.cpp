/*
 * Plays the game with seeded random actions and reports each broken invariant together with a
 * script of the last actions. Play picks one action after another, while a frame hook lets the
 * watch check the frames stepped in between. Now and then it kills the game: the save on disk is
 * read, the host relaunches on the same data folder, and the running game is compared with what
 * was read. RunMonkey ties this to the command line, and any report turns into exit status 1.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "GameLaunch.h"
#include "ProbePage.h"
#include "RunnerOptions.h"
#include "RunnerScript.h"
#include "RunnerStart.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/UiTestDriver.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainUIExecutor.h"

namespace runner {

namespace {

// Record drops older actions beyond this many, so a report's script is the tail of the run; the
// seed replays the whole of it.
constexpr size_t kReplayActions = 50;

// Null while no game scope exists, so the callers test it before asking for a service.
Vosk::ILifeScope* PlayedGame() { return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>(); }

std::string Figure(double v, const char* format = "%.2f") {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}


// Parses without exceptions, so a missing file and malformed text both come back as nullopt and
// the caller treats them alike.
std::optional<nlohmann::ordered_json> ReadRecord(const std::string& path) {
  auto text = engine::FileSystem::ReadAllText(path);
  if (!text) return std::nullopt;
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace

// Reads what the game last wrote to disk. Without a readable property file the result stays
// invalid and Kill skips the comparison; the other files may be missing and just leave their part
// empty. awaySeconds decides which passengers may have left by the time of the check.
SavedState FlushedState(const std::string& dataDir, double awaySeconds) {
  SavedState s;
  const std::string dir = dataDir + "/SaveData/";
  auto property = engine::FileSystem::ReadAllText(dir + "PropertyPath.json");
  if (!property) return s;
  try {
    const auto p = sys::FromJsonString<Marovia::PropertySaveData>(*property);
    s.level = p.Lv;
    s.diamonds = p.Diamond;
    s.coins = p.Coin.ToString();
  } catch (const std::exception&) {
    return s;
  }
  if (auto list = ReadRecord(dir + "BuildingListPath.json"); list && list->contains("AllBuildingDic")) {
    for (const auto& [kind, ids] : (*list)["AllBuildingDic"].items()) {
      (void)kind;
      if (!ids.is_array()) continue;
      for (const auto& id : ids) {
        if (!id.is_number_integer()) continue;
        const int32_t bid = id.get<int32_t>();
        auto data = ReadRecord(dir + "BuildingDataPath_" + std::to_string(bid) + ".json");
        // A listed building whose level cannot be read is kept with -1, so its presence is still
        // checked after the restart.
        s.buildings[bid] = data && data->contains("Level") && (*data)["Level"].is_number_integer()
                               ? (*data)["Level"].get<int32_t>()
                               : -1;
        // value() throws on JSON that is not an object, hence the is_object test before it.
        if (data && data->is_object() && data->value("BuildingState", 0) == static_cast<int32_t>(Marovia::BuildingState::Upgrading))
          s.upgrading.insert(bid);
      }
    }
  }
  if (auto ids = ReadRecord(dir + "VisitorIdDataPath.json"); ids && ids->contains("AllIds") && (*ids)["AllIds"].is_array())
    for (const auto& id : (*ids)["AllIds"])
      if (id.is_number_integer()) s.passengers.insert(id.get<int32_t>());
  const auto voyage = ReadRecord(dir + "SailingPath.json");
  // Visitor files are read only when the ship was saved at the wharf; at sea nobody is put in
  // stayEnds, so every saved passenger must still be there.
  const bool atPort = voyage && voyage->value("IsAtWharf", false);
  for (int32_t id : s.passengers) {
    const auto info = atPort ? ReadRecord(dir + "VisitorDataPath_" + std::to_string(id) + ".json") : std::nullopt;
    if (!info || info->value("ActivityShowMark", false)) continue;
    if (!info->value("IsStay", false) && !info->value("IsResident", false)) continue;
    // A StayTime of -1 has no end. Otherwise the time left is compared with the absence: StayTime
    // 600 and Duration 500 leave 100, which is below 50 + 60 for an absence of 50 s, so this
    // passenger may be gone.
    const int64_t stay = info->value("StayTime", -1);
    // A minute beyond the absence covers the play between the relaunch and this check.
    if (stay != -1 && stay - info->value("Duration", 0) < static_cast<int64_t>(awaySeconds) + 60) s.stayEnds.insert(id);
  }
  s.valid = true;
  return s;
}

// Reads from the running game the same figures that FlushedState reads from disk. The upgrading
// and stayEnds sets stay empty, since StateDifferences takes those from the saved side.
SavedState LiveState() {
  SavedState s;
  auto* game = PlayedGame();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->PropertySaveData) return s;
  s.level = save->PropertySaveData->Lv;
  s.diamonds = save->PropertySaveData->Diamond;
  s.coins = save->PropertySaveData->Coin.ToString();
  for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true))
    if (b->Data) s.buildings[b->Data->Id] = b->Data->Level;
  for (const auto& [id, ref] : Marovia::VisitorManager::I().AllVisitors) s.passengers.insert(id);
  s.valid = true;
  return s;
}

namespace {

// The set is ordered, so the ids come out ascending, as in "3 7 12".
std::string Ids(const std::set<int32_t>& items) {
  std::string out;
  for (int32_t i : items) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out;
}

}  // namespace

// Lists what differs, separated by "; ", or returns an empty string when the two agree. The
// building loop goes over the saved ones, so a building found only in the live game is not
// mentioned. One saved as upgrading may be one level higher: saved 3 and live 4 passes, live 5 is
// listed.
std::string StateDifferences(const SavedState& flushed, const SavedState& live) {
  std::string out;
  auto add = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
  if (flushed.level != live.level)
    add("level " + std::to_string(flushed.level) + " saved, " + std::to_string(live.level) + " after");
  if (flushed.diamonds != live.diamonds)
    add("diamonds " + std::to_string(flushed.diamonds) + " saved, " + std::to_string(live.diamonds) + " after");
  if (flushed.coins != live.coins) add("coins " + flushed.coins + " saved, " + live.coins + " after");
  for (const auto& [id, level] : flushed.buildings) {
    auto it = live.buildings.find(id);
    if (it == live.buildings.end()) add("building " + std::to_string(id) + " saved, gone after");
    else if (it->second != level && !(flushed.upgrading.count(id) && it->second == level + 1))
      add("building " + std::to_string(id) + " level " + std::to_string(level) + " saved, " +
          std::to_string(it->second) + " after");
  }
  // Passengers whose stay could end are struck off only if they are really gone, so both staying
  // and leaving pass. Anyone else missing, or anyone new, makes the sets differ.
  std::set<int32_t> expected = flushed.passengers;
  for (int32_t id : flushed.stayEnds)
    if (!live.passengers.count(id)) expected.erase(id);
  if (expected != live.passengers)
    add("passengers saved [" + Ids(flushed.passengers) + "], after [" + Ids(live.passengers) + "]");
  return out;
}

// The SplitMix64 generator: one 64-bit state, so the same seed gives the same sequence. Adding or
// removing a draw anywhere shifts all later choices of a run.
uint64_t MonkeyRandom::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits scaled by 2^-53 give a value from 0 up to but not including 1, which keeps log(1
// - Unit()) in Play finite.
double MonkeyRandom::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
double MonkeyRandom::Range(double from, double to) { return from + (to - from) * Unit(); }
// Zero avoids a division by zero but is no valid index then, so callers check for an empty list
// first.
size_t MonkeyRandom::Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

Monkey::Monkey(MonkeyHost& host, MonkeyOptions options)
    : host_(host), options_(std::move(options)), random_(options_.seed), watch_(options_.allowed) {}

// The frame hook captures this, so it must be gone before the object is.
Monkey::~Monkey() { Detach(); }

double Monkey::Now() const { return engine::Time::unscaledTimeAsDouble(); }

// Hooking into the engine's frame means that the frames stepped inside Wait are watched too, not
// just the moments between two actions.
void Monkey::Attach() {
  watch_.Attach();
  hook_ = engine::Engine::AddPhaseHook(engine::FramePhase::Destroy, "monkey watch", [this] { OnFrame(); });
}

// hook_ doubles as the attached flag: zero makes a second call do nothing, so the destructor may
// run after Play has already detached.
void Monkey::Detach() {
  if (!hook_) return;
  engine::Engine::RemovePhaseHook(hook_);
  hook_ = 0;
  watch_.Detach();
}

// Breaches are taken from the watch and reported in the frame that found them. The binary search
// relies on PanelTemplates being sorted; shown panels that are no template are not counted as
// opened.
void Monkey::OnFrame() {
  watch_.Frame();
  for (const WatchBreach& b : watch_.TakeBreaches()) Report(b.rule, b.at, b.what);
  const auto& templates = PanelTemplates();
  for (const std::string& name : ShownPanels(true))
    if (std::binary_search(templates.begin(), templates.end(), name)) opened_.insert(name);
}

void Monkey::Play() {
  Attach();
  // An exponential draw gives kills at random gaps with the chosen mean: with a mean of 600 s, a
  // draw of 0.5 puts the next kill about 416 s on.
  nextKill_ = played_ - std::log(1.0 - random_.Unit()) * options_.meanSecondsBetweenKills;
  const double end = played_ + options_.seconds;
  // Half a frame of tolerance absorbs rounding in the summed time: with frames of 0.05 s and a
  // limit of 10 s, 9.98 s counts as done.
  while (played_ + options_.frame / 2.0 < end) {
    // A game that quit by itself is relaunched like a killed one, but the kill already drawn keeps
    // its time.
    if (engine::Engine::IsQuitting()) {
      Kill("the game quit");
      continue;
    }
    if (played_ >= nextKill_) {
      Kill("killed");
      nextKill_ = played_ - std::log(1.0 - random_.Unit()) * options_.meanSecondsBetweenKills;
      continue;
    }
    // Only the time a step takes is added, so played_ runs on across launches and a relaunch does
    // not use up the run's seconds. A clock that went backwards adds nothing.
    const double before = Now();
    Step();
    played_ += std::max(0.0, Now() - before);
  }
  Detach();
}

// One draw picks the action: 60% tap, 8% back, 10% bubbles, 3% building, 2% away and 17% plain
// waiting. A draw of 0.79, for example, taps a building. Most branches fall through to the short
// pause at the end; away and waiting return early because they have waited already.
void Monkey::Step() {
  const double r = random_.Unit();
  if (r < 0.60) {
    Tap();
  } else if (r < 0.68) {
    Back();
  } else if (r < 0.78) {
    // The runner's shortcut taps every bubble wherever it is; a player's finger reaches them only
    // on an open deck, so not under a panel or a guide, whose own steps wait for their own taps.
    auto* game = PlayedGame();
    if (!PanelsOnTop().empty() || DeckCovered() ||
        Marovia::TutorialManager::Runs(game ? game->Get<Marovia::TutorialManager>(false) : nullptr))
      return Wait(random_.Range(0.5, 3.0));
    Record("bubbles", "", RunCommand(ScriptCommand{0, "bubbles", "", 0}, options_.frame));
  } else if (r < 0.81) {
    // A building is tapped on the deck, which a player reaches only when no panel and no guide
    // covers it; the runner's shortcut opens the panel whatever covers the deck.
    if (!ShownPanels().empty() || DeckCovered()) return Wait(random_.Range(0.5, 3.0));
    std::vector<int32_t> ids;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(false))
      if (b->Data && b->Data->CompleteBuild) ids.push_back(b->Data->Id);
    // With no finished building the step is just the pause below.
    if (!ids.empty()) {
      const std::string id = std::to_string(ids[random_.Below(ids.size())]);
      Record("building", id, RunCommand(ScriptCommand{0, "building", id, 0}, options_.frame));
    }
  } else if (r < 0.83) {
    Away(random_.Range(60.0, 4.0 * 3600.0));
    return;
  } else {
    Wait(random_.Range(1.0, 30.0));
    return;
  }
  Wait(random_.Range(0.5, 3.0));
}

// Tells whether a tap at the middle of the screen would miss the deck. Nothing hit, or a hit
// without a screen centre, counts as an open deck.
bool Monkey::DeckCovered() {
  // A widget other than the HUD's at the middle of the screen (a guide's full-screen catcher, a
  // panel's mask) takes a tap meant for the deck.
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2.0f,
                               static_cast<float>(engine::Screen::height()) / 2.0f);
  engine::GameObject* hit = engine::UiTestDriver::HitAt(middle);
  if (!hit || !engine::UiTestDriver::ScreenCenter(hit)) return false;
  // The hit may be a deep child, so its parents are searched for the HUD's panel by name prefix.
  for (engine::Transform* t = hit->transform(); t; t = t->parent())
    if (t->name().rfind("MainPanel", 0) == 0) return false;
  return true;
}

// Steps frames until the engine's time has moved by the given seconds, to the nearest frame: 0.5 s
// at 0.05 s a frame takes ten steps. It ends early when the game quits, so that Play can relaunch
// it.
void Monkey::Wait(double seconds) {
  const double end = Now() + seconds;
  while (Now() + options_.frame / 2.0 < end && !engine::Engine::IsQuitting()) StepFrame(options_.frame);
}

// Picks a widget by weight, tests whether it can be hit, and draws again without it if not. While
// the game is paused, a tapped way out is also judged by whether the screen changed.
void Monkey::Tap() {
  // Drawn among the widgets that take taps, then checked for being on top: a few ray casts a
  // step instead of one for every widget in the scene.
  std::vector<TapTarget> targets = TapTargets(false);
  std::vector<double> weights;
  // Ways out weigh most, so that the run does not linger in panels, and the HUD weighs more than
  // the rest.
  for (const TapTarget& t : targets) weights.push_back(t.wayOut ? 6.0 : t.hud ? 4.0 : 2.0);
  std::optional<TapTarget> chosen;
  while (!chosen && !targets.empty()) {
    double sum = 0.0;
    for (double w : weights) sum += w;
    double pick = random_.Range(0.0, sum);
    // Walks the weights until the pick falls inside one: with weights 6, 4, 2 a pick of 7 leaves 1
    // after the first and lands on the second. The bound on i keeps a rounding error from running
    // past the last target.
    size_t i = 0;
    while (i + 1 < targets.size() && pick >= weights[i]) pick -= weights[i++];
    if (Hittable(targets[i].object)) {
      chosen = targets[i];
    } else {
      // Both lists lose the same index, since weights[i] belongs to targets[i].
      targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
      weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Nothing could be hit, so time passes instead, which lets an animation or a load finish.
  if (!chosen) return Wait(random_.Range(1.0, 5.0));
  const TapTarget& t = *chosen;
  const bool paused = watch_.PausedFor() > 0.0;
  // The screen is listed before the tap, and only where the comparison below will need it.
  const std::vector<std::string> before = t.wayOut && paused ? Screen() : std::vector<std::string>();
  ++taps_;
  Record("tap", t.path, RunCommand(ScriptCommand{0, "tap", t.path, 0}, options_.frame));
  if (t.wayOut && paused) {
    // A second for the view to close before the screens are compared.
    Wait(1.0);
    const bool changed = Screen() != before;
    // A change is passed on for any way out. No change is passed on as a failed try unless IsClaim
    // accepts the widget's name.
    if (changed || !IsClaim(t.name)) watch_.WayOutTried(t.path, changed);
  }
}

std::vector<std::string> Monkey::Screen() {
  // A way out that closes a view inside a panel (a card, a language list) leaves the panels as
  // they were: what takes taps tells it apart from a key or tap that closed nothing.
  // Only the panels' widgets: the deck's bubbles and the HUD come and go by themselves.
  std::vector<std::string> screen = ShownPanels();
  // The lists are compared in order, so a widget that appears, goes or changes place counts as a
  // change.
  for (const TapTarget& t : TapTargets(false))
    if (!t.hud && t.path.find("/Canvas_") != std::string::npos) screen.push_back(t.path);
  return screen;
}

// The back key is judged like a way out in Tap: while paused, the watch learns whether it changed
// the screen.
void Monkey::Back() {
  const bool paused = watch_.PausedFor() > 0.0;
  const std::vector<std::string> before = paused ? Screen() : std::vector<std::string>();
  Record("back", "", RunCommand(ScriptCommand{0, "back", "", 0}, options_.frame));
  if (paused) {
    Wait(1.0);
    watch_.WayOutTried("back", Screen() != before);
  }
}

void Monkey::Away(double seconds) {
  // The home key; the clock runs on while the game is in the background; the player comes back.
  engine::Engine::SetPaused(true);
  // One frame runs in the background before the clock jumps, so the absence falls between the
  // pause and the resume.
  StepFrame(options_.frame);
  sys::Clock::AdvanceSeconds(seconds);
  engine::Engine::SetPaused(false);
  Record("away", Figure(seconds, "%.0f"), "away " + Figure(seconds, "%.0f") + " s");
  Wait(1.0);
}

// Ends the running game and starts it again on the same folder, then checks that it came back as
// saved. The order matters: the hook goes before the engine state is reset, and the save is read
// before the new launch can write to it.
void Monkey::Kill(const char* why) {
  const double away = random_.Range(1.0, 600.0);
  const std::string dataDir = engine::Application::persistentDataPath();
  Detach();
  const SavedState flushed = FlushedState(dataDir, away);
  // Recorded before launch_ goes up, so the script lists the restart under the launch it ended.
  Record("restart", Figure(away, "%.0f"), std::string(why) + "; launched again " + Figure(away, "%.0f") + " s later");
  ++restarts_;
  const bool ready = host_.Relaunch(away);
  ++launch_;
  // Attached again even after a failed relaunch, so that the rest of the run is still watched.
  Attach();
  if (!ready) {
    Report(6, Now(), "not load-ready with the HUD shown within a minute of the relaunch");
    return;
  }
  // Without a readable save there is nothing to hold the new game to.
  if (flushed.valid) {
    const std::string diff = StateDifferences(flushed, LiveState());
    if (!diff.empty()) Report(6, Now(), "after the restart the game is not the save last written: " + diff);
  }
}

// Callers pass the command's result as an argument, so the command has already run and the time
// noted is the one after it.
void Monkey::Record(const std::string& verb, const std::string& argument, const std::string& result) {
  actions_.push_back(Action{launch_, Now(), verb, argument});
  while (actions_.size() > kReplayActions) actions_.pop_front();
  host_.Say(Figure(Now()) + " s " + result);
}

// Writes the kept actions one per line, as in "12.50 building 7", with a heading wherever the
// launch changes, because the times are read per launch. Absences and restarts become comment
// lines.
std::string Monkey::Script() const {
  std::string out;
  int launch = 0;
  for (const Action& a : actions_) {
    if (a.launch != launch) {
      launch = a.launch;
      out += "# launch " + std::to_string(launch) + " (times from its start)\n";
    }
    if (a.verb == "away") {
      out += "# " + Figure(a.at) + " the game went to the background for " + a.argument + " s of clock time\n";
    } else if (a.verb == "restart") {
      out += "# " + Figure(a.at) + " killed; launched again " + a.argument + " s later on the same data folder\n";
    } else {
      out += Figure(a.at) + " " + a.verb + (a.argument.empty() ? "" : " " + a.argument) + "\n";
    }
  }
  return out;
}

// Reached from the frame hook for the watch's rules and from Kill for rule 6. The frame rate is
// worked back from the frame length; %g rounds to six digits, so a float frame of 1/60 prints as
// 60.
void Monkey::Report(int rule, double at, const std::string& what) {
  ++stuck_;
  std::string report = "monkey seed " + std::to_string(options_.seed) + " from " +
                       (options_.save.empty() ? std::string("the data folder") : options_.save) + ", launch " +
                       std::to_string(launch_) + " at " + Figure(at) + " s (" + Figure(played_) +
                       " s played): invariant " + std::to_string(rule) + ": " + what + "\n" + watch_.Ledger() +
                       "replay the whole run: marovia --monkey " + std::to_string(options_.seed) + " --seconds " +
                       Figure(options_.seconds, "%.0f") + " --fps " + Figure(1.0 / options_.frame, "%g") +
                       " on a copy of the starting data folder; the last actions as a script:\n" + Script();
  reports_.push_back(report);
  host_.Say("STUCK " + report);
}

std::set<std::string> Monkey::Opened() const { return opened_; }

std::vector<std::string> Monkey::NeverOpened() const {
  std::vector<std::string> never;
  for (const std::string& name : PanelTemplates())
    if (!opened_.count(name)) never.push_back(name);
  return never;
}

// RunMonkey prints a line of the same form when the first launch fails, so a change here belongs
// there too.
std::string Monkey::Summary() const {
  return "monkey: " + std::to_string(taps_) + " taps, " + std::to_string(opened_.size()) + " panels opened, " +
         std::to_string(restarts_) + " restarts, stuck " + std::to_string(stuck_);
}

// OnFrame adds only template names to opened_, so the opened count and the list of the others
// together cover the templates.
std::string Monkey::Coverage() const {
  std::string never;
  for (const std::string& name : NeverOpened()) never += (never.empty() ? "" : ", ") + name;
  return "panels opened " + std::to_string(opened_.size()) + " of " + std::to_string(PanelTemplates().size()) +
         "; never opened: " + (never.empty() ? std::string("none") : never);
}

// ---- the runner's --monkey ----

namespace {

// A new game starts at a fixed moment, so that no run depends on the real now.
constexpr int64_t kNewGameTicks = 639'090'772'130'000'000;

// The scope, the executor and the panel may each not exist yet while the game loads, so each is
// tested before the next is asked for.
bool HudReady() {
  auto* game = PlayedGame();
  auto* main = game ? game->Get<Marovia::MainUIExecutor>(false) : nullptr;
  auto* hud = main ? dynamic_cast<Marovia::MainPanel*>(main->GetPanel()) : nullptr;
  return Marovia::MaroviaManager::I().LoadReady && hud && hud->FirstShown();
}

class RunnerHost : public MonkeyHost {
 public:
  RunnerHost(std::string dataDir, std::string assetsDir, float frame)
      : dataDir_(std::move(dataDir)), assetsDir_(std::move(assetsDir)), frame_(frame) {}

  // Starts the game at the given clock ticks and steps it until the HUD is shown. The clock, both
  // paths and the probe page are set up before LaunchGame, so the start already finds them. It
  // gives up after 60 s of engine time or on a stop signal.
  bool Launch(int64_t at) {
    sys::Clock::UseSimulated(at, 0, 0);
    engine::Engine::SetMainThread();
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Application::SetAssetsPath(assetsDir_);
    probe_.Serve();
    LaunchGame();
    const double end = engine::Time::unscaledTimeAsDouble() + 60.0;
    while (!HudReady()) {
      if (engine::Time::unscaledTimeAsDouble() >= end || StopSignal()) return false;
      StepFrame(frame_);
    }
    return true;
  }
  bool Relaunch(double awaySeconds) override {
    // Read before the shutdown, so that the absence is counted from the moment the game stopped.
    const int64_t stoppedAt = sys::Clock::UtcNowTicks();
    Marovia::GameManager::Shutdown();
    // The threads are joined before the static state is reset, so none of them is still using it.
    platform::SimRuntime::I().JoinThreads();
    sys::StaticState::ResetAll();
    return Launch(stoppedAt + static_cast<int64_t>(awaySeconds * sys::Clock::TicksPerSecond));
  }
  void Say(const std::string& line) override { std::printf("marovia: %s\n", line.c_str()); }

 private:
  std::string dataDir_, assetsDir_;
  float frame_;
  ProbePage probe_;
};

}  // namespace

// Runs one monkey from launch to shutdown. The exit status is 1 when the first launch fails or
// anything was reported, else 0.
int RunMonkey(const RunnerOptions& options, uint64_t seed) {
  const std::string dataDir = engine::Application::persistentDataPath();
  const float frame = static_cast<float>(1.0 / options.fps);
  RunnerHost host(dataDir, engine::Application::streamingAssetsPath(), frame);
  const auto exit = SavedExitTicks(dataDir);
  std::printf("marovia: monkey seed %llu on %s (%s)\n", static_cast<unsigned long long>(seed), dataDir.c_str(),
              exit ? "its save" : "a new game");
  // A saved game resumes one minute after its saved exit, so its clock does not depend on the day
  // of the run.
  if (!host.Launch(exit ? *exit + 60 * sys::Clock::TicksPerSecond : kNewGameTicks)) {
    std::printf("marovia: the game was not load-ready with the HUD shown within a minute\n");
    std::printf("monkey: 0 taps, 0 panels opened, 0 restarts, stuck 1\n");
    return 1;
  }
  MonkeyOptions o;
  o.seed = seed;
  o.seconds = options.seconds;
  o.frame = frame;
  int stuck = 0;
  {
    Monkey monkey(host, o);
    monkey.Play();
    std::printf("marovia: %s\n", monkey.Coverage().c_str());
    // Play has detached the watch by now, so the shutdown is not checked against the invariants.
    engine::Engine::Quit();
    Marovia::GameManager::Shutdown();
    platform::SimRuntime::I().JoinThreads();
    std::printf("%s\n", monkey.Summary().c_str());
    // Copied out because the monkey ends with this block, while the host it uses lives on to the
    // return.
    stuck = monkey.Stuck();
  }
  return stuck > 0 ? 1 : 0;
}

}  // namespace runner
