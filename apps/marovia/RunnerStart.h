#pragma once
// What the runner checks and arranges before the game starts, and how it stops: the folders it
// needs, the moment the simulated clock starts at, and the signals that end a run early.
#include <csignal>
#include <optional>
#include <string>

namespace runner {

// The assets folder exists; otherwise `error` names it and says what to give instead.
bool CheckAssetsFolder(const std::string& dir, std::string& error);
// The data folder exists or can be made, and a file can be written in it (the file is removed);
// otherwise `error` names the folder, why, and what to do.
bool CheckDataFolder(const std::string& dir, std::string& error);

// The exit time the save in `dataDir` records (UTC ticks), when there is one that reads as a date.
std::optional<int64_t> SavedExitTicks(const std::string& dataDir);

// SIGINT and SIGTERM end the run at the next frame, which then quits as a finished run does
// (the save written, a temporary assets copy removed); a second one ends the process at once.
void InstallStopSignals();
// The signal that asked the run to stop, 0 while none has.
int StopSignal();

}  // namespace runner
