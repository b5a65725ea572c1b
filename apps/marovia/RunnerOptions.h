#pragma once
// Command line of the headless runner. Every number has a range; a value outside it (or not a
// finite number) is refused with a message that names the option and the range.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct RunnerOptions {
  std::string dataDir;      // empty: the platform default
  std::string assetsDir;    // empty: the repository's assets folder
  double seconds = 60.0;    // game time to run
  double fps = 30.0;        // fixed frame rate of the simulated frames
  std::string scriptFile;   // scripted input, empty for none
  double awayMinutes = 0.0; // the clock starts this long after the saved exit time
  bool away = false;        // --away was given
  std::optional<int64_t> startLocalTicks;  // --now: the clock starts at this local time
  std::string assetsOverlay; // files that take the place of the assets' files at the same paths
  bool monkey = false;       // --monkey SEED: the exerciser plays instead of a script
  uint64_t monkeySeed = 0;
  bool help = false;
};

// The ranges the options accept.
inline constexpr double MaxSeconds = 1000000.0;
inline constexpr double MinFps = 1.0;
inline constexpr double MaxFps = 1000.0;
inline constexpr double MaxAwayMinutes = 5256000.0;  // ten years

// A start moment as "YYYY-MM-DD HH:MM:SS" (local time): its ticks, nullopt when the text is not
// one or the moment is before year 2000 or after 2200.
std::optional<int64_t> ParseStartTime(const std::string& text);

// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
// The one-line usage, for a refused command line.
std::string Usage();
// --help: each option with its default and range, and the script format with every verb.
std::string Help();

}  // namespace runner
