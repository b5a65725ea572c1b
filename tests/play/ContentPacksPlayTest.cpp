#include "framework/scope/ILifeScope.h"
#include "framework/startup/GameManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "play/PlayWorld.h"
#include "platform/sim/AssetPackDeliverySim.h"

namespace play {
namespace {

class ContentPacksPlay : public PlayTest {
 protected:
  // Content packs on, from the store, with the bundled lists.
  static void PacksOn(bool background) {
    Marovia::RemoteAssetPackConfig config;
    config.AndroidRemoteAssetType = Marovia::RemoteAssetType::Gp;
    config.IsBackgroundDownload = background;
    Marovia::RemoteAssetPackModel::Override(config);
  }
  static Marovia::RemoteAssetPackMgr* Packs() {
    auto* main = Marovia::GameManager::MainScope();
    return main ? main->Get<Marovia::RemoteAssetPackMgr>(false) : nullptr;
  }
  static int Present() {
    int n = 0;
    for (Marovia::AssetDeliveryType t : sys::EnumValues<Marovia::AssetDeliveryType>())
      if (t != Marovia::AssetDeliveryType::None && Packs()->IsDownload(t)) ++n;
    return n;
  }
};

// A player whose first run was an older version waits on the loading panel until every pack is
// there; the game then starts with the decks of those packs open to the deck selector.
TEST_F(ContentPacksPlay, AnOlderPlayerStartsOnceThePacksAreDownloaded) {
  PacksOn(false);
  Start("packs-old-player");
  ASSERT_NE(Packs(), nullptr);
  EXPECT_EQ(Present(), 6);
  EXPECT_TRUE(Packs()->FindNeedDownloadPackIds().empty());
  EXPECT_GE(platform::AssetPackDelivery::Started(), 6);
}

// A new player starts at once; two seconds after the HUD shows the packs arrive one at a time.
TEST_F(ContentPacksPlay, ANewPlayerGetsThePacksInTheBackground) {
  PacksOn(true);
  Start("voyage-ready");
  ASSERT_NE(Packs(), nullptr);
  EXPECT_EQ(Present(), 0) << "nothing downloaded before the game starts";
  std::vector<std::string> arrived;
  Packs()->ListenAssetTypeComplete({this, "play"}, [&arrived](Marovia::AssetDeliveryType t) {
    arrived.push_back(sys::EnumToString(t));
    EXPECT_LE(platform::AssetPackDelivery::Running().size(), 1u) << "one pack at a time";
  });
  EXPECT_TRUE(RunUntil([] { return Present() == 6; }, 30.0));
  EXPECT_EQ(arrived, (std::vector<std::string>{"Remote_Floor1", "Remote_Port", "Remote_Activity", "Remote_LowerHold",
                                               "Remote_Floor2", "Remote_Floor3"}));
  Packs()->RemoveAssetTypeComplete({this, "play"});
}

}  // namespace
}  // namespace play
