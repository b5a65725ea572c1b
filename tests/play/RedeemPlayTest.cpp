// Redeem codes as a player enters them in the settings' redeem view, against the redeem service
// played by a local HTTPS server: each kind of reward reaches what it grants (the currencies, a
// special visitor joining, a building's construction finished), the analytics report the gain, and
// a code the service refuses grants nothing.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/time/TestCertificate.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/web/WebRequest.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/redeem/SettingRedeemCodeView.h"
#include "online/settings/SettingPanel.h"
#include "online/settings/SettingPanelExecutor.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "runtime/json/JsonConvert.h"
#include "store/offers/StoreIAPManager.h"
#include "engine/core/Scene.h"
#include "ui/hud/rewards/CoinAnimPanel.h"
#include "ui/hud/rewards/GetRewardItem.h"
#include "platform/sim/BriselBillingSim.h"

namespace play {
namespace {

using FS = engine::FileSystem;

class RedeemPlay : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    cert_ = testsupport::MakeTestCertificate(TempDir());
    server_ = std::make_unique<httplib::SSLServer>(cert_.certFile.c_str(), cert_.keyFile.c_str());
    server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (req.path == "/v2/auth") {
        res.set_content(R"({"data":{"token_type":"Bearer","access_token":"tok-1","expires_in":7200,"expired_at":1,"scope":"x"}})",
                        "application/json");
        return;
      }
      res.status = status_;
      res.set_content(answer_, "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(server_->is_running());
    // The redeem service's address and the client's keys, laid over the bundled settings.
    const std::string overlay = (TempDir() / "redeem-overlay").string();
    ASSERT_TRUE(FS::CreateDirectory(FS::Combine(overlay, "resources")));
    sys::Json api{{"WebApiBaseUrl", "https://127.0.0.1:" + std::to_string(port_)}, {"caFile", cert_.certFile.string()}};
    ASSERT_TRUE(FS::WriteAllText(FS::Combine(overlay, "resources/BsWebApi.json"), api.dump()));
    ASSERT_TRUE(FS::WriteAllText(FS::Combine(overlay, "resources/BsConfig.json"),
                                 R"({"AppIdCnAndroid":"app-7","AppSecretCnAndroid":"secret-7"})"));
    UseAssetsOverlay(overlay);
  }
  void TearDown() override {
    PlayTest::TearDown();
    server_->stop();
    thread_.join();
  }
  // The service's answer to the next exchange: one reward.
  void Rewards(int typeId, int count, int itemId) {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = 200;
    answer_ = R"({"data":{"configs":[{"type_id":)" + std::to_string(typeId) + R"(,"count":)" + std::to_string(count) +
              R"(,"item_id":)" + std::to_string(itemId) + R"(,"type_name":"","item_name":""}]}})";
  }
  void Refuses() {
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = 400;
    answer_ = R"({"code":"40001","message":"invalid code"})";
  }
  static Marovia::SettingPanel* Settings() {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* executor = game ? game->Get<Marovia::SettingPanelExecutor>(false) : nullptr;
    return executor ? dynamic_cast<Marovia::SettingPanel*>(executor->GetPanel()) : nullptr;
  }
  // Settings, the redeem view (in the account tab), the code typed and confirmed; waits until the
  // exchange has ended (the view's request is over).
  void Redeem(const std::string& code) {
    TapWhenShown("settingBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettingPanel"); }, 5.0));
    Run(kSettleSeconds);
    Marovia::SettingPanel* panel = Settings();
    ASSERT_NE(panel, nullptr);
    panel->redeemCodeBtn->onClick().Invoke();  // the account tab's button
    ASSERT_TRUE(RunUntil([this] { return Shown("redeemCodeView/Content/input"); }, 3.0));
    Run(kSettleSeconds);
    engine::GameObject* input = FindShown("redeemCodeView/Content/input");
    ASSERT_NE(input, nullptr);
    input->GetComponent<engine::InputField>()->SetText(code);
    Tap("redeemCodeView/Content/confirmBtn");
    ASSERT_TRUE(RunUntil([panel] {
      engine::WebRequest::WaitForTransfers();
      return !panel->redeemCodeView || !panel->redeemCodeView->IsRequseting;
    }, 10.0)) << "the exchange never ended";
    Run(1.0);
  }
  // The analytics' gains of the redeem reason: (resource, amount).
  static std::vector<std::pair<std::string, int32_t>> RedeemGains() {
    std::vector<std::pair<std::string, int32_t>> gains;
    for (const auto& e : platform::StagioSdkSim::Get().Data().events) {
      if (e.key != "res_get" || e.json.empty()) continue;
      const sys::Json p = sys::Json::parse(e.json);
      if (p.value("res_evt_key", "") == "cdkey") gains.emplace_back(p.value("res_id", ""), p.value("amount", 0));
    }
    return gains;
  }
  // The reward pop-up's cards as drawn: each card's name, then its shred progress where it has one.
  static std::vector<std::string> RewardCards() {
    std::vector<std::string> cards;
    for (const Marovia::GetRewardItem* item : engine::FindObjectsOfType<Marovia::GetRewardItem>()) {
      if (!item->gameObject()->activeInHierarchy()) continue;
      std::string card = item->itemNameText ? item->itemNameText->text() : std::string();
      if (const engine::Text* progress = item->ProgressText(); progress && progress->gameObject()->activeInHierarchy())
        card += " " + progress->text();
      cards.push_back(card);
    }
    return cards;
  }
  void CloseRewardIfUp() {
    if (!RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 3.0)) return;
    Run(kSettleSeconds);
    TapWhenShown("GetRewardPanel(Clone)/bgBtn");
    RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0);
  }

  testsupport::TestCertificate cert_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  int status_ = 200;
  std::string answer_;
};

// Ship level 3 with its first guest-room slot free (build-slot): a construction is started, then
// codes are redeemed one after the other.
TEST_F(RedeemPlay, EachKindOfRedeemedRewardReachesWhatItGrants) {
  Start("build-slot");
  TapWhenShown("floor1Btn");
  TapWhenShown("Option_101001/content/optionBtn/buildIcon");
  TapWhenShown("buildingBtn");
  Marovia::Building* room = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (room = Marovia::BuildingManager::I().GetBuilding(101001, true)) != nullptr; }, 5.0));
  ASSERT_TRUE(room->Data && room->Data->BuildingState == Marovia::BuildingState::Building);

  // Diamonds: added, reported with the redeem reason.
  const int32_t diamonds = Save().GetDiamond();
  Rewards(1, 30, 0);
  Redeem("CODE-DIAMONDS");
  EXPECT_EQ(Save().GetDiamond(), diamonds + 30);
  const auto gains = RedeemGains();
  EXPECT_NE(std::find(gains.begin(), gains.end(), std::make_pair(std::string("diamond"), 30)), gains.end());
  CloseRewardIfUp();

  // A building under construction: finished at once.
  Rewards(13, 1, 101001);
  Redeem("CODE-BUILDING");
  EXPECT_TRUE(RunUntil([&] { return room->Data->CompleteBuild; }, 3.0)) << "the construction is not finished";

  // A ship skin: owned from then on.
  auto ownsFrog = [this] {
    const auto& owned = Save().MaroviaSkinSaveData->OwnSkins;
    return std::find(owned.begin(), owned.end(), MaroviaCommon::MaroviaSkinType::Frog) != owned.end();
  };
  ASSERT_FALSE(ownsFrog());
  Rewards(99, 1, 991002);
  Redeem("CODE-SKIN");
  EXPECT_TRUE(ownsFrog()) << "the skin was not granted";
  CloseRewardIfUp();

  // A code the service refuses: nothing more; the view and the settings are closed again.
  const int32_t before = Save().GetDiamond();
  const size_t reported = RedeemGains().size();
  Refuses();
  Redeem("CODE-USED");
  EXPECT_EQ(Save().GetDiamond(), before);
  EXPECT_EQ(RedeemGains().size(), reported);
  Back();
  Run(0.5);
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SettingPanel"); }, 5.0));

  // A special visitor: joins the ship's record and is revealed.
  const auto role = static_cast<MaroviaCommon::RoleType>(400038);
  auto known = [this, role] {
    const auto& events = Save().VisitorEventSaveData;
    const auto* roles = events && events->RoleTypes ? events->RoleTypes.get() : nullptr;
    return roles && std::find(roles->begin(), roles->end(), role) != roles->end();
  };
  ASSERT_FALSE(known());
  Rewards(10, 1, 400038);
  Redeem("CODE-VISITOR");
  EXPECT_TRUE(known()) << "the visitor did not join";
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("NewRolePanel"); }, 3.0)) << "no reveal";

  // What was granted is in the save the next start reads.
  Restart();
  EXPECT_EQ(Save().GetDiamond(), before);
  EXPECT_TRUE(known());
  EXPECT_TRUE(ownsFrog());
  Marovia::Building* again = Marovia::BuildingManager::I().GetBuilding(101001, true);
  ASSERT_TRUE(again && again->Data);
  EXPECT_TRUE(again->Data->CompleteBuild);
}

// The kinds that reach a record of their own (build-slot: floors 1 to 3 with lobby-manager posts,
// none owned; role 490001 needs 10 shreds and has none): a lobby manager is owned for good with its
// toast; role shreds join the role's count with a reward pop-up of their own, its card showing
// the shreds against the role's target; a floor without a post and an unknown role grant nothing.
// What was granted is in the save the next start reads.
TEST_F(RedeemPlay, ALobbyManagerAndRoleShredsReachTheirRecords) {
  Start("build-slot");
  const auto role = static_cast<MaroviaCommon::RoleType>(490001);
  auto lobbyState = [this](int32_t floor) {
    const auto* record = Save().LobbyMgrListData ? Save().LobbyMgrListData->LobbyMgrDic.Find(floor) : nullptr;
    return record && *record ? (*record)->State : Marovia::LobbyMgrState::None;
  };
  auto shreds = [this, role] {
    const auto& list = Save().RoleCollectionListSaveData;
    const auto* record = list ? list->RoleDataDic.Find(role) : nullptr;
    return record && *record ? (*record)->Shred : 0;
  };
  auto universal = [this] { return Save().RoleCollectionListSaveData ? Save().RoleCollectionListSaveData->UniversalShred : 0; };
  ASSERT_EQ(lobbyState(1), Marovia::LobbyMgrState::None);
  ASSERT_EQ(shreds(), 0);
  struct Case {
    const char* what;
    int typeId, count, itemId;
    const char* popUp;  // the panel that presents it; null for none
    std::vector<std::string> cards;  // the reward pop-up's cards
    Marovia::LobbyMgrState floor1;
    int32_t roleShreds, universalShreds;
  };
  const int32_t spare = universal();
  const Case cases[] = {
      {"the lobby manager of floor 1", 9, 1, 1, "ToastPanel", {}, Marovia::LobbyMgrState::Owned, 0, spare},
      {"a floor without a lobby-manager post", 9, 1, 7, nullptr, {}, Marovia::LobbyMgrState::Owned, 0, spare},
      {"four shreds of a role", 12, 4, 490001, "GetRewardPanel", {"+4 4/10"}, Marovia::LobbyMgrState::Owned, 4, spare},
      {"shreds of no known role", 12, 4, 123, nullptr, {}, Marovia::LobbyMgrState::Owned, 4, spare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t diamonds = Save().GetDiamond();
    const Marovia::BigNum coins = Coins();
    Rewards(c.typeId, c.count, c.itemId);
    Redeem("CODE-" + std::to_string(c.typeId) + "-" + std::to_string(c.itemId));
    if (c.popUp) {
      EXPECT_TRUE(RunUntil([&] { return PanelOpen(c.popUp); }, 3.0)) << "not presented";
    } else {
      EXPECT_FALSE(PanelOpen("GetRewardPanel"));
    }
    if (c.typeId == 9 && c.popUp) {
      EXPECT_EQ(TextOf("ToastPanel(Clone)/content/text"),
                StagioSDK::I18n::Instance().GetFormattedText("Association_des_tips4", sys::MakeArgs(c.itemId)));
    }
    if (!c.cards.empty()) {
      Run(kSettleSeconds);
      EXPECT_EQ(RewardCards(), c.cards);
    }
    EXPECT_EQ(lobbyState(1), c.floor1);
    EXPECT_EQ(shreds(), c.roleShreds);
    EXPECT_EQ(universal(), c.universalShreds);
    EXPECT_EQ(Save().GetDiamond(), diamonds) << "nothing else is granted";
    EXPECT_EQ(Coins(), coins);
    CloseRewardIfUp();
    Run(3.0);  // the toast goes
  }
  EXPECT_EQ(lobbyState(7), Marovia::LobbyMgrState::None);
  Restart();
  EXPECT_EQ(lobbyState(1), Marovia::LobbyMgrState::Owned);
  EXPECT_EQ(shreds(), 4);
}

// A progress pack redeemed while the shop is open (level-up-short, level 3: a coin unit is worth
// 50 coins): its goods fly inside the shop from the last pressed buy button, which still stands
// there, and no reward pop-up covers the shop. The redeem's answer stands in as the grant it
// calls, since the shop covers the settings' redeem view.
TEST_F(PlayTest, AProgressPackRedeemedWhileTheShopIsOpenFliesFromThePressedButton) {
  Start("level-up-short");
  Command("signin", "");
  TapWhenShown("topCon/diamondBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("ShopPanel"); }, 5.0)) << "no shop";
  TapWhenShown("payItem_marovia_diamond_1/payBtn");
  ASSERT_TRUE(RunUntil([this] {
    engine::WebRequest::WaitForTransfers();
    return Save().GetDiamond() == 170;
  }, 10.0)) << "the card was not bought";
  auto flying = [] {
    size_t icons = 0;
    for (const Marovia::CoinAnimPanel* flight : engine::FindObjectsOfType<Marovia::CoinAnimPanel>()) icons += flight->FlyingCount();
    return icons;
  };
  ASSERT_TRUE(RunUntil([&] { return flying() == 0; }, 10.0)) << "the card's own flight never ended";
  ASSERT_TRUE(Shown("payItem_marovia_diamond_1/payBtn")) << "the pressed button is gone";
  const int32_t diamonds = Save().GetDiamond();
  const int32_t certificates = Save().GetEmployeeCertificate();
  const Marovia::BigNum coins = Coins();
  Marovia::StoreIAPManager::I().CDKEYPurchase(3);  // the navigation pack
  EXPECT_EQ(Save().GetDiamond() - diamonds, 320);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(2500));
  EXPECT_EQ(Save().GetEmployeeCertificate() - certificates, 20);
  EXPECT_TRUE(RunUntil([&] { return flying() > 0; }, 1.0)) << "nothing flies";
  EXPECT_TRUE(PanelOpen("ShopPanel"));
  Run(1.0);
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "a pop-up covers the shop";
}

}  // namespace
}  // namespace play
