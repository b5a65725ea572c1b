// A player who signs in to the account at start finds the cloud copy restored and is asked to
// restart.
#include <chrono>
#include <string>
#include <thread>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "platform/sim/BriselLoginSim.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

TEST_F(PlayTest, SigningInAtStartRestoresTheCloudCopyAndAsksForARestart) {
  cloudtest::CloudHttpsServer server(TempDir());
  server.UseForRepository();
  server.SetHandler([](const httplib::Request& req, httplib::Response& res) {
    const std::string rest = req.path.substr(std::string("/files/").size());
    const auto slash = rest.find('/');
    auto bytes = platform::BriselLoginSim::Get().FileBytes(rest.substr(0, slash), rest.substr(slash + 1));
    res.set_content(std::string(bytes.begin(), bytes.end()), "application/json");
  });
  auto& sim = platform::BriselLoginSim::Get().Data();
  sim.script.loginSucceeds = true;
  sim.script.fileBaseUrl = server.BaseUrl() + "/files";
  platform::CloudRecord copy;
  copy.id = "cloud-1";
  copy.lastUpdated = 100;
  const std::string map = R"({"PropertyPath":"{\"Diamond\":4321,\"Lv\":3,\"Oil\":50}"})";
  copy.files["GameData"] = std::vector<uint8_t>(map.begin(), map.end());
  copy.fileOrder = {"GameData"};
  sim.records.push_back(copy);

  Start("restaurant-open");
  // The copy travels over real HTTPS on 127.0.0.1: the frames keep to the clock, as on a phone,
  // so a fast build does not run out the game's time before the answers arrive.
  ASSERT_TRUE(RunUntil([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(Frame() * 1000.0f)));
    return PanelOpen("RestartPanel");
  }, 30.0));
  EXPECT_EQ(TextOf("RestartPanel/content/title"), "下载成功");  // "Download complete" in the save's language
  EXPECT_EQ(Save().PropertySaveData->Diamond, 4321);
  Run(2.0);
}

}  // namespace
}  // namespace play
