// The whole start of the game over a data folder made from a fixture save (a level-12 ship with
// 30 passengers) whose files the input damages. Input: a list of damages, each a byte choosing
// the file (in name order), a byte choosing what is done to it (0: replaced by the bytes that
// follow, 1: cut to that many bytes, 2: removed, 3: the bytes written over its middle), a byte
// giving the number of bytes that follow, then those bytes.
//
// What must hold: the start reaches the main panel or stops with a failure it names (a scene
// step, a required load); nothing crashes; a file the game could not read (not JSON, empty or
// null) is still on disk afterwards, in place or kept aside, byte for byte.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "data/assets/AssetsManager.h"
#include "engine/app/RuntimeInitialize.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/json/JsonConvert.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFrameLimit = 30 * 40;  // the start takes about 9 s of game time

std::optional<std::string> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::vector<fs::path>& SaveFiles() {
  static const std::vector<fs::path> files = [] {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(MAROVIA_SAVE_FIXTURE))
      if (e.is_regular_file()) out.push_back(fs::relative(e.path(), MAROVIA_SAVE_FIXTURE));
    std::sort(out.begin(), out.end());
    return out;
  }();
  return files;
}

bool Unreadable(const std::string& bytes) {
  if (bytes.empty()) return true;
  sys::Json json = sys::TryParseJson(bytes);
  return json.is_discarded() || json.is_null();
}

// The bytes survive at the path or in one of its kept-aside copies.
bool Kept(const fs::path& path, const std::string& bytes) {
  if (FileBytes(path) == bytes) return true;
  for (int i = 0; i < 64; ++i) {
    const fs::path aside = path.string() + ".corrupt" + (i == 0 ? std::string() : std::to_string(i));
    if (!fs::exists(aside)) return false;
    if (FileBytes(aside) == bytes) return true;
  }
  return false;
}

std::string StartFailure() {
  if (!Marovia::GameManager::StartFailure().empty()) return Marovia::GameManager::StartFailure();
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* creator = game ? game->Get<Marovia::SceneCreator>(false) : nullptr;
  if (creator && !creator->Failure().empty()) return creator->Failure();
  auto* assets = game ? game->Get<Marovia::AssetsManager>(false) : nullptr;
  if (assets && !assets->StartupFailures().empty()) return assets->StartupFailures().front();
  return {};
}

}  // namespace

// A start reaches some 100 000 coverage features; weighing each of them for the entropic seed
// schedule took more time than the start itself, so the plain schedule is the default here (a
// later -entropic=1 on the command line still wins).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args;
  static char plain[] = "-entropic=0";
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + (args.empty() ? 0 : 1), plain);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ResetWorld();
  const fs::path dir = fuzzsupport::DataDir();
  fs::copy(MAROVIA_SAVE_FIXTURE, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

  // The damaged files whose bytes the game cannot have read.
  std::vector<std::pair<fs::path, std::string>> unreadable;
  for (size_t at = 0; at + 3 <= size;) {
    const fs::path file = dir / SaveFiles()[data[at] % SaveFiles().size()];
    const int op = data[at + 1] % 4;
    const size_t n = std::min<size_t>(data[at + 2], size - at - 3);
    const std::string bytes(fuzzsupport::AsText(data + at + 3, n));
    at += 3 + n;
    std::string text = FileBytes(file).value_or(std::string());
    if (op == 0) text = bytes;
    if (op == 1) text.resize(std::min(text.size(), n));
    if (op == 2) {
      fs::remove(file);
      continue;
    }
    if (op == 3) text.replace(text.size() / 2, std::min(bytes.size(), text.size() - text.size() / 2), bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::erase_if(unreadable, [&](const auto& u) { return u.first == file; });
    if (Unreadable(text) && file.filename() != "prefs.json") unreadable.emplace_back(file, text);
  }

  engine::RuntimeInitialize::RunBeforeSceneLoad();
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  Marovia::GameManager::GameStart();
  std::string failure;
  for (int frame = 0; frame < kFrameLimit; ++frame) {
    engine::Engine::Step(kFrame);
    if (Marovia::MaroviaManager::I().LoadReady) break;
    failure = StartFailure();
    if (!failure.empty()) break;
  }
  const bool ready = Marovia::MaroviaManager::I().LoadReady;
  Marovia::GameManager::Shutdown();
  platform::SimRuntime::I().JoinThreads();
  fuzzsupport::Check(ready || !failure.empty(), "the start neither finished nor said why");
  for (const auto& [file, bytes] : unreadable)
    fuzzsupport::Check(Kept(file, bytes), "an unreadable record was replaced", file.string());
  // The world this start made is freed within the input: an input that allocates no more than it
  // frees is not run a second time for the leak check.
  fuzzsupport::ResetWorld();
  return 0;
}
