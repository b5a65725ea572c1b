// The offer manager's frame with every countdown running (piggy bank, sailing star, endless, daily,
// skin merge and both time-limited offers) and the three advert-goods cool-downs, restarted as they
// end, at 60 frames a second, the once-a-second pass included in the average; and the frame of that pass alone, which writes four records: queued by the
// storage's write-behind and flushed as the frame ends.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/Debug.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Clock.h"
#include "store/offers/GiftManager.h"
#include "store/shop/ShopADManager.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
constexpr double FrameSeconds = 1.0 / 60.0;

struct OffersBench {
  OffersBench()
      : world("offers", {.beforeStart =
                             [] {
                               engine::Debug::SetEcho(false);
                               sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                             }}) {
    AssetsManager& assets = world.Assets();
    for (GiftType t : {GiftType::gift_Saving, GiftType::Gift_Limitedtime, GiftType::gift_Endless, GiftType::ShinMergeGift}) {
      GiftTimeConfig row;
      row.Type = t;
      row.LimitedTime = 10'000'000;
      row.CDTime = 60;
      assets.Offers()._giftTimeConfigs.Set(t, std::make_shared<const GiftTimeConfig>(row));
    }
    PiggyBankConfig piggy;
    piggy.Proportion = 1.0f;
    piggy.GoodsValue2 = 1000;
    assets.Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(piggy));
    for (GiftType t : {GiftType::gift_DiamondTimelimited, GiftType::gift_EmpTimelimited}) {
      GiftLimitationConfig row;
      row.Type = t;
      row.Infos = {{1, "", "tier_1", 100'000, 30}};
      assets.Offers().GiftLimitationConfigs.Set(t, std::make_shared<const GiftLimitationConfig>(row));
    }
    storage = world.scope->Get<Vosk::StorageSystem>(false);
    MaroviaManager::I().LoadReady = true;
    GiftManager& g = GiftManager::I();
    g.InitManager(world.scope.get());
    g.InitSavingGift();
    g.InitSailingStarGift();
    g.InitEndlessGift();
    g.InitDailyGift();
    g.AddExternlGift(GiftType::ShinMergeGift);
    g.StartResGiftLimitedData(GiftType::gift_DiamondTimelimited);
    g.StartResGiftLimitedData(GiftType::gift_EmpTimelimited);
    ShopADManager::I().Init(world.scope.get());
    storage->FlushWrites();
  }
  // The coin, diamond and fuel cool-downs, started again whenever one has ended.
  static void RunCoolDowns() {
    ShopADManager& ads = ShopADManager::I();
    if (!ads.isStartMoneyCD) ads.StartMoneyCD();
    if (!ads.isStartDiamondCD) ads.StartDiamondCD();
    if (!ads.isStartOilCD) ads.StartOilCD();
  }
  Bench::GameWorld world;
  Vosk::StorageSystem* storage = nullptr;
};

void BM_OffersFrame(benchmark::State& state) {
  OffersBench bench;
  GiftManager& g = GiftManager::I();
  const auto dt = static_cast<float>(FrameSeconds);
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(FrameSeconds);
    OffersBench::RunCoolDowns();
    g.OnUpdate(dt);
    ShopADManager::I().OnUpdate(dt);
    Vosk::EndOfFrameWrites(*bench.storage);
  }
  state.counters["frame_share_pct"] =
      benchmark::Counter(FrameSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OffersFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frame on which every countdown's second falls: the sailing-star, endless, skin-merge and
// piggy-bank records are written.
void BM_OffersSecondFrame(benchmark::State& state) {
  OffersBench bench;
  GiftManager& g = GiftManager::I();
  if (!bench.storage || !bench.storage->WriteBehind()) state.SkipWithError("the bundled settings do not write behind");
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(1.0);
    g.OnUpdate(1.0f);
    Vosk::EndOfFrameWrites(*bench.storage);
    // The next such frame comes a second later, when the writer has long finished.
    state.PauseTiming();
    Vosk::WaitForBackgroundWrites(*bench.storage);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OffersSecondFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
