#pragma once
// What must hold on every frame of long play, watched by the exerciser (Monkey.h) and by every
// play-through flow. Each breach is numbered by the rule it breaks:
//   1. the game is not paused (game or camera, any owner) for more than 60 s unless a panel on top
//      offers a way out that works: a hittable close or continue button, or the back key (a
//      guide that moves on to its next step is one too);
//   2. the automatic pop-up queue drains: it does not hold an entry for more than 60 s while no
//      pop-up shows;
//   3. a pause is ended by its owner: it is not held for more than 5 s by a panel that no longer
//      shows (or by the pop-up queue or the guide with nothing of theirs on screen);
//   4. no error or exception line in the log, but for the allowed ones (ErrorLines.h);
//   5. currencies and experience are never negative or NaN, and the levels reached have their
//      rewards granted (the saved granted level reaches the level once no level-up panel is due).
// The ledger keeps every change of the pause owners, printed with a breach.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ErrorLines.h"
#include "runtime/core/Event.h"

namespace engine {
class GameObject;
}

namespace runner {

struct WatchBreach {
  int rule = 0;       // 1 to 6, as above (6: the exerciser's restart check)
  double at = 0.0;    // unscaled seconds since the launch
  std::string what;
};

// A widget a player could tap now: active, interactable, on top where its centre is.
struct TapTarget {
  std::string path;  // from its root, as the runner's taps take it
  std::string name;
  bool wayOut = false;  // a close, continue, claim or confirm button
  bool hud = false;     // on the HUD
  engine::GameObject* object = nullptr;  // for this frame only
};
// A name a player reads as "this moves me on": one of its words (camel case, or split by other
// signs) is close, continue, claim, confirm, ok, get, collect, back, skip, no and the like, or the
// guide's helper, its "tap here".
bool IsWayOut(const std::string& name);
// Of those, a claim (claim, get, collect, receive, take): a way on, but one that may stay greyed out and
// do nothing, so a tap on it that changes nothing is no failed way out.
bool IsClaim(const std::string& name);
// Every active, interactable widget in the scene, in scene order; with `onTopOnly` only those a
// tap at their centre reaches (a ray cast each: costly over a whole scene).
std::vector<TapTarget> TapTargets(bool onTopOnly = true);
// A tap at the centre of the object reaches it (or a child of it).
bool Hittable(engine::GameObject* go);
// The bundled panel templates by name (the assets' panel prefabs), sorted.
const std::vector<std::string>& PanelTemplates();
// The panels shown above the HUD's layer, by name; with `withHud` the bottom layer's too.
std::vector<std::string> ShownPanels(bool withHud = false);
// The panels on screen a player can act on (the HUD aside), by name: a panel holding a widget that
// takes taps, listed among the shown ones or not. Effect overlays (reward flights, toasts, tap
// ripples) pass by themselves and hold none, so they are no pop-up on top, offer no way out and
// hide no stuck queue.
std::vector<std::string> PanelsOnTop();

class MonkeyWatch {
 public:
  static constexpr double kPauseLimit = 60.0;
  static constexpr double kQueueLimit = 60.0;
  static constexpr double kOwnerGrace = 5.0;
  // A pause is stuck too once this many tries in a row closed nothing, and they tried this many
  // different ways out (or every one on screen, when fewer).
  static constexpr int kFailedWaysOut = 4;

  explicit MonkeyWatch(std::vector<AllowedLine> allowed = AllowedErrorLines());
  ~MonkeyWatch();

  // Starts watching a launched game (after each launch: the log is listened to again); Detach
  // before the world is reset.
  void Attach();
  void Detach();
  // Once a frame, after the frame's work.
  void Frame();
  // The exerciser tells of a way out it tried (`way`: "back" or the button's path) and whether
  // the panels on top changed with it. The same way failing again is no new proof.
  void WayOutTried(const std::string& way, bool changed);
  // A flow's own expected error line.
  void Allow(AllowedLine line);

  // The breaches found since the last Take, at most 3 of each rule in full.
  std::vector<WatchBreach> TakeBreaches();
  int BreachCount() const { return count_; }
  std::string Ledger() const;
  // Seconds the game has been paused without a break, 0 when it runs.
  double PausedFor() const;

 private:
  void Breach(int rule, const std::string& what);
  void Ledge(const std::string& line);
  static double Now();

  // The log calls in on the thread that logged: the allow-list and the lines it catches are
  // shared with that thread.
  std::mutex logMutex_;
  std::vector<AllowedLine> allowed_;
  std::vector<std::string> logged_;  // error lines since the last frame
  sys::Subscription log_;
  std::vector<WatchBreach> breaches_;
  std::map<int, int> perRule_;
  std::set<std::string> reported_;  // a stuck state is reported once until it ends
  int count_ = 0;

  std::string gameOwner_, cameraOwner_;
  double pausedSince_ = -1.0;
  double nextWayOutLook_ = 0.0;
  double ownerGoneSince_ = -1.0;
  double queueWaitSince_ = -1.0;
  double levelDueSince_ = -1.0;
  int failedTries_ = 0;
  std::set<std::string> failedWaysOut_;
  // The guide's mode and step: a guide moving on is a way out that works (its way on is what it
  // points at; the back key does nothing under it).
  std::pair<int32_t, int32_t> guideStep_{0, 0};
  int32_t startLevel_ = -1;
  std::deque<std::string> ledger_;
};

}  // namespace runner
