#pragma once
// Command line of the headless runner.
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
  double awayMinutes = 0.0; // the clock starts this long after the real now (time away since a run)
  std::string assetsOverlay; // files that take the place of the assets' files at the same paths
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and fills `error`.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace runner
