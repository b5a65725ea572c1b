/*
 * Runs the online-time pass and the Halloween pass in a test game, on tables the test writes and a
 * clock it moves. The Add helpers only collect seasons and rows; StartPasses boots the scope,
 * loads what was collected as JSON and then starts both systems, so rows added later wait for
 * another start. SetUp wraps the callback that registers services, and that callback fills the
 * members holding systems, models and spies. Play then moves clock and systems together.
 */
#include "seasonal/pass/OnlinePassWorld.h"

#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "framework/json/JsonUtils.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/Clock.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/skin/MaroviaSkinManager.h"
#include "data/records/ProfileRecords.h"

namespace passtest {

TimePassPanelSpy::~TimePassPanelSpy() = default;
HalloweenPanelSpy::~HalloweenPanelSpy() = default;
ShipSkinPopupSpy::~ShipSkinPopupSpy() = default;
NewRoleSpy::~NewRoleSpy() = default;
OnlinePassTrackSpy::~OnlinePassTrackSpy() = default;

// Kept as day/card/gift, so day 2, card 1, gift 5 reads "halloween 2/1/5". The base class is not
// called.
void OnlinePassTrackSpy::HalloweenTrackEvent(int32_t day, int32_t cardType, int32_t giftId) {
  events.push_back("halloween " + std::to_string(day) + "/" + std::to_string(cardType) + "/" + std::to_string(giftId));
}
void OnlinePassTrackSpy::TimePassCardTrackEvent(int32_t seasonId, int32_t day, int32_t cardType, int32_t giftId) {
  events.push_back("time pass " + std::to_string(seasonId) + ":" + std::to_string(day) + "/" + std::to_string(cardType) +
                   "/" + std::to_string(giftId));
}
void OnlinePassTrackSpy::AdjustEvent(const std::string& key) { events.push_back("adjust " + key); }

bool OnlinePassTest::LogContains(const std::string& text) {
  return engine::Debug::CapturedContains(text, engine::LogType::Error);
}

// Pop-ups are closed first, while the scope their callbacks may use still stands, and the records
// are deleted after that, so what a callback saves to them goes too. With no scope or storage the
// deletion is skipped.
void OnlinePassTest::ForgetPasses() {
  ClosePopups();
  if (scope && scope->storage) {
    scope->storage->DeleteData(TimePassCardModelManager::TimePassCardSavePath);
    scope->storage->DeleteData(HalloweenModelManager::HalloweenSaveDataPath);
  }
  Shutdown();
}

void OnlinePassTest::ClosePopups() {
  for (Vosk::UIExecutor* popup : {static_cast<Vosk::UIExecutor*>(rewardPopup.get()), static_cast<Vosk::UIExecutor*>(newRole.get())})
    if (popup && popup->OnHideCb) {
      // The callback is taken out and the member emptied before the call, so a callback that sets
      // a new one does not have it wiped. The new-role reveal comes second: one opened by the
      // reward's callback is closed in the same call.
      auto closed = std::move(popup->OnHideCb);
      popup->OnHideCb = nullptr;
      closed();
    }
}

void OnlinePassTest::SetUp() {
  PassTest::SetUp();
  // The trusted clock reads the simulated one as it is, so a test may move it across dates.
  TimeSystem::ForbidCheck(true);
  settings.timePassCardLvSwitch = true;
  settings.hallowmasSwitch = true;
  // A copy of the callback set so far, which the new one runs first. Calling moreServices itself
  // from there would make the callback call itself.
  auto levelPass = moreServices;
  moreServices = [this, levelPass](savetest::SaveScope& s) {
    levelPass(s);
    timeSystem = std::make_shared<TimePassCardSysManager>();
    s.Register(timeSystem).As<Vosk::ISystem, Vosk::IUpdate>();
    timeModel = std::make_shared<TimePassCardModelManager>();
    s.Register(timeModel).As<Vosk::IModel>();
    halloweenSystem = std::make_shared<HalloweenSysManager>();
    s.Register(halloweenSystem).As<Vosk::ISystem, Vosk::IUpdate>();
    halloweenModel = std::make_shared<HalloweenModelManager>();
    s.Register(halloweenModel).As<Vosk::IModel>();
    s.Register(std::make_shared<MaroviaSkinManager>()).As<Vosk::IExecutor>();
    timePanel = std::make_shared<TimePassPanelSpy>();
    s.Register<TimePassCardPanelUIExecutor>(timePanel).As<Vosk::IExecutor>();
    halloweenPanel = std::make_shared<HalloweenPanelSpy>();
    s.Register<HalloweenPanelUIExecutor>(halloweenPanel).As<Vosk::IExecutor>();
    shipSkinPopup = std::make_shared<ShipSkinPopupSpy>();
    s.Register<HallowGetShipSkinPanelUIExecutor>(shipSkinPopup).As<Vosk::IExecutor>();
    newRole = std::make_shared<NewRoleSpy>();
    s.Register<NewRolePanelExecutor>(newRole).As<Vosk::IExecutor>();
    track = std::make_shared<OnlinePassTrackSpy>();
    s.Register<TrackManager>(track).As<Vosk::IExecutor>();
  };
}

void OnlinePassTest::StartPasses(int32_t lv) {
  // Settings are put in place before the boot; the ship level and the tables follow it, because
  // they are reached through the scope. All of them come before the two systems are started at the
  // end.
  SeasonalSettings::Override(settings);
  Boot();
  scope->model->PropertySaveData->Lv = lv;
  auto& assets = *scope->assets;
  PassSeason season;
  season.Type = PassSeasonType::TimePassCard;
  season.Level = unlockLevel;
  season.Infos = timeSeasons;
  assets.ParseTable("PassSeason", Vosk::JsonUtils::ToJson(std::vector<PassSeason>{season}));
  assets.ParseTable("TimePassConfig", Vosk::JsonUtils::ToJson(timeRows));
  assets.ParseTable("HalloweenPassConfig", Vosk::JsonUtils::ToJson(halloweenRows));
  // Levels up to 12, 100 experience each, so a test can level the ship up as the game does.
  std::string levels = "[";
  // Level 1 gives {"Level":1,"ExpDemand":100,"BasicReward":0}; level 12, the last, has -1 in place
  // of a demand.
  for (int32_t l = 1; l <= 12; ++l)
    levels += (l > 1 ? "," : "") + std::string("{\"Level\":") + std::to_string(l) + ",\"ExpDemand\":" +
              (l == 12 ? "-1" : "100") + ",\"BasicReward\":0}";
  assets.ParseTable("LevelExpConfig", levels + "]");
  AutoPopLayerManger::I().SetLifeScope(scope.get());
  timeSystem->InitPassCardSys();
  halloweenSystem->InitModelData();
}

void OnlinePassTest::LevelUpTo(int32_t lv) {
  auto& p = *scope->model->PropertySaveData;
  // One level below the target with no experience, so the 100 added below meets the table's demand
  // exactly and raises one level. That holds for targets from 2 to 12.
  p.Lv = lv - 1;
  p.Exp = 0;
  scope->model->AddExp(100, false);
}

void OnlinePassTest::Play(float seconds, float step) {
  // Only whole steps are run: 2.5 seconds in steps of 1 make two. The small margin keeps the last
  // step when summed floats land just above the total. The step must be above zero, or the loop
  // does not end.
  for (float t = 0.0f; t + step <= seconds + 1e-3f; t += step) {
    sys::Clock::Advance(static_cast<int64_t>(step * sys::TimeSpan::TicksPerSecond));
    timeSystem->Update(step);
    halloweenSystem->Update(step);
  }
}

void OnlinePassTest::AddTimeSeason(int32_t seasonId, const sys::DateTime& startUtc8, int32_t advance, int32_t running,
                                   int32_t ending) {
  PassSeasonInfo info;
  info.SeasonId = seasonId;
  info.begin = BeginAtUtc8(startUtc8.Year(), startUtc8.Month(), startUtc8.Day(), startUtc8.Hour());
  info.AdvanceDays = advance;
  info.ContinueDays = running;
  info.EndDays = ending;
  timeSeasons.push_back(info);
}

void OnlinePassTest::AddTimeRow(int32_t seasonId, int32_t day, TimePassCardType type, std::vector<OnlineReward> rewards,
                                const std::string& product) {
  TimePassConfig row;
  row.SeasonId = seasonId;
  row.Days = day;
  row.TxtDayName = "Day " + std::to_string(day);
  row.IsVip = type;
  // The product decides how the row is paid: without one it costs diamonds, with one it is an
  // in-app purchase.
  row.CostType = product.empty() ? MaroviaCommon::CostType::Diamond : MaroviaCommon::CostType::InApp;
  row.InappId = product;
  for (const OnlineReward& r : rewards) {
    TimePassCardRewardInfo info;
    info.GiftBagId = r.gift;
    info.OnLineTime = r.need;
    info.GoodsType = r.type;
    info.GoodsValue = r.value;
    info.GoodsId = r.id;
    row.Infos.push_back(info);
  }
  timeRows.push_back(row);
}

void OnlinePassTest::AddHalloweenRow(int32_t day, HalloweenCardType type, std::vector<OnlineReward> rewards) {
  HalloweenTimePassConfig row;
  row.Days = day;
  row.IsVip = type;
  // Here the card decides the payment: a VipCard row of day 2 gets the product "halloween_day2",
  // other rows cost diamonds and have no product.
  row.CostType = type == HalloweenCardType::VipCard ? MaroviaCommon::CostType::InApp : MaroviaCommon::CostType::Diamond;
  row.InappId = type == HalloweenCardType::VipCard ? "halloween_day" + std::to_string(day) : "";
  for (const OnlineReward& r : rewards) {
    HalloweenTimeRewardInfo info;
    info.GiftBagId = r.gift;
    info.OnLineTime = r.need;
    info.GoodsType = r.type;
    info.GoodsValue = r.value;
    info.GoodsId = r.id;
    row.Infos.push_back(info);
  }
  halloweenRows.push_back(row);
}

}  // namespace passtest
