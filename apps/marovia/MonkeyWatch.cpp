/*
 * Turns the running game's state into numbered rule breaches, one frame at a time. Attach
 * subscribes to the log and clears what belonged to the launch before. Frame then reports the
 * gathered error lines and, once the game is load-ready, compares pause owners, shown panels, the
 * pop-up queue and the saved amounts with what it noted in earlier frames. A lasting bad state is
 * kept as a start time and a key in `reported_`, so it has to outlast its limit and is told once
 * until it ends. The free functions walk the scene and the UI layers to say what is shown and what
 * a tap would reach.
 */
#include "MonkeyWatch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/UiTestDriver.h"
#include "engine/app/Screen.h"
#include "engine/ui/Selectable.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/ScaleButton2D.h"

namespace runner {

namespace {

// The ledger is a rolling window: past this length the oldest line goes first.
constexpr size_t kLedgerLines = 40;
// Caps the breaches kept in full, not the count: BreachCount goes on rising past it.
constexpr int kReportedPerRule = 3;

// Null when there is no such scope, so callers test the result before asking it for a service.
Vosk::ILifeScope* WatchedGame() { return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>(); }

// The cast to unsigned char matters: std::tolower is undefined for a negative char, which a byte
// of a non-ASCII name can be.
std::string Lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Climbs from the object to its root and puts each name in front: "Button", then "Panel/Button",
// then "Root/Panel/Button". Siblings of the same name share a path, so a path does not always
// single out one object.
std::string TargetPath(engine::GameObject* go) {
  std::string path;
  for (engine::Transform* t = go->transform(); t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

bool AmongPanels(const std::vector<std::string>& panels, const std::string& name) {
  return std::find(panels.begin(), panels.end(), name) != panels.end();
}

// Keeps times short in the ledger and the reports: 61.27 becomes "61.3".
std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

namespace {

// The name's words: "faqCloseBtn" is faq, close, btn; "noAd" is no, ad. A word inside another
// ("back" in "feedback") is not one.
std::vector<std::string> NameWords(const std::string& name) {
  // Goes through the characters once, closing the current word at a sign that is no letter or at a
  // capital that starts a new word. For "OKBtn", the K follows a capital but has no lower-case
  // letter after it, so it joins "OK"; the B has "t" after it and closes that word, which gives
  // ok, btn.
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool upper = std::isupper(c) != 0;
    const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
    // "OKBtn": the capital that starts a lower-case run ends the capitals before it.
    const bool endsCapitals = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1])) && i + 1 < name.size() &&
                              std::islower(static_cast<unsigned char>(name[i + 1]));
    if (!std::isalpha(c) || (upper && !word.empty() && (afterLower || endsCapitals))) {
      if (!word.empty()) words.push_back(Lowered(word));
      word.clear();
    }
    // Digits and signs part words but belong to none: "close_2" gives just close.
    if (std::isalpha(c)) word += static_cast<char>(c);
  }
  // The last word has no sign or capital after it to close it, so it is added here.
  if (!word.empty()) words.push_back(Lowered(word));
  return words;
}

// Compares whole words that NameWords has lowered, so the entries of `among` must be lower-case
// themselves or they match nothing.
bool HasWord(const std::string& name, std::initializer_list<const char*> among) {
  for (const std::string& w : NameWords(name))
    for (const char* a : among)
      if (w == a) return true;
  return false;
}

}  // namespace

bool IsClaim(const std::string& name) { return HasWord(name, {"claim", "get", "collect", "receive", "take"}); }

bool IsWayOut(const std::string& name) {
  return IsClaim(name) || HasWord(name, {"close", "continue", "confirm", "sure", "ok", "skip", "back", "exit", "return",
                                         "done", "later", "cancel", "no", "helper"});
}

// Without a screen centre the object counts as hittable and no ray is cast. With one, the centre
// must lie on the screen, its edges included, and the topmost hit there must belong to the object.
bool Hittable(engine::GameObject* go) {
  const auto centre = engine::UiTestDriver::ScreenCenter(go);
  // A scene object is tapped where the camera shows it; what covers it then takes the tap.
  if (!centre) return true;
  // A widget slid off the screen (a hidden HUD bar) is out of a finger's reach.
  if (centre->x < 0.0f || centre->y < 0.0f || centre->x > static_cast<float>(engine::Screen::width()) ||
      centre->y > static_cast<float>(engine::Screen::height()))
    return false;
  engine::GameObject* hit = engine::UiTestDriver::HitAt(*centre);
  // A button's own label or icon often takes the ray, so a hit below the object in the hierarchy
  // counts as well.
  return hit && hit->transform()->IsChildOf(go->transform());
}

std::vector<TapTarget> TapTargets(bool onTopOnly) {
  // Each path of the callback returns true, also for a component it passes over, so that the walk
  // goes on to the next one.
  std::vector<TapTarget> targets;
  std::set<std::string> seen;
  engine::Scene::ForEachComponent(false, [&](engine::Component* c) {
    // The widgets, and the scene's own tap targets (buildings' icons, bubbles, the guide's marks).
    auto* selectable = dynamic_cast<engine::Selectable*>(c);
    auto* scene = dynamic_cast<Marovia::ScaleButton2D*>(c);
    if (selectable && (!selectable->isActiveAndEnabled() || !selectable->IsInteractable())) return true;
    if (scene && !scene->isActiveAndEnabled()) return true;
    if (!selectable && !scene) return true;
    engine::GameObject* go = c->gameObject();
    // Tested before the path is noted in `seen`, so a covered object does not use up the path of a
    // reachable one with the same names.
    if (onTopOnly && !Hittable(go)) return true;
    TapTarget t;
    t.path = TargetPath(go);
    t.name = go->name();
    t.wayOut = IsWayOut(t.name);
    // Matched anywhere in the path, so whatever hangs below an object of that name counts as HUD.
    t.hud = t.path.find("MainPanel") != std::string::npos;
    t.object = go;
    // The first object with a path wins, since taps are addressed by path. The set copies the path
    // before the target is moved into the list.
    if (seen.insert(t.path).second) targets.push_back(std::move(t));
    return true;
  });
  return targets;
}

const std::vector<std::string>& PanelTemplates() {
  // Kept between calls, because Frame may ask on each frame and the folder walk is slow. The list
  // is built again only when the assets root changes.
  static std::vector<std::string> names;
  static std::string from;
  const std::string root = engine::Application::streamingAssetsPath() + "/addressables";
  if (from == root) return names;
  from = root;
  names.clear();
  // The error code overloads keep a missing or unreadable folder from throwing. The walk then just
  // ends, and with an empty list rule 3 knows no owner as a panel.
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() != ".prefab" || file.parent_path().string().find("UIPanels") == std::string::npos) continue;
    const std::string stem = file.stem().string();
    // The name must be longer than the suffix: "ShopPanel" has 9 characters and is compared from
    // position 4, while a bare "Panel" is left out.
    if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, "Panel") == 0) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  // std::unique drops only neighbours that are equal, so the sort has to come first. It merges
  // templates of one name from different folders.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Names come in layer order and may repeat. Entries whose executor has expired are skipped.
std::vector<std::string> ShownPanels(bool withHud) {
  std::vector<std::string> names;
  auto* game = WatchedGame();
  auto* ui = game ? game->Get<Vosk::UISystem>(true) : nullptr;
  if (!ui) return names;
  std::vector<Vosk::EUILayer> layers = {Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop,
                                        Vosk::EUILayer::overlay};
  if (withHud) layers.insert(layers.begin(), Vosk::EUILayer::bottom);
  for (Vosk::EUILayer layer : layers) {
    if (!ui->CanvasLayerPair().count(layer)) continue;
    for (const auto& weak : ui->GetShowingPanel(layer))
      if (auto executor = weak.lock()) names.push_back(executor->PanelName());
  }
  return names;
}

namespace {

// A panel a player can act on: on screen, holding a widget or a scene tap target that takes taps.
bool ActedOn(const Vosk::UIExecutor& executor) {
  Vosk::UIPanel* panel = executor.GetPanel();
  // The HUD is left out because it would otherwise count as a panel on top: rule 2 would see no
  // waiting queue and rule 1 would find a way out in it.
  if (!panel || !panel->gameObject()->activeInHierarchy() || executor.PanelName() == "MainPanel") return false;
  return !panel->gameObject()->GetComponentsInChildren<engine::Selectable>(false).empty() ||
         !panel->gameObject()->GetComponentsInChildren<Marovia::ScaleButton2D>(false).empty();
}

}  // namespace

// Gathers from two sources that overlap, so `add` drops a name it already has. The result is empty
// when there is no game or UI system.
std::vector<std::string> PanelsOnTop() {
  std::vector<std::string> names;
  auto* game = WatchedGame();
  auto* ui = game ? game->Get<Vosk::UISystem>(true) : nullptr;
  if (!ui) return names;
  auto add = [&](const std::shared_ptr<Vosk::UIExecutor>& executor) {
    if (!executor || !ActedOn(*executor)) return;
    const std::string name = executor->PanelName();
    if (!AmongPanels(names, name)) names.push_back(name);
  };
  // The shown panels of every layer and scope (an activity's screen sits on the HUD's layer), and
  // the game's panels on screen that are not listed: a pop-up that declined the back key leaves the
  // shown panels while it stays up.
  for (Vosk::EUILayer layer : {Vosk::EUILayer::bottom, Vosk::EUILayer::center, Vosk::EUILayer::top, Vosk::EUILayer::pop,
                               Vosk::EUILayer::overlay}) {
    if (!ui->CanvasLayerPair().count(layer)) continue;
    for (const auto& weak : ui->GetShowingPanel(layer)) add(weak.lock());
  }
  if (const Vosk::ExecutorShownMap* all = ui->GetAllUIExecutorByLifetime(game))
    for (const auto& [weak, shown] : *all) {
      (void)shown;
      add(weak.lock());
    }
  // Sorted so that the same panels give the same list whichever source or layer they came from.
  std::sort(names.begin(), names.end());
  return names;
}

MonkeyWatch::MonkeyWatch(std::vector<AllowedLine> allowed) : allowed_(std::move(allowed)) {}
MonkeyWatch::~MonkeyWatch() = default;

double MonkeyWatch::Now() { return engine::Time::unscaledTimeAsDouble(); }

// Run at each launch. Times count from the launch, so start times kept from the one before would
// mean nothing here. The breaches, their counts and the ledger stay, which makes the limit of full
// reports per rule hold across restarts.
void MonkeyWatch::Attach() {
  log_ = engine::Debug::LogMessageReceived().Subscribe(
      [this](const std::string& message, const std::string&, engine::LogType type) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
        // Runs on the thread that logged, so it touches only the allow-list and the line buffer,
        // both under the lock. Frame turns the lines into breaches later.
        std::lock_guard<std::mutex> lock(logMutex_);
        if (IsAllowedLine(message, allowed_)) return;
        logged_.push_back(message);
      });
  gameOwner_.clear();
  cameraOwner_.clear();
  pausedSince_ = ownerGoneSince_ = queueWaitSince_ = levelDueSince_ = -1.0;
  failedTries_ = 0;
  failedWaysOut_.clear();
  guideStep_ = {0, 0};
  // Minus one means not read yet; Frame takes the level from the save on its first look.
  startLevel_ = -1;
  reported_.clear();
  Ledge("launched");
}

// Lines caught before this stay in the buffer and are reported by the next Frame.
void MonkeyWatch::Detach() {
  log_.Reset();
  Ledge("stopped");
}

// Holds for lines logged from now on; one already in the buffer is still reported.
void MonkeyWatch::Allow(AllowedLine line) {
  std::lock_guard<std::mutex> lock(logMutex_);
  allowed_.push_back(std::move(line));
}

// Counts only while Frame has noted a pause. Each failure adds to the tries, but the set keeps
// different ways: back, back, a close button, back makes 4 tries of 2 ways. One try that changes
// something clears both.
void MonkeyWatch::WayOutTried(const std::string& way, bool changed) {
  if (pausedSince_ < 0.0) return;
  if (changed) {
    failedTries_ = 0;
    failedWaysOut_.clear();
  } else {
    ++failedTries_;
    failedWaysOut_.insert(way);
  }
}

double MonkeyWatch::PausedFor() const { return pausedSince_ < 0.0 ? 0.0 : Now() - pausedSince_; }

void MonkeyWatch::Ledge(const std::string& line) {
  ledger_.push_back(OneDecimal(Now()) + " s " + line);
  while (ledger_.size() > kLedgerLines) ledger_.pop_front();
}

std::string MonkeyWatch::Ledger() const {
  std::string out = "pause owners now: game '" + gameOwner_ + "', camera '" + cameraOwner_ + "'";
  if (pausedSince_ >= 0.0) out += ", paused since " + OneDecimal(pausedSince_) + " s";
  // Mode 0 stands for no guide running and is not printed.
  if (guideStep_.first != 0) out += ", guide mode " + std::to_string(guideStep_.first) + " step " + std::to_string(guideStep_.second);
  out += "\n";
  for (const std::string& line : ledger_) out += "  " + line + "\n";
  return out;
}

// The count rises before the limit is tested. When coins stay negative for five frames,
// BreachCount grows by 5 while at most three are kept in full.
void MonkeyWatch::Breach(int rule, const std::string& what) {
  ++count_;
  if (++perRule_[rule] > kReportedPerRule) return;
  breaches_.push_back(WatchBreach{rule, Now(), what});
}

// Hands the list over and leaves an empty one; the counts are untouched, so taking breaches does
// not make room for more full reports of a rule.
std::vector<WatchBreach> MonkeyWatch::TakeBreaches() { return std::exchange(breaches_, {}); }

void MonkeyWatch::Frame() {
  // 4: error lines, as they were logged.
  std::vector<std::string> logged;
  {
    // The lock is held only for the swap, so a thread that logs does not wait while the breaches
    // are made.
    std::lock_guard<std::mutex> lock(logMutex_);
    logged = std::exchange(logged_, {});
  }
  // Comes before the load check below, so errors logged while the game loads are reported too.
  for (const std::string& line : logged) Breach(4, "error line: " + line);

  auto* game = WatchedGame();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save || !Marovia::MaroviaManager::I().LoadReady) return;
  const double now = Now();
  const std::vector<std::string> panels = ShownPanels();
  // Walked only when a rule asks.
  std::optional<std::vector<std::string>> onTop;
  auto panelsOnTop = [&]() -> const std::vector<std::string>& {
    if (!onTop) onTop = PanelsOnTop();
    return *onTop;
  };

  // The ledger: each change of a pause owner.
  const std::string gameOwner = Marovia::MaroviaManager::I().PauseOwner();
  auto* camera = game->Get<Marovia::SceneViewCtrl>(false);
  // The camera keeps its lock's owner to itself: the ledger names it by its state.
  const std::string cameraOwner = camera && camera->IsPaused() ? std::string("(camera lock)") : std::string();
  if (gameOwner != gameOwner_) {
    Ledge(gameOwner.empty() ? "game pause ended ('" + gameOwner_ + "' let go)" : "game paused by '" + gameOwner + "'" +
              (gameOwner_.empty() ? "" : " (after '" + gameOwner_ + "')"));
    // A new owner gets its own grace for rule 3, so the time the last one had been gone must not
    // carry over. This has to happen before that rule is checked.
    gameOwner_ = gameOwner;
    ownerGoneSince_ = -1.0;
  }
  if (cameraOwner != cameraOwner_) {
    Ledge(cameraOwner.empty() ? "camera pause ended ('" + cameraOwner_ + "' let go)" : "camera paused by '" + cameraOwner + "'");
    cameraOwner_ = cameraOwner;
    ownerGoneSince_ = -1.0;
  }

  // 1: a long pause needs a way out that works.
  auto* guide = game->Get<Marovia::TutorialManager>(false);
  const bool guided = Marovia::TutorialManager::Runs(guide);
  const std::pair<int32_t, int32_t> guideStep{guided ? static_cast<int32_t>(guide->CurMode()) : 0,
                                              guided ? guide->CurStep() : 0};
  if (guideStep != guideStep_) {
    // A new step drops the failed tries but leaves `pausedSince_` alone: the pause itself has not
    // ended.
    guideStep_ = guideStep;
    failedTries_ = 0;
    failedWaysOut_.clear();
  }
  // The game's and the camera's pause are taken as one. When one takes over from the other with no
  // free frame between, the clock runs on: 40 s of the first and 25 s of the second are a pause of
  // 65 s.
  const bool paused = !gameOwner.empty() || !cameraOwner.empty();
  if (!paused) {
    pausedSince_ = -1.0;
    failedTries_ = 0;
    failedWaysOut_.clear();
    reported_.erase("pause");
  } else if (pausedSince_ < 0.0) {
    pausedSince_ = now;
  }
  // Looked at once a second: the scene walk is costly.
  if (paused && now - pausedSince_ > kPauseLimit && !reported_.count("pause") && now >= nextWayOutLook_) {
    nextWayOutLook_ = now + 1.0;
    // Asks for the targets without the ray test and casts only for those named as a way out and
    // not on the HUD, which spares a ray for each other widget.
    size_t waysOut = 0;
    for (const TapTarget& t : TapTargets(false))
      if (t.wayOut && !t.hud && Hittable(t.object)) ++waysOut;
    // The back key is a way out while a panel shows that may take it; the tries tell if it works.
    if (!panelsOnTop().empty()) ++waysOut;
    // Both the number of tries and their variety must suffice. With 2 ways on screen, 4 failed
    // tries that used both are enough; with 3 ways, 4 tries of only 2 are not, as the third might
    // still work.
    const size_t failed = failedWaysOut_.size();
    std::string why;
    if (waysOut == 0) why = "no panel on top and no close or continue button to tap";
    else if (failedTries_ >= kFailedWaysOut && failed >= std::min(waysOut, static_cast<size_t>(kFailedWaysOut)))
      why = std::to_string(failedTries_) + " tries of " + std::to_string(failed) + " ways out in a row closed nothing";
    if (!why.empty()) {
      // Stays set until a frame without a pause erases it, so one long pause gives one breach.
      reported_.insert("pause");
      std::string shown;
      for (const std::string& p : panels) shown += (shown.empty() ? "" : ", ") + p;
      Breach(1, "paused for " + OneDecimal(now - pausedSince_) + " s (game '" + gameOwner + "', camera '" + cameraOwner +
                    "'): " + why + "; panels shown: " + (shown.empty() ? "none" : shown));
    }
  }

  // 3: a pause held by an owner that is gone.
  auto ownerGone = [&](const std::string& owner) {
    if (owner.empty()) return false;
    // The queue's own pause has no panel name to look for, so it counts as abandoned when no panel
    // a player can act on is up.
    if (owner == Marovia::AutoPopLayerManger::PauseId) return panelsOnTop().empty();
    if (owner == Marovia::TutorialManager::PauseId_TutorialManager) return false;  // the guide shows what it waits for
    // A panel's own name: held while it shows, on whichever layer (a few pop-ups show on the HUD's).
    const auto& templates = PanelTemplates();
    // An owner that is no panel template is not judged, as there is nothing on screen to compare
    // it with.
    const bool isPanel = std::find(templates.begin(), templates.end(), owner) != templates.end();
    return isPanel && !AmongPanels(panels, owner) && !AmongPanels(ShownPanels(true), owner);
  };
  // Only the game's owner is checked; the camera's is a label for its state and names no panel.
  const bool gone = ownerGone(gameOwner);
  if (!gone) {
    ownerGoneSince_ = -1.0;
    reported_.erase("owner");
  } else {
    if (ownerGoneSince_ < 0.0) ownerGoneSince_ = now;
    // An owner gone since 100.0 s is reported on the first frame after 105.0 s, and not at all if
    // it shows again before that.
    if (now - ownerGoneSince_ > kOwnerGrace && !reported_.count("owner")) {
      reported_.insert("owner");
      Breach(3, "the pause is held by '" + gameOwner +
                    "', which no longer shows (for " + OneDecimal(now - ownerGoneSince_) + " s)");
    }
  }

  // 2: the pop-up queue drains.
  const auto& queue = Marovia::AutoPopLayerManger::I();
  // A panel on top, even for one frame, starts the wait anew, so the 60 s must pass without a
  // break.
  const bool waiting = !queue.PopDataList().empty() && panelsOnTop().empty();
  if (!waiting) {
    queueWaitSince_ = -1.0;
    reported_.erase("queue");
  } else {
    if (queueWaitSince_ < 0.0) queueWaitSince_ = now;
    if (now - queueWaitSince_ > kQueueLimit && !reported_.count("queue")) {
      reported_.insert("queue");
      std::string names;
      for (const std::string& n : queue.QueuedNames()) names += (names.empty() ? "" : ", ") + n;
      Breach(2, "the pop-up queue holds " + names + " for " + OneDecimal(now - queueWaitSince_) +
                    " s with no pop-up showing (showing a panel: " + (queue.IsPopingPanel() ? "yes" : "no") +
                    ", stopped: " + (queue.IsPausePop() ? "yes" : "no") + ")");
    }
  }

  // 5: currencies and levels.
  if (const auto& p = save->PropertySaveData) {
    const double coins = p->Coin.ToDouble();
    // NaN compares false with everything, so the test for a negative value would miss it.
    if (std::isnan(coins) || coins < 0.0) Breach(5, "coins " + p->Coin.ToString());
    const std::pair<const char*, int32_t> amounts[] = {{"diamonds", p->Diamond},
                                                       {"fuel", p->Oil},
                                                       {"water", p->Water},
                                                       {"power", p->Power},
                                                       {"certificates", p->EmployeeCertificate},
                                                       {"investment points", p->Invest},
                                                       {"experience", p->Exp}};
    for (const auto& [name, amount] : amounts)
      if (amount < 0) Breach(5, std::string(name) + " " + std::to_string(amount));
    // Fixed at the first look after a launch, so that a later rise shows even in a save that marks
    // no granted level. With level 12 and 0 granted nothing is checked; once the level is 13, it
    // is.
    if (startLevel_ < 0) startLevel_ = p->Lv;
    // A save from before the granted level was kept marks none (0) until its next level.
    const bool tracked = p->LvUpGrantedLv > 0 || p->Lv > startLevel_;
    // A reward pop-up that raised the level hands the level-up panel on as it closes.
    const bool due = AmongPanels(panels, "LevelUpdatePanel") || AmongPanels(panels, "GetRewardPanel") || [&] {
      for (const std::string& n : queue.QueuedNames())
        if (n == "LevelUpdatePanel") return true;
      return false;
    }();
    // Any difference counts, but it may last: level 13 with 12 granted is a breach only after more
    // than 60 s in which no panel that would settle it is shown or queued.
    const bool behind = tracked && p->LvUpGrantedLv != p->Lv && !due;
    if (!behind) {
      levelDueSince_ = -1.0;
      reported_.erase("level");
    } else {
      if (levelDueSince_ < 0.0) levelDueSince_ = now;
      if (now - levelDueSince_ > kQueueLimit && !reported_.count("level")) {
        reported_.insert("level");
        Breach(5, "level " + std::to_string(p->Lv) + " reached but the rewards granted up to level " +
                      std::to_string(p->LvUpGrantedLv) + ", with no level-up panel shown or queued for " +
                      OneDecimal(now - levelDueSince_) + " s");
      }
    }
  }
}

}  // namespace runner
