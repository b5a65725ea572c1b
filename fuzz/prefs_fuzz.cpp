// The preference store's file ("prefs.json") as a phone may leave it. Input: the file's bytes.
//
// What must hold: the store either reads the file or keeps it aside whole (and starts empty);
// a file it read is written back as one that reads to the same store (saving twice gives the
// same bytes); typed reads of any key give a value or the default, never an error.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "FuzzWorld.h"
#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/core/StaticState.h"

namespace {

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads the store again from what is on disk, as the next start of the game would.
void Reload() {
  const std::string data = fuzzsupport::DataDir().string();
  sys::StaticState::ResetAll();
  engine::Application::SetPersistentDataPath(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzzsupport::AsText(data, size));
  fuzzsupport::ResetWorld();
  const std::filesystem::path file = fuzzsupport::DataDir() / engine::PlayerPrefs::kFileName;
  std::ofstream(file, std::ios::binary) << bytes;

  // The keys the game reads at start, of each type.
  (void)engine::PlayerPrefs::GetInt("VisitorIdKey");
  (void)engine::PlayerPrefs::GetFloat("GameTimerKey");
  (void)engine::PlayerPrefs::GetString("ABTestInfoSaveKey");
  const bool keptAside = std::filesystem::exists(file.string() + ".corrupt");
  if (keptAside) {
    fuzzsupport::Check(FileBytes(file.string() + ".corrupt") == bytes, "a refused file was not kept aside whole");
    fuzzsupport::Check(!engine::PlayerPrefs::HasKey("VisitorIdKey"), "a refused file left values in the store");
  } else {
    fuzzsupport::Check(FileBytes(file) == bytes, "a file that was read changed on disk");
  }

  fuzzsupport::Check(engine::PlayerPrefs::Save(), "the store could not be saved");
  const auto first = FileBytes(file);
  fuzzsupport::Check(first.has_value(), "saving left no file");
  Reload();
  (void)engine::PlayerPrefs::HasKey("VisitorIdKey");
  fuzzsupport::Check(!std::filesystem::exists(file.string() + (keptAside ? ".corrupt1" : ".corrupt")),
                     "a file the store wrote does not read back", *first);
  engine::PlayerPrefs::SetInt("__fuzz_touch", 1);
  engine::PlayerPrefs::DeleteKey("__fuzz_touch");
  fuzzsupport::Check(engine::PlayerPrefs::Save(), "the store could not be saved again");
  fuzzsupport::Check(FileBytes(file) == first, "a store read back saves to other bytes", *first);
  return 0;
}
