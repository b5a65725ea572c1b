#pragma once
// Scripted input for the runner. One command a line, at a moment of game time (seconds since the
// start, unscaled):
//   2.5 tap Canvas/MainPanel/Button     taps the widget at that path through the event system (a
//                                       scene object where the camera shows it); a bare name or
//                                       the end of a path ("portItem_Barcelona/SetBtn") names the
//                                       first active object that matches
//   4   back                            the phone's back key
//   6   exp 1                           grants ship experience through the save model, with the
//                                       level-up panel, a level at once
//   6   building 102001 300103          the building panel on a facility, then a staff panel
//   8   bubbles                         taps every passenger bubble, facility operation view and
//                                       lazy staff member's icon that is waiting for the player
//   0   now 2026-12-28 10:20:00         first, at 0 only: the clock starts at that local time
//                                       (unless the command line sets the start)
// Blank lines and lines starting with '#' are skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct ScriptCommand {
  double at = 0;
  std::string verb;  // "now", "tap", "back", "exp", "building", "bubbles" or "signin"
  std::string argument;
  int line = 0;
};

// Reads a script; on a malformed line returns nullopt and fills `error`.
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error);

// The start a script pins with its first line '0 now ...' (local ticks), nullopt without one.
std::optional<int64_t> ScriptStart(const std::vector<ScriptCommand>& script);

// Runs a command now; returns what happened, for the runner's output.
std::string RunCommand(const ScriptCommand& command, float frameTime);

}  // namespace runner
