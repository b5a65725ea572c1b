// A player who signs in to the account at start finds the cloud copy restored and is asked to
// restart. The copy's paid orders come with it: one it waits for is granted at the restart, once;
// one it granted is never granted again.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "platform/sim/BriselLoginSim.h"
#include "play/PlayWorld.h"
#include "store/offers/StoreIAPManager.h"

namespace play {
namespace {

// The account's cloud copy, served over real HTTPS on 127.0.0.1, holding one whole-save map.
class CloudSavePlay : public PlayTest {
 protected:
  void OfferCopy(const std::string& map) {
    server_ = std::make_unique<cloudtest::CloudHttpsServer>(TempDir());
    server_->UseForRepository();
    server_->SetHandler([](const httplib::Request& req, httplib::Response& res) {
      const std::string rest = req.path.substr(std::string("/files/").size());
      const auto slash = rest.find('/');
      auto bytes = platform::BriselLoginSim::Get().FileBytes(rest.substr(0, slash), rest.substr(slash + 1));
      res.set_content(std::string(bytes.begin(), bytes.end()), "application/json");
    });
    auto& sim = platform::BriselLoginSim::Get().Data();
    sim.script.loginSucceeds = true;
    sim.script.fileBaseUrl = server_->BaseUrl() + "/files";
    platform::CloudRecord copy;
    copy.id = "cloud-1";
    copy.lastUpdated = 100;
    copy.files["GameData"] = std::vector<uint8_t>(map.begin(), map.end());
    copy.fileOrder = {"GameData"};
    sim.records.push_back(copy);
  }
  // The frames keep to the clock, as on a phone, so a fast build does not run out the game's time
  // before the answers arrive.
  bool RestartAsked() {
    return RunUntil([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(Frame() * 1000.0f)));
      return PanelOpen("RestartPanel");
    }, 30.0);
  }
  std::unique_ptr<cloudtest::CloudHttpsServer> server_;
};

TEST_F(CloudSavePlay, SigningInAtStartRestoresTheCloudCopyAndAsksForARestart) {
  OfferCopy(R"({"PropertyPath":"{\"Diamond\":4321,\"Lv\":3,\"Oil\":50}"})");
  Start("restaurant-open");
  ASSERT_TRUE(RestartAsked());
  EXPECT_EQ(TextOf("RestartPanel/content/title"), "下载成功");  // "Download complete" in the save's language
  EXPECT_EQ(Save().PropertySaveData->Diamond, 4321);
  Run(2.0);
}

// restaurant-open has no paid order; the copy (4321 diamonds) granted GPA.c1 and waits for GPA.c2,
// the first diamond card (60, and 60 more at its first purchase), paid on the other device.
TEST_F(CloudSavePlay, ARestoredCopysWaitingOrderIsGrantedOnceAndItsGrantedOneNever) {
  OfferCopy(R"({"PropertyPath":"{\"Diamond\":4321,\"Lv\":3,\"Oil\":50}",)"
            R"("PurchaseLedger":"{\"Granted\":[\"GPA.c1\"],\"Waiting\":[{\"code\":\"marovia_diamond_1_cn\",\"orderId\":\"GPA.c2\",\"price\":600}]}"})");
  Start("restaurant-open");
  ASSERT_TRUE(RestartAsked());
  EXPECT_EQ(Save().PropertySaveData->Diamond, 4321);
  Restart();
  ASSERT_TRUE(RunUntil([this] { return Save().GetDiamond() == 4441; }, 10.0)) << "the waiting order was not granted";
  Run(3.0);
  EXPECT_EQ(Save().GetDiamond(), 4441) << "granted more than once";
  auto& store = Marovia::StoreIAPManager::I();
  EXPECT_TRUE(store.Ledger().Data().Waiting.empty());
  EXPECT_FALSE(store.OnPurchaseConfirmed("marovia_diamond_1_cn", "GPA.c1", 600)) << "the copy's granted order again";
  EXPECT_FALSE(store.OnPurchaseConfirmed("marovia_diamond_1_cn", "GPA.c2", 600));
  EXPECT_EQ(Save().GetDiamond(), 4441);
  Restart();
  Run(5.0);
  EXPECT_EQ(Save().GetDiamond(), 4441) << "the next start grants it again";
}

}  // namespace
}  // namespace play
