/*
 * Builds the world the offer tests run in: SetUp() prepares default table rows and a registration
 * function for the recording panels and managers, and Start() turns them into a booted scope with
 * a new GiftManager. The setters for times, limits and the piggy bank change only the fixture's
 * own copies, which reach the asset tables at the next Start(). After that, Tick() and Wait() move
 * the simulated clock, while TakeHud() and TakePanels() hand over what was sent since they were
 * last called. Every recording panel writes into the one shared panels list, which keeps the order
 * of messages across panels.
 */
#include "store/offers/OffersWorld.h"
#include "data/assets/OfferTables.h"

#include <filesystem>

#include "common/time/TimeSystem.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"

namespace offerstest {

// Joins the arguments with commas; a type other than bool, int32_t or std::string becomes "?".
// Since any_cast needs the exact type, a float or a string literal held as const char* also gives
// "?". For example, true, 7 and a string "x" give "true,7,x".
std::string ArgsText(const sys::Args& args) {
  std::string text;
  for (const std::any& a : args) {
    if (!text.empty()) text += ",";
    if (const bool* b = std::any_cast<bool>(&a)) text += *b ? "true" : "false";
    else if (const int32_t* i = std::any_cast<int32_t>(&a)) text += std::to_string(*i);
    else if (const std::string* s = std::any_cast<std::string>(&a)) text += *s;
    else text += "?";
  }
  return text;
}

// OFFERS_RECORDING_PANEL only declares the destructor, so each panel added in the header needs its
// definition in this list to link.
StarPanel::~StarPanel() = default;
EndlessPanel::~EndlessPanel() = default;
DailyPanel::~DailyPanel() = default;
MergePanel::~MergePanel() = default;
PiggyPanel::~PiggyPanel() = default;
LimitedPanel::~LimitedPanel() = default;
DiamondShortPanel::~DiamondShortPanel() = default;
AllShortPanel::~AllShortPanel() = default;
TipPanel::~TipPanel() = default;
SkinListPanel::~SkinListPanel() = default;

void OffersTest::SetUp() {
  SaveModelTest::SetUp();
  // The device clock, as the simulated one moves it; the trusted clock's checks are its own tests'.
  TimeSystem::ForbidCheck(true);
  for (GiftType t : {GiftType::gift_Saving, GiftType::Gift_Limitedtime, GiftType::gift_Endless, GiftType::ShinMergeGift})
    SetTime(t, 100, 50);
  SetPiggy(1.0f, 1000);
  // Runs when a scope is built, not here, so each start makes new doubles and reassigns tip,
  // skinList, cloud, missions and limitation; pointers copied from them before a restart refer to
  // the old objects.
  moreServices = [this](savetest::SaveScope& s) {
    // Registers the recorder Rec under its base type Base. The template arguments cannot be
    // deduced from an empty parameter list, hence the explicit operator() calls below.
    auto panel = [&]<class Base, class Rec>() { s.Register<Base>(std::make_shared<Rec>(&panels)).template As<Vosk::IExecutor>(); };
    panel.template operator()<SailingStarGiftExecutor, StarPanel>();
    panel.template operator()<EndlessGiftExecutor, EndlessPanel>();
    panel.template operator()<DailyGiftExecutor, DailyPanel>();
    panel.template operator()<SkinMergeGiftExecutor, MergePanel>();
    panel.template operator()<SavingGiftExecutor, PiggyPanel>();
    panel.template operator()<TimeLimitatedGiftExecutor, LimitedPanel>();
    panel.template operator()<NotEnoughDiamondExecutor, DiamondShortPanel>();
    panel.template operator()<AllNotEnoughUIExecutor, AllShortPanel>();
    tip = std::make_shared<TipPanel>(&panels);
    s.Register<DisposableGiftTipExecutor>(tip).As<Vosk::IExecutor>();
    skinList = std::make_shared<SkinListPanel>(&panels);
    s.Register<MaroviaSkinUIExecutor>(skinList).As<Vosk::IExecutor>();
    s.Register(std::make_shared<MaroviaSkinManager>()).As<Vosk::IExecutor>();
    cloud = std::make_shared<RemoteGameSavingManager>();
    s.Register(cloud).As<Vosk::IExecutor>();
    missions = std::make_shared<MissionManager>();
    s.Register(missions).As<Vosk::IExecutor>();
    limitation = std::make_shared<GiftLimitationManager>();
    s.Register(limitation).As<Vosk::IExecutor, Vosk::IUpdate>();
  };
}

void OffersTest::TearDown() {
  // The flag sits on a singleton that outlives the test, so it is lowered again for the next one.
  MaroviaManager::I().LoadReady = false;
  SaveModelTest::TearDown();
}

GiftManager& OffersTest::Start() {
  Boot();
  // The index counts into the previous scope's HUD messages; keeping it would skip the first
  // messages of the new one.
  hudSeen_ = 0;
  Model().PropertySaveData->Lv = level;
  auto& a = *scope->assets;
  a.Offers()._giftTimeConfigs.Clear();
  // Each row is copied into a new shared object, so a later SetTime() does not alter the running
  // game.
  for (const auto& [t, row] : times) a.Offers()._giftTimeConfigs.Set(t, std::make_shared<const GiftTimeConfig>(row));
  a.Offers().GiftLimitationConfigs.Clear();
  for (const auto& [t, row] : limits) a.Offers().GiftLimitationConfigs.Set(t, std::make_shared<const GiftLimitationConfig>(row));
  a.Offers().piggyBankConfig.clear();
  for (const auto& row : piggy) a.Offers().piggyBankConfig.push_back(std::make_shared<const PiggyBankConfig>(row));
  a.Offers().gift_limitedtime.Clear();
  for (const auto& row : stars) a.Offers().gift_limitedtime.Set(row.PurchaseId(), std::make_shared<const SelectableConfig>(row));
  a.Offers().gift_endless.clear();
  for (const auto& row : endless) a.Offers().gift_endless.push_back(std::make_shared<const EndlessGiftConfig>(row));
  MaroviaManager::I().LoadReady = true;
  sys::Singleton<GiftManager>::Replace(std::make_shared<GiftManager>());
  Gifts().InitManager(scope.get());
  // Discards what initialisation sent, so a test sees only messages caused by its own steps.
  TakeHud();
  TakePanels();
  return Gifts();
}

void OffersTest::SetLevel(int32_t lv) {
  level = lv;
  // The guards allow a call before the first Start(), when only the stored level is set;
  // afterwards the live record changes too.
  if (scope && scope->model && scope->model->PropertySaveData) Model().PropertySaveData->Lv = lv;
}

void OffersTest::Own(MaroviaCommon::MaroviaSkinType skin) { Model().MaroviaSkinSaveData->OwnSkins.push_back(skin); }

void OffersTest::Tick(double seconds, float frame) {
  // The clock moves before each update, so the manager sees the new time. Only whole frames run:
  // Tick(0.6) with 0.25 frames makes three and advances 0.75 seconds.
  for (double t = 0.0; t < seconds - 1e-9; t += frame) {
    sys::Clock::AdvanceSeconds(frame);
    Gifts().OnUpdate(frame);
  }
}

void OffersTest::Wait(double seconds) { sys::Clock::AdvanceSeconds(seconds); }
sys::DateTime OffersTest::Now() { return TimeSystem::GetLocalTime(); }

void OffersTest::SetTime(GiftType type, int32_t limited, int32_t cd) {
  GiftTimeConfig row;
  row.Type = type;
  row.LimitedTime = limited;
  row.CDTime = cd;
  times.Set(type, row);
}

void OffersTest::SetLimitation(GiftType type, int32_t lv, int32_t task, std::vector<GiftLimitationInfo> tiers) {
  GiftLimitationConfig row;
  row.Type = type;
  row.Level = lv;
  row.Task = task;
  row.Infos = std::move(tiers);
  limits.Set(type, row);
}

void OffersTest::SetPiggy(float proportion, int32_t cap) {
  PiggyBankConfig row;
  row.Proportion = proportion;
  row.GoodsValue2 = cap;
  // Replaces the whole list, leaving a single piggy bank row.
  piggy = {row};
}

std::vector<int32_t> OffersTest::TakeHud() {
  std::vector<int32_t> out;
  const auto& all = scope->hud->messages;
  // Reads on from the stored index without removing anything: with three messages already taken
  // and five in the list, it returns the last two.
  for (size_t i = hudSeen_; i < all.size(); ++i) out.push_back(static_cast<int32_t>(all[i]));
  hudSeen_ = all.size();
  return out;
}

bool OffersTest::HudGot(MainPanelMsg msg) const { return scope->hud->Received(msg); }

PanelCalls OffersTest::TakePanels() {
  PanelCalls out;
  // Swapping empties the log in place, so the recorders' pointers to it stay valid.
  out.swap(panels);
  return out;
}

bool OffersTest::FileExists(const char* key) const { return std::filesystem::exists(FileOf(key)); }

}  // namespace offerstest
