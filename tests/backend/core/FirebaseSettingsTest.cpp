#include <gtest/gtest.h>

#include <string>

#include "backend/core/FirebaseSettings.h"
#include "engine/files/FileSystem.h"
#include "support/WorldTest.h"

namespace {

using FirebaseExt::FirebaseSettings;

class FirebaseSettingsTest : public testsupport::WorldTest {};

TEST_F(FirebaseSettingsTest, BadInputKeepsTheDefaultsAndSaysWhy) {
  const FirebaseSettings defaults;
  const struct {
    const char* text;
    std::string baseUrl;
    bool error;
    std::string endpoint = FirebaseSettings{}.storageDownloadEndpoint;
  } rows[] = {
      {R"({"baseUrl":"https://h/api","unknown":1})", "https://h/api", false},
      // Tokens travel on both addresses: a plain one is refused by name.
      {R"({"baseUrl":"http://h/api"})", defaults.baseUrl, true},
      {R"({"baseUrl":"https://h/api","storageDownloadEndpoint":"http://s/v0/b/"})", "https://h/api", true},
      {R"({"storageDownloadEndpoint":"HTTPS://s/v0/b/"})", defaults.baseUrl, false, "HTTPS://s/v0/b/"},
      // One trailing "/" is dropped where the settings are read, so no address has "//".
      {R"({"baseUrl":"https://h/api/"})", "https://h/api", false},
      {R"({"baseUrl":"https://h/api//"})", "https://h/api/", false},
      {R"({"baseUrl":5})", defaults.baseUrl, true},
      {"[1]", defaults.baseUrl, true},
      {"{broken", defaults.baseUrl, true},
  };
  for (const auto& r : rows) {
    std::string error;
    const FirebaseSettings s = FirebaseSettings::Parse(r.text, error);
    EXPECT_EQ(s.baseUrl, r.baseUrl) << r.text;
    EXPECT_EQ(s.storageDownloadEndpoint, r.endpoint) << r.text;
    EXPECT_EQ(!error.empty(), r.error) << r.text;
    if (std::string(r.text).find("http:") != std::string::npos) {
      EXPECT_NE(error.find("is not an https address"), std::string::npos) << error;
    }
    EXPECT_EQ(s.makerBucket, defaults.makerBucket) << r.text;
  }
}

TEST_F(FirebaseSettingsTest, TheBundledFileHoldsHttpsPlaceholders) {
  const auto text = engine::FileSystem::ReadAllText(
      engine::FileSystem::Combine(testsupport::BundledAssetsDir(), FirebaseSettings::RelativePath));
  ASSERT_TRUE(text);
  std::string error;
  const FirebaseSettings s = FirebaseSettings::Parse(*text, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(s.baseUrl.rfind("https://", 0), 0u);
  EXPECT_EQ(s.storageDownloadEndpoint.rfind("https://", 0), 0u);
  EXPECT_EQ(s.storageDownloadEndpoint.substr(s.storageDownloadEndpoint.size() - 6), "/v0/b/");
  EXPECT_NE(s.baseUrl.find(".invalid"), std::string::npos);
}

}  // namespace
