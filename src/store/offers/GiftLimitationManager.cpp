/*
 * Decides whether a shortage may open a resource offer. OnInit looks the collaborators up in the
 * scope and keeps plain pointers to them; GetGiftLimitationConform tests the offer's row against
 * mission and level, then hands over to GiftManager, which holds the window. The answer is read
 * back from GiftManager after the start call, so it tells what really runs.
 */
#include "store/offers/GiftLimitationManager.h"

#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/core/Exceptions.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

GiftLimitationManager::~GiftLimitationManager() = default;

void GiftLimitationManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  // Without a scope the pointers stay null, and GetGiftLimitationConform then refuses every offer
  // for want of a table.
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  assets_ = scope->Get<AssetsManager>(false);
  user_ = scope->Get<UserManager>(false);
  missions_ = scope->Get<MissionManager>(false);
  storage_ = scope->Get<Vosk::StorageSystem>(true);
}

bool GiftLimitationManager::GetGiftLimitationConform(GiftType type) {
  const ConfigRow<GiftLimitationConfig>* found = assets_ ? assets_->Offers().GiftLimitationConfigs.Find(type) : nullptr;
  const GiftLimitationConfig* row = found ? found->get() : nullptr;
  if (!row) {
    engine::Debug::LogError("The gift limitation table has no row " + std::to_string(static_cast<int32_t>(type)) +
                            "; that offer stays closed");
    return false;
  }
  // A Task or Level below 1 sets no condition: with Task 0 and Level 12, level 11 is refused and
  // level 12 passes. A missing manager counts as a condition not met.
  if (row->Task >= 1 && !(missions_ && missions_->IsMissionComplete(row->Task))) return false;
  if (row->Level >= 1 && !(saveModel_ && saveModel_->PropertySaveData && saveModel_->GetLv() >= row->Level)) return false;
  GiftManager& gifts = GiftManager::I();
  switch (type) {
    case GiftType::gift_DiamondTimelimited:
    case GiftType::gift_EmpTimelimited:
      // The start call comes before the query, so asking can itself open the offer; don't use this
      // method as a plain check.
      gifts.StartResGiftLimitedData(type);
      return gifts.IsStartResTimeLimitatedData(type);
    case GiftType::gift_CoinDisposable:
      gifts.StartDisposableData(type);
      return gifts.IsStartResDisposableData(type);
    default:
      return false;
  }
}

void GiftLimitationManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady) return;
  timer += deltaTime;
  if (timer >= 60.0f) timer = 0.0f;
}

void GiftLimitationManager::Invoke(int32_t, const sys::Args&) { throw sys::NotImplementedException(); }

std::any GiftLimitationManager::InvokeReturn(int32_t, std::any, const sys::Args&) {
  throw sys::NotImplementedException();
}

}  // namespace Marovia
