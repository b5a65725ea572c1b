/*
 * Builds the world the level-pass tests run in: a test fills plain lists of levels, seasons and
 * card rows, and the start turns them into the tables the model loads. SetUp only stores the
 * registration of the system, the model and the recording panels; Start then overrides the
 * settings, boots the scope and runs the model. The lists, the switch and the saved text must
 * therefore be set before Start, while the spies and the storage helpers work only after it.
 */
#include "seasonal/pass/PassWorld.h"

#include "framework/json/JsonUtils.h"
#include "framework/storage/StorageSystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "runtime/core/Clock.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace passtest {

// The macro in the header only declares these destructors, so each spy needs its one definition
// here or the tests do not link.
PassPanelSpy::~PassPanelSpy() = default;
MissionPanelSpy::~MissionPanelSpy() = default;
FundPanelSpy::~FundPanelSpy() = default;
FundBuySpy::~FundBuySpy() = default;
RewardPopupSpy::~RewardPopupSpy() = default;
ExpBuySpy::~ExpBuySpy() = default;
VipBuySpy::~VipBuySpy() = default;
ToastSpy::~ToastSpy() = default;

RewardConfigInfo Goods(MaroviaCommon::GoodsType type, int32_t value, MaroviaCommon::RoleType role) {
  RewardConfigInfo r;
  r.Type = type;
  r.Value = value;
  r.Id = role;
  return r;
}

void PassTest::SetUp() {
  SaveModelTest::SetUp();
  // Each run of this lambda makes new objects and overwrites the fixture's pointers, so a pointer
  // kept from an earlier scope no longer names the registered service.
  moreServices = [this](savetest::SaveScope& s) {
    system = std::make_shared<EdPassCardSysManager>();
    s.Register(system).As<Vosk::ISystem>();
    model = std::make_shared<EdPassCardModelManager>();
    s.Register(model).As<Vosk::IExecutor, Vosk::IUpdate>();
    passPanel = std::make_shared<PassPanelSpy>();
    // Registered under the real panel's type, so code that asks for that panel gets the recorder.
    s.Register<EdPassCardPanelUIExecutor>(passPanel).As<Vosk::IExecutor>();
    missionPanel = std::make_shared<MissionPanelSpy>();
    s.Register<MissionUIExecutor>(missionPanel).As<Vosk::IExecutor>();
    fundPanel = std::make_shared<FundPanelSpy>();
    s.Register<PassCardPanelUIExecutor>(fundPanel).As<Vosk::IExecutor>();
    fundBuy = std::make_shared<FundBuySpy>();
    s.Register<PassCardBuyPanelUIExecutor>(fundBuy).As<Vosk::IExecutor>();
    rewardPopup = std::make_shared<RewardPopupSpy>();
    s.Register<GetRewardUIExecutor>(rewardPopup).As<Vosk::IExecutor>();
    expBuy = std::make_shared<ExpBuySpy>();
    s.Register<EdPassExpBuyPanelUIExecutor>(expBuy).As<Vosk::IExecutor>();
    vipBuy = std::make_shared<VipBuySpy>();
    s.Register<EdPassVipCardBuyPanelUIExecutor>(vipBuy).As<Vosk::IExecutor>();
    toast = std::make_shared<ToastSpy>();
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
  };
}

void PassTest::TearDown() {
  // The manager is reached through a static accessor and holds a raw pointer to the scope, so it
  // is cleared before the base class tears down.
  AutoPopLayerManger::I().SetLifeScope(nullptr);
  SaveModelTest::TearDown();
}

void PassTest::SetLocalNow(const sys::DateTime& local, int32_t offsetHours) {
  // The clock takes UTC ticks plus the zone: local 12:00 with an offset of 8 becomes 04:00 UTC and
  // eight hours of ticks.
  const int64_t offset = static_cast<int64_t>(offsetHours) * sys::TimeSpan::TicksPerHour;
  sys::Clock::UseSimulated(local.Ticks() - offset, offset);
}

int32_t PassTest::BeginAtUtc8(int32_t year, int32_t month, int32_t day, int32_t hour) {
  const sys::DateTime wall(year, month, day, hour, 0, 0);
  // Midnight of 2026-03-01 at UTC+8 is 16:00 UTC on 28 February, which gives 1772294400. The
  // result fits int32_t until January 2038.
  const int64_t utcTicks = wall.Ticks() - 8 * sys::TimeSpan::TicksPerHour;
  return static_cast<int32_t>((utcTicks - sys::DateTime::UnixEpoch().Ticks()) / sys::TimeSpan::TicksPerSecond);
}

void PassTest::SetLadder(std::vector<std::pair<int32_t, int32_t>> levelExp) { ladder = std::move(levelExp); }

void PassTest::AddSeason(int32_t seasonId, int32_t begin, int32_t days, int32_t price) {
  PassSeasonInfo info;
  info.SeasonId = seasonId;
  info.begin = begin;
  info.buyLv = price;
  // The first of the days is the advance day and the rest continue, so days = 5 is stored as 1 and
  // 4.
  info.AdvanceDays = 1;
  info.ContinueDays = days - 1;
  seasons.push_back(info);
}

void PassTest::SetCards(int32_t seasonId, std::vector<PassRow> free, std::vector<PassRow> vip) {
  // Both cards are added even when their rows are empty, and a second call for the same season
  // appends two more instead of replacing them.
  for (auto [type, rows] : {std::pair{EDPassCardType::Free, free}, std::pair{EDPassCardType::Vip, vip}}) {
    EDPassCardConfig card;
    card.SeasonId = seasonId;
    card.EDPassCardType = type;
    for (const PassRow& row : rows) {
      RewardConfigInfos level;
      level.Level = row.level;
      level.RewardInfo = row.rewards;
      card.RewardConfigInfos.push_back(level);
    }
    cards.push_back(card);
  }
}

void PassTest::Start() {
  SeasonalSettings s;
  s.edPassCardSwitch = passSwitch;
  SeasonalSettings::Override(s);
  Boot();
  // The old record needs the storage that Boot creates and must be in place before InitData.
  if (!savedBefore.empty()) WriteSaved(savedBefore);
  auto& assets = *scope->assets;
  std::vector<EDPassCardLvConfig> levels;
  for (auto [lv, exp] : ladder) levels.push_back({lv, exp});
  assets.ParseTable("EDPassCardLvConfig", Vosk::JsonUtils::ToJson(levels));
  assets.ParseTable("EDPassCardConfig", Vosk::JsonUtils::ToJson(cards));
  PassSeason season;
  season.Type = PassSeasonType::EdPassCard;
  season.Infos = seasons;
  assets.ParseTable("PassSeason", Vosk::JsonUtils::ToJson(std::vector<PassSeason>{season}));
  AutoPopLayerManger::I().SetLifeScope(scope.get());
  model->InitData();
}

EDPassCardSaveData PassTest::Saved() {
  auto& storage = *scope->storage;
  const auto& mode = storage.Storage();
  if (!storage.HasKey(EdPassCardModelManager::EdPassCardSaveDataPath, mode.SaveMode, mode.Encrypt)) return {};
  auto record = storage.ReadData<std::shared_ptr<EDPassCardSaveData>>(EdPassCardModelManager::EdPassCardSaveDataPath);
  // A key whose record reads back as null also gives the defaults. The caller gets a copy, so
  // changing it does not touch the storage.
  return record ? *record : EDPassCardSaveData{};
}

bool PassTest::HasSaved() {
  const auto& mode = scope->storage->Storage();
  return scope->storage->HasKey(EdPassCardModelManager::EdPassCardSaveDataPath, mode.SaveMode, mode.Encrypt);
}

void PassTest::WriteSaved(const std::string& json) {
  scope->storage->SaveData(EdPassCardModelManager::EdPassCardSaveDataPath,
                           Vosk::JsonUtils::ToObject<EDPassCardSaveData>(json));
}

std::shared_ptr<GetRewardInfo> PassTest::LastReward() const {
  // A show without arguments also gives null, so a null result alone does not prove that the
  // pop-up stayed closed.
  if (rewardPopup->ShowCount() == 0 || rewardPopup->LastArgs().empty()) return nullptr;
  return sys::ArgAt<std::shared_ptr<GetRewardInfo>>(rewardPopup->LastArgs(), 0);
}

}  // namespace passtest
