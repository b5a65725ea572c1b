/*
 * Vets the two folders, works out when the saved game was left, and turns stop signals into a
 * flag. The folder checks report through `error` and a false result, which main turns into an exit
 * before the clock or engine starts. The signal handler and the frame loop share one variable,
 * polled between frames.
 */
#include "RunnerStart.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/json/JsonFwd.h"

namespace runner {

namespace fs = std::filesystem;

bool CheckAssetsFolder(const std::string& dir, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return true;
  error = "no assets folder " + dir + ": give --assets the game's assets folder (the checkout's assets/)";
  return false;
}

bool CheckDataFolder(const std::string& dir, std::string& error) {
  std::error_code ec;
  std::string why;
  if (!engine::FileSystem::CreateDirectory(dir)) {  // private to this user, whatever the umask
    why = engine::FileSystem::LastError();
  } else if (!fs::is_directory(dir, ec)) {
    why = "not a folder";
  } else {
    // The process id keeps two runs on the same folder from removing each other's probe.
    const fs::path probe = fs::path(dir) / (".marovia-write-check-" + std::to_string(::getpid()));
    {
      std::ofstream out(probe, std::ios::binary | std::ios::trunc);
      out << "marovia\n";
      // Buffered bytes may fail only when written out, as on a full disk, so flush before testing
      // the stream.
      out.flush();
      if (!out) why = "a file cannot be written in it";
    }
    fs::remove(probe, ec);
  }
  if (why.empty()) return true;
  error = "the data folder " + dir + " cannot be written (" + why +
          "): nothing would be saved; give --data-dir a folder this user can write";
  return false;
}

std::optional<int64_t> SavedExitTicks(const std::string& dataDir) {
  auto text = engine::FileSystem::ReadAllText(dataDir + "/SaveData/UserDataPath.json");
  if (!text) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  sys::Json user = sys::Json::parse(*text, nullptr, false);
  if (!user.is_object()) return std::nullopt;
  auto it = user.find("ExitGameDate");
  if (it == user.end() || !it->is_object() || !it->contains("str") || !(*it)["str"].is_string()) return std::nullopt;
  sys::DateTime local;
  if (!Vosk::DateTimeEx::ReadSavedText((*it)["str"].get<std::string>(), "ExitGameDate", local)) return std::nullopt;
  return local.ToUniversalTime().Ticks();
}

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

}  // namespace

void InstallStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The first delivery restores that signal's default action, so repeating it terminates the
  // process.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Main returns 128 plus this, so SIGINT (2) exits with 130.
int StopSignal() { return stopSignal; }

}  // namespace runner
