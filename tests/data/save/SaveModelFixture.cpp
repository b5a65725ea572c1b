// The save-model fixture's bodies, compiled once for every test program that boots a save model.
#include "data/save/SaveModelFixture.h"

#include <algorithm>
#include <utility>

namespace savetest {

void RecordingHud::Invoke(int32_t msgID, const sys::Args&) {
  messages.push_back(static_cast<Marovia::MainPanelMsg>(msgID));
}

bool RecordingHud::Received(Marovia::MainPanelMsg msg) const {
  for (auto m : messages)
    if (m == msg) return true;
  return false;
}

// The services are made with the scope, so assets can be reached even when withLevels is false and
// it is not registered.
SaveScope::SaveScope(bool withLevels, std::function<void(SaveScope&)> more)
    : LifetimeScope(nullptr),
      storage(std::make_shared<Vosk::StorageSystem>()),
      settings(std::make_shared<Marovia::MaroviaGlobalSettingsModel>()),
      assets(std::make_shared<Marovia::AssetsManager>()),
      hud(std::make_shared<RecordingHud>()),
      model(std::make_shared<Marovia::MaroviaSaveModel>()),
      withLevels_(withLevels),
      more_(std::move(more)) {}
SaveScope::~SaveScope() = default;
std::string SaveScope::Name() const { return "SaveTest"; }

void SaveScope::Configure() {
  Register(storage).As<Vosk::ISystem>();
  Register(settings).As<Vosk::IModel>();
  if (withLevels_) Register(assets).As<Vosk::ISystem>();
  Register<Marovia::MainUIExecutor>(hud).As<Vosk::IExecutor>();
  Register(model).As<Vosk::IModel, Vosk::ITick>();
  // An empty std::function throws when called, so a scope without further services skips this.
  if (more_) more_(*this);
}

void SaveModelTest::SetUp() {
  WorldTest::SetUp();
  engine::Application::SetAssetsPath(Fixture("data/save").string());
  // The fixture folder holds no language files: the game's bundled ones are read.
  StagioSDK::ResourcesTextHolder::SetLoader([](const std::string& path) {
    return engine::FileSystem::ReadAllBytes(testsupport::BundledAssetsDir() + "/addressables/" + path);
  });
  // Follows the path change, so that a resource held from an earlier folder is not used again.
  engine::Resources::UnloadUnusedAssets();
}

void SaveModelTest::TearDown() {
  Shutdown();
  WorldTest::TearDown();
}

Marovia::MaroviaSaveModel& SaveModelTest::Boot(bool withLevels) {
  // Ends the previous run before a new scope opens the same folder. A model reference from an
  // earlier Boot must not be used after this.
  Shutdown();
  // The scope gets its own copy of the function here, so moreServices has to be set before Boot.
  scope = std::make_shared<SaveScope>(withLevels, moreServices);
  scope->Vosk();
  // The start-up order: settings, then the records, then the tables.
  scope->settings->Init(Marovia::MaroviaGlobalSettingsModel::StartupLoad{});
  scope->model->Init(Marovia::MaroviaSaveModel::StartupLoad{});
  if (withLevels) scope->assets->ParseTable("LevelExpConfig", ReadText(Fixture("data/save/LevelExpConfig.json")));
  return *scope->model;
}

void SaveModelTest::Shutdown() {
  // A second Shutdown, or one before the first Boot, finds no scope and does nothing.
  if (scope) scope->Dispose();
  scope.reset();
}

std::filesystem::path SaveModelTest::SaveFolder() const { return TempDir() / "data" / "SaveData"; }

std::filesystem::path SaveModelTest::FileOf(const std::string& key) const { return SaveFolder() / (key + ".json"); }

std::vector<std::string> SaveModelTest::SavedKeys() const {
  std::vector<std::string> keys;
  // directory_iterator throws on a missing folder, and a game that has saved nothing may have
  // none.
  if (!std::filesystem::exists(SaveFolder())) return keys;
  for (const auto& e : std::filesystem::directory_iterator(SaveFolder())) keys.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting lets a test compare the whole list. The names keep
  // their .json ending.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// A file that cannot be opened reads as an empty text, without an error.
std::string SaveModelTest::ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void SaveModelTest::WriteText(const std::string& key, const std::string& text) const {
  // ofstream makes no folders, and before the first Boot this one may be missing.
  std::filesystem::create_directories(SaveFolder());
  std::ofstream(FileOf(key), std::ios::binary) << text;
}

}  // namespace savetest
