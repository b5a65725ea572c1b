/*
 * Gives each fuzz input the same starting state and a way to compare or report what it did.
 * ResetWorld comes before an input, because it empties the folder that Snapshot later walks. Both
 * find that folder through DataDir, whose path stays the same for the whole process.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"

namespace fuzzsupport {

namespace {
// 2026-03-14T09:26:53Z, the tests' fixed moment.
constexpr int64_t kFixedUtcTicks = 639'090'772'130'000'000;
}  // namespace

const std::filesystem::path& DataDir() {
  // Built once, on the first call; the process id keeps fuzzers running in parallel out of each
  // other's files.
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("marovia-fuzz-" + std::to_string(::getpid()));
  return dir;
}

void ResetWorld() {
  // Goes first, so that it cannot undo the clock, log and path settings made below.
  sys::StaticState::ResetAll();
  sys::Clock::UseSimulated(kFixedUtcTicks, 0, 0);
  engine::Debug::ClearCaptured();
  engine::Debug::SetEcho(false);  // refusals are logged for every input; the fuzzer's output stays readable
  std::error_code ec;
  // A removal error is ignored through ec, while a failure to create the folder throws.
  std::filesystem::remove_all(DataDir(), ec);
  std::filesystem::create_directories(DataDir());
  engine::Application::SetPersistentDataPath(DataDir().string());
  engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
}

std::string Snapshot() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A missing folder gives an empty list, and an error midway ends the walk with the files found
  // so far.
  for (auto it = std::filesystem::recursive_directory_iterator(DataDir(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  // Directory iteration has no fixed order, so sorting makes snapshots comparable.
  std::sort(files.begin(), files.end());
  std::ostringstream out;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    out << std::filesystem::relative(f, DataDir()).string() << '\n' << in.rdbuf() << '\n';
  }
  return out.str();
}

void Fail(std::string_view what, std::string_view detail) {
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "FUZZ PROPERTY BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

}  // namespace fuzzsupport
