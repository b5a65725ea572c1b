/*
 * Turns the argument list into a RunnerOptions and builds the usage and help texts. ParseOptions
 * walks the arguments once, stops at the first bad one with a message in error, and checks for
 * conflicting options after the walk. Limits and numeric defaults in the help come from the same
 * constants and struct that parsing uses, so the two agree.
 */
#include "RunnerOptions.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "runtime/text/NumberParse.h"
#include "runtime/time/DateTime.h"

namespace runner {

namespace {

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v == std::floor(v) && std::fabs(v) < 1e15 ? "%.0f" : "%g", v);
  return text;
}

}  // namespace

std::string Usage() {
  return "usage: marovia [--data-dir DIR] [--assets DIR] [--seconds N] [--fps F] [--script FILE] [--away MINUTES]\n"
         "               [--now \"YYYY-MM-DD HH:MM:SS\"] [--assets-overlay DIR] [--monkey SEED] [--help]\n";
}

std::string Help() {
  // A default-constructed set of options supplies the defaults shown below, so changing one in the
  // struct changes the help too.
  const RunnerOptions d;
  return Usage() +
         "\n"
         "Runs the game headless on a simulated clock and prints what happens, one line each.\n"
         "\n"
         "  --data-dir DIR        where the save is kept; the next run continues it\n"
         "                        (default " + engine::Application::persistentDataPath() + ")\n"
         "  --assets DIR          the game's assets folder (default " + engine::Application::streamingAssetsPath() + ")\n"
         "  --seconds N           game time to run, 0 to " + Number(MaxSeconds) + " (default " + Number(d.seconds) + ")\n"
         "  --fps F               simulated frames per second, " + Number(MinFps) + " to " + Number(MaxFps) +
         " (default " + Number(d.fps) + ")\n"
         "  --script FILE         taps and keys to play, in the format below (default none)\n"
         "  --away MINUTES        start the clock this long after the saved exit time, 0 to " + Number(MaxAwayMinutes) +
         "\n"
         "                        (default: the clock starts at the real now)\n"
         "  --now \"YYYY-MM-DD HH:MM:SS\"  start the clock at that local time (default: the script's\n"
         "                        '0 now' line, else the real now)\n"
         "  --assets-overlay DIR  files laid over a temporary copy of the assets at the same paths\n"
         "  --monkey SEED         the exerciser plays for --seconds with the seed (a whole number): it taps\n"
         "                        what shows, presses back, waits, leaves and restarts the game; it ends\n"
         "                        with 'monkey: N taps, P panels opened, K restarts, stuck S'\n"
         "  --help, -h            this text\n"
         "\n"
         "Script: one command a line, '#' starts a comment line, blank lines are skipped:\n"
         "  TIME VERB [ARGUMENTS]   TIME in seconds of game time since the start, 0 to " + Number(MaxSeconds) + "\n"
         "  0 now YYYY-MM-DD HH:MM:SS  as the first command: the clock starts there unless --now or\n"
         "                          --away says otherwise, so the script plays the same on any date\n"
         "  tap PATH                taps the object: a name, a path from the root or the end of one\n"
         "                          (portItem_Barcelona/SetBtn); a scene object where the camera shows it\n"
         "  back                    the phone's back key\n"
         "  exp AMOUNT              grants ship experience, with the level-up panel\n"
         "  building BID [EID]      opens the building panel on facility BID, then staff EID's panel\n"
         "  bubbles                 taps every passenger bubble and operation view waiting for the player\n"
         "  signin                  signs the player in to the cloud-save account (purchases need it)\n"
         "\n"
         "Exit status: 0 when the run ended as asked, 1 when the game did not start, its save could\n"
         "not be written, an error line was logged (each is printed, then 'errors: N') or --monkey\n"
         "found the game stuck, 2 for a refused command line or script,\n"
         "128 + the signal when SIGINT or SIGTERM stopped it (the run then quits as at its end).\n";
}

std::optional<int64_t> ParseStartTime(const std::string& text) {
  sys::DateTime at;
  if (!sys::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", sys::DateTimeStyles::None, at)) return std::nullopt;
  // Both end years are accepted whole: the last second of 2200 passes, the first of 2201 does not.
  if (at.Year() < 2000 || at.Year() > 2200) return std::nullopt;
  return at.Ticks();
}

std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i here makes the loop step over the value. The next argument is taken as it stands,
      // even with a leading dash, so "--seconds -5" reaches the range check and is refused there.
      out = args[++i];
      return true;
    };
    auto number = [&](double& out, double min, double max) {
      std::string text;
      if (!value(text)) return false;
      double v = 0;
      // Both bounds are accepted. The isfinite test is needed because NaN compares false with min
      // and max and would otherwise pass; out keeps its old value on refusal.
      if (!sys::TryParseDouble(text, v) || !std::isfinite(v) || v < min || v > max) {
        error = a + " takes a number from " + Number(min) + " to " + Number(max) + ", not " + text;
        return false;
      }
      out = v;
      return true;
    };
    bool ok = true;
    // An option given twice keeps its last value: "--fps 30 --fps 60" runs at 60. For --away the
    // parse result also sets the away flag, since 0 minutes is a valid value and cannot mean "not
    // given".
    if (a == "--data-dir") ok = value(o.dataDir);
    else if (a == "--assets") ok = value(o.assetsDir);
    else if (a == "--seconds") ok = number(o.seconds, 0.0, MaxSeconds);
    else if (a == "--fps") ok = number(o.fps, MinFps, MaxFps);
    else if (a == "--script") ok = value(o.scriptFile);
    else if (a == "--away") ok = o.away = number(o.awayMinutes, 0.0, MaxAwayMinutes);
    else if (a == "--now") {
      std::string text;
      ok = value(text);
      // The assignment is tested for holding a value, not for its tick count, and its result stays
      // in the options on success.
      if (ok && !(o.startLocalTicks = ParseStartTime(text))) {
        error = "--now takes a local time as \"YYYY-MM-DD HH:MM:SS\" from 2000 to 2200, not " + text;
        ok = false;
      }
    } else if (a == "--assets-overlay") ok = value(o.assetsOverlay);
    else if (a == "--monkey") {
      std::string text;
      int64_t seed = 0;
      // Negative seeds are refused, so the cast to unsigned below keeps the number as typed.
      ok = value(text) && sys::TryParseInt64(text, seed) && seed >= 0;
      if (ok) {
        o.monkey = true;
        o.monkeySeed = static_cast<uint64_t>(seed);
      } else if (error.empty()) {
        // When the value is missing, value() has already written its own message, which must not
        // be replaced. This relies on the caller passing in an empty error.
        error = "--monkey takes a whole number from 0, not " + text;
      }
    }
    else if (a == "--help" || a == "-h") o.help = true;
    else {
      error = "unknown option " + a;
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  // Checked after the loop so that the order of the two options does not matter; away is a
  // separate flag, so "--away 0" conflicts with --now as well.
  if (o.away && o.startLocalTicks) {
    error = "--away and --now both set the start; give one of them";
    return std::nullopt;
  }
  return o;
}

}  // namespace runner
