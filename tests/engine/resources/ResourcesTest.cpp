/*
 * Writes small files under a temporary assets folder and loads them back by resource path, meaning
 * a path below the resources root without its extension. The tests cover how such a path is
 * matched to a file, which spellings are refused, how loaded assets are cached and dropped, and
 * how further types are added through loaders. SetUp redirects the assets path before each test,
 * and the last test undoes that to see the default.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/resources/Resources.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ResourcesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Application::SetAssetsPath(TempDir().generic_string());
  }
  // Creates the parent folder first, so tests can name nested paths directly. A failed assertion
  // in here leaves only this helper; the calling test runs on.
  void Put(const std::string& relative, const std::string& text) {
    std::string path = Resources::RootPath() + "/" + relative;
    ASSERT_TRUE(FileSystem::CreateDirectory(FileSystem::GetDirectoryName(path)));
    ASSERT_TRUE(FileSystem::WriteAllText(path, text));
  }
};

TEST_F(ResourcesTest, FindsTextAssetsByPathWithoutExtension) {
  Put("Config/GlobalSettings.json", "{\"a\":1}");
  Put("Notes.txt", "\xEF\xBB\xBFhello");
  // The length is passed explicitly because the data starts with a zero byte, which would
  // otherwise end the string at once.
  Put("Blob.bytes", std::string("\x00\x01", 2));
  auto settings = Resources::Load<TextAsset>("Config/GlobalSettings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->text(), "{\"a\":1}");
  EXPECT_EQ(settings->name(), "GlobalSettings");
  EXPECT_EQ(Resources::Load<TextAsset>("Notes")->text(), "hello");  // byte-order mark dropped
  EXPECT_EQ(Resources::Load<TextAsset>("Blob")->bytes(), (std::vector<uint8_t>{0, 1}));
  // Cached: the same asset each time.
  EXPECT_EQ(Resources::Load<TextAsset>("Config/GlobalSettings").Get(), settings.Get());
}

TEST_F(ResourcesTest, AbsentOrUnsafePathsGiveNull) {
  // This file exists, so the variants of its path below are refused for their form: an extension,
  // a leading slash, dot segments, a doubled slash or a backslash.
  Put("Config/A.json", "x");
  const char* paths[] = {"", "Missing", "Config/A.json", "Config", "/Config/A", "Config/../Config/A",
                         "./Config/A", "Config//A", "Config\\A"};
  for (const char* p : paths) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(Resources::Load<TextAsset>(p));
  }
  // A file outside the resources folder stays out of reach.
  ASSERT_TRUE(FileSystem::WriteAllText(TempDir().generic_string() + "/secret.txt", "no"));
  EXPECT_FALSE(Resources::Load<TextAsset>("../secret"));
}

TEST_F(ResourcesTest, ExtensionLookupOrderPrefersJson) {
  // The .txt file is written first, so the result cannot come from creation order. LoadAll also
  // counts the two files as one asset, because they share a resource path.
  Put("Dup.txt", "txt");
  Put("Dup.json", "json");
  EXPECT_EQ(Resources::Load<TextAsset>("Dup")->text(), "json");
  auto all = Resources::LoadAll<TextAsset>("");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->text(), "json");
}

TEST_F(ResourcesTest, LoadAllWalksTheFolderInPathOrder) {
  Put("Lang/en.json", "en");
  Put("Lang/sub/zh.txt", "zh");
  Put("Lang/de.json", "de");
  Put("Lang/ignored.png", "png");
  Put("Other.json", "other");
  std::vector<std::string> texts;
  // The order is that of the paths, de, en, then sub/zh, and not that of creation. Subfolders are
  // included, the trailing slash is accepted and the .png is skipped.
  for (auto& a : Resources::LoadAll<TextAsset>("Lang/")) texts.push_back(a->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"de", "en", "zh"}));
  EXPECT_TRUE(Resources::LoadAll<TextAsset>("../").empty());
}

TEST_F(ResourcesTest, UnloadAndResetDropHandles) {
  Put("A.json", "1");
  auto a = Resources::Load<TextAsset>("A");
  ASSERT_TRUE(a);
  Resources::UnloadAsset(a.Get());
  // The handle was not cleared here; it tests false because its asset is gone. The next Load then
  // reads the changed file, not a cached copy.
  EXPECT_FALSE(a);
  Put("A.json", "2");
  auto again = Resources::Load<TextAsset>("A");
  EXPECT_EQ(again->text(), "2");
  sys::StaticState::ResetAll();
  EXPECT_FALSE(again);
}

TEST_F(ResourcesTest, OtherTypesComeThroughRegisteredLoaders) {
  struct Settings : Object {
    std::string raw;
  };
  Put("Game/Vosk.asset", "payload");
  // The loader receives the path of the file and hands ownership of the new object to the resource
  // system. An unreadable file would give an empty string here, not a null asset.
  Resources::RegisterLoader(typeid(Settings), {".asset"}, [](const std::string& file) -> std::unique_ptr<Object> {
    auto s = std::make_unique<Settings>();
    s->raw = FileSystem::ReadAllText(file).value_or("");
    return s;
  });
  auto s = Resources::Load<Settings>("Game/Vosk");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->raw, "payload");
  EXPECT_FALSE(Resources::Load<TextAsset>("Game/Vosk"));  // not a text extension
}

TEST_F(ResourcesTest, DefaultRootIsTheRepositoryAssets) {
  // Discards the temporary assets path that SetUp installed.
  sys::StaticState::ResetAll();
  EXPECT_EQ(Resources::RootPath(), testsupport::BundledAssetsDir() + "/resources");
}

}  // namespace
}  // namespace engine
