#pragma once
// The exerciser: plays the real game for a span of game time as a restless player would. Each
// step picks, with its own seeded generator, among what a player could do now: tap a widget that
// shows, is on top and takes taps, or a scene object that takes taps (close, continue, claim and HUD buttons weigh more, so that the
// game moves on rather than circles), the back key, the bubbles, a building's panel, a wait, or
// leaving the game for a while (the clock jumps while it is in the background). At random frames
// the game is killed and launched again on its data folder. The same seed gives the same run.
//
// Every frame is watched (MonkeyWatch.h, rules 1 to 5); after each restart the level, currencies,
// buildings and passengers must be those of the save last written before the kill (rule 6). Each
// breach is reported with the seed, the game time, the pause ledger and the last 50 actions as a
// runner script.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MonkeyWatch.h"
#include "engine/core/Engine.h"

namespace runner {

struct RunnerOptions;

// What differs between the runner and the play suite: how the game is launched again.
class MonkeyHost {
 public:
  virtual ~MonkeyHost() = default;
  // Ends the game as a killed process (nothing more is written) and launches it again on the same
  // data folder with the clock `awaySeconds` later; false when it is not load-ready with the HUD
  // shown within a minute.
  virtual bool Relaunch(double awaySeconds) = 0;
  // A line of what the exerciser did.
  virtual void Say(const std::string& /*line*/) {}
};

struct MonkeyOptions {
  uint64_t seed = 1;
  double seconds = 3600.0;  // game time to play
  float frame = 1.0f / 30.0f;
  std::string save;         // what the run started from, for the reports
  std::vector<AllowedLine> allowed = AllowedErrorLines();
  double meanSecondsBetweenKills = 900.0;
};

// Rule 6: what a kill leaves on disk and the relaunch must bring back.
struct SavedState {
  bool valid = false;
  int32_t level = 0, diamonds = 0;
  std::string coins;
  std::map<int32_t, int32_t> buildings;  // id -> level
  std::set<int32_t> passengers;
  // Staying guests and residents at port whose stays the time away uses up: the relaunch counts
  // the absence into their stays and sends them ashore, so they may be gone after it.
  std::set<int32_t> stayEnds;
  // Buildings saved mid-upgrade: the time away may end the upgrade, one level up.
  std::set<int32_t> upgrading;
};
// The records in `dataDir` at a kill, with the game to be away `awaySeconds`; not valid when the
// property record cannot be read.
SavedState FlushedState(const std::string& dataDir, double awaySeconds);
// The running game's.
SavedState LiveState();
// What differs between the flushed save and the relaunched game, empty when nothing does.
std::string StateDifferences(const SavedState& flushed, const SavedState& live);

// A small generator of its own (splitmix64), so that nothing else's draws change a run.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Unit();                          // [0, 1)
  double Range(double from, double to);   // [from, to)
  size_t Below(size_t n);                 // [0, n)

 private:
  uint64_t state_;
};

class Monkey {
 public:
  Monkey(MonkeyHost& host, MonkeyOptions options);
  ~Monkey();

  // Plays from the launched game for the options' span of game time.
  void Play();

  int Taps() const { return taps_; }
  int Restarts() const { return restarts_; }
  int Stuck() const { return stuck_; }
  // Each breach in full: seed, save, time, rule, ledger and the replay script.
  const std::vector<std::string>& Reports() const { return reports_; }
  // The bundled panel templates it saw open, and those it never did.
  std::set<std::string> Opened() const;
  std::vector<std::string> NeverOpened() const;
  // "monkey: N taps, P panels opened, K restarts, stuck S"
  std::string Summary() const;
  // "panels opened P of T; never opened: ..."
  std::string Coverage() const;

 private:
  struct Action {
    int launch = 0;
    double at = 0.0;  // unscaled seconds since that launch
    std::string verb, argument;
  };
  void Attach();
  void Detach();
  void OnFrame();
  void Step();
  void Wait(double seconds);
  bool DeckCovered();
  void Tap();
  void Back();
  // The panels shown and the paths of what takes taps: what a way out that works changes.
  std::vector<std::string> Screen();
  void Away(double seconds);
  void Kill(const char* why);
  void Record(const std::string& verb, const std::string& argument, const std::string& result);
  void Report(int rule, double at, const std::string& what);
  std::string Script() const;
  double Now() const;

  MonkeyHost& host_;
  MonkeyOptions options_;
  MonkeyRandom random_;
  MonkeyWatch watch_;
  engine::PhaseHookId hook_ = 0;
  std::deque<Action> actions_;
  std::vector<std::string> reports_;
  std::set<std::string> opened_;
  double played_ = 0.0;      // game time played over all launches
  double nextKill_ = 0.0;    // in `played_`
  int launch_ = 1;
  int taps_ = 0, restarts_ = 0, stuck_ = 0;
};

// The runner's --monkey: plays the data folder's game (a new one when it holds none) for
// --seconds with the seed, printing each action; the exit status is 1 when a breach was found.
int RunMonkey(const RunnerOptions& options, uint64_t seed);

}  // namespace runner
