// The phone's storage fills up while the player builds at a port, or as the ship sets sail: the
// player is told once that the game cannot save and once that it saves again, and no start after
// it, whether the game was killed while the disk was full or after it was freed, misses a building
// or a passenger.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "play/PlayWorld.h"
#include "support/FailingDisk.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

using State = testsupport::FailingDisk::State;

class FailingDiskPlay : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    AllowErrorLine("could not be written", "the disk refuses the writes on purpose");
  }
  static std::set<int32_t> BuildingIds() {
    std::set<int32_t> ids;
    for (Marovia::Building* b : Marovia::BuildingManager::I().GetAllBuildings(true))
      if (b && b->Data) ids.insert(b->Data->Id);
    return ids;
  }
  // Every id of `before` is in `after`.
  static bool Keeps(const std::set<int32_t>& before, const std::set<int32_t>& after, std::string& missing) {
    missing.clear();
    for (int32_t id : before)
      if (!after.count(id)) missing += std::to_string(id) + " ";
    return missing.empty();
  }
  bool Toasted(const std::string& key) {
    const std::string text = Marovia::HudText::Get(key);
    return !text.empty() && RunUntil([&] { return Shown("ToastPanel(Clone)/content/text") &&
                                                  TextOf("ToastPanel(Clone)/content/text") == text; }, 3.0);
  }
  // The port screen's loop of tests/fixtures/runner/ports.script: a collection, an investment and
  // a build on the wharf's second slot.
  void BuildAtThePort() {
    TapWhenShown("rightCon/PortBuildBtn");
    TapWhenShown("portInvestItem_Miami/ItemBtn");
    // The port screen opens behind a cut to the harbour.
    EXPECT_TRUE(RunUntil([this] { return Shown("PortBuildingPanel(Clone)/InvestConBtn") && !PanelOpen("CutSencePanel"); },
                         10.0));
    TapWhenShown("PortBuildingPanel(Clone)/InvestConBtn");
    TapWhenShown("PortBuildingPanel(Clone)/InvestBtn");
    TapWhenShown("portInvestInfoItem_1/investBtn");
    TapWhenShown("BuildList/Btn2");
    TapWhenShown("PortBuildingPanel(Clone)/payBtn");
    TapWhenShown("PortBuildingPanel(Clone)/backBtn");
  }
  void SetSail() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
  }
};

TEST_F(FailingDiskPlay, AFullDiskDuringAPortBuildLosesNoBuildingOrPassenger) {
  Start("port-build");
  const std::set<int32_t> buildings = BuildingIds();
  const std::set<int32_t> passengers = PassengerIds();
  ASSERT_FALSE(buildings.empty());
  std::string missing;
  {
    testsupport::FailingDisk disk;
    disk.Set(State::Full);
    EXPECT_TRUE(Toasted("Save_des_failing")) << "the player is not told that saving fails";
    BuildAtThePort();
    EXPECT_GT(disk.Refused(), 0);
    // Killed while the disk is still full: what was saved before it filled is all there.
    Restart();
  }
  EXPECT_TRUE(Keeps(buildings, BuildingIds(), missing)) << "buildings lost: " << missing;
  EXPECT_TRUE(Keeps(passengers, PassengerIds(), missing)) << "passengers lost: " << missing;
}

// The voyage of VoyagePlay, with the disk full from the sail button until the recruits are aboard.
TEST_F(FailingDiskPlay, AFullDiskDuringADepartureLosesNoPassengerOnceFreed) {
  Start("voyage-ready");
  const std::set<int32_t> buildings = BuildingIds();
  const int32_t before = Where().aboard;
  std::set<int32_t> aboard;
  std::string missing;
  {
    testsupport::FailingDisk disk;
    disk.Set(State::Full);
    SetSail();
    DeclineFirstPurchase();
    ASSERT_TRUE(RunUntil([&] { return Where().onWharf == 0 && Where().aboard > before; }, 60.0)) << "no boarding";
    Run(10.0);
    EXPECT_GT(disk.Refused(), 0);
    disk.Set(State::Working);
    EXPECT_TRUE(Toasted("Save_des_resumed")) << "the player is not told that saving works again";
    Run(2.0);
    aboard = PassengerIds();
    Restart();
  }
  EXPECT_TRUE(Keeps(buildings, BuildingIds(), missing)) << "buildings lost: " << missing;
  EXPECT_TRUE(Keeps(aboard, PassengerIds(), missing)) << "passengers lost: " << missing;
  Restart();
  EXPECT_TRUE(Keeps(buildings, BuildingIds(), missing)) << "buildings lost at the next start: " << missing;
  EXPECT_TRUE(Keeps(aboard, PassengerIds(), missing)) << "passengers lost at the next start: " << missing;
}

// The departure pays its fuel and sets sail in one tap, two records apart. The game is killed at
// the moment the voyage would reach the disk (that write and every one after it are lost): the
// fuel on the disk then must already be paid, and the next start finds the ship at the wharf with
// that fuel, free to sail again; never a voyage under way whose fuel was never taken.
TEST_F(FailingDiskPlay, AKillAsTheVoyageIsWrittenFindsTheFuelPaidAndTheShipInPort) {
  namespace fs = std::filesystem;
  Start("voyage-ready");
  const int32_t fuelBefore = Save().GetOil();
  const fs::path saves = fs::path(DataDir()) / "SaveData";
  auto text = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // The hook sees a write just before its temporary file replaces the record.
  struct Kill {
    std::atomic<bool> killed{false};
    std::atomic<int32_t> fuelOnDisk{-1};
  };
  auto kill = std::make_shared<Kill>();
  engine::FileSystem::SetFaultHook([kill, saves, text](engine::FileOp op, const std::string& path) {
    if (kill->killed) return op != engine::FileOp::Read && op != engine::FileOp::List;
    if (op != engine::FileOp::Write || fs::path(path).filename() != "SailingPath.json") return false;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(saves, ec)) {
      if (e.path().filename().string().rfind("SailingPath.json.tmp-", 0) != 0) continue;
      const sys::Json sailing = sys::TryParseJson(text(e.path()));
      if (!sailing.is_object() || !sailing.value("SailMark", false)) continue;
      const sys::Json property = sys::TryParseJson(text(saves / "PropertyPath.json"));
      kill->fuelOnDisk = property.is_object() ? property.value("Oil", -1) : -1;
      kill->killed = true;
      return true;
    }
    return false;
  });
  SetSail();
  DeclineFirstPurchase();
  const bool sailed = RunUntil([&] { return kill->killed.load(); }, 30.0);
  Restart();
  engine::FileSystem::SetFaultHook(nullptr);
  ASSERT_TRUE(sailed) << "the voyage never reached the disk";
  EXPECT_LT(kill->fuelOnDisk.load(), fuelBefore) << "the voyage was written before its fuel was paid";
  EXPECT_GE(kill->fuelOnDisk.load(), 0);
  EXPECT_EQ(Save().GetOil(), kill->fuelOnDisk.load()) << "the start did not find the paid fuel";
  EXPECT_FALSE(Save().SailingSaveData->SailMark) << "a voyage came back without its record";
  EXPECT_TRUE(Save().SailingSaveData->IsAtWharf);
}

}  // namespace
}  // namespace play
