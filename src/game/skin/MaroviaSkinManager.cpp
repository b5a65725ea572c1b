/*
 * Decides what the player may do with each ship skin and applies the result to the save model's
 * skin record. Queries read ownership, worn skin, level and, for Halloween2024, the activity
 * state. AddSkin and ChangeSkin go through PutOn, which updates the record, music and hull, and
 * then save. The Start methods offer a skin as a gift once the ship is above level 9 and the skin
 * isn't owned.
 */
#include "game/skin/MaroviaSkinManager.h"

#include <algorithm>

#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/GiftManager.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

using S = MaroviaCommon::MaroviaSkinType;

MaroviaSkinManager::~MaroviaSkinManager() = default;

void MaroviaSkinManager::OnInit() {
  auto* scope = ThisScope();
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  track_ = IAnalytics::In(scope, false);
  halloween_ = scope->Get<HalloweenModelManager>(false);
}

// Fetched on each call instead of cached, so a record replaced in the save model is picked up.
// Callers must handle null.
MaroviaSkinSaveData* MaroviaSkinManager::_skinData() const {
  return saveModel_ ? saveModel_->MaroviaSkinSaveData.get() : nullptr;
}

// Falls back to 1 without a save model, which keeps the checks for a level above 9 closed.
int32_t MaroviaSkinManager::Level() const { return saveModel_ ? saveModel_->GetLv() : 1; }

bool MaroviaSkinManager::IsOwn(SkinType type) const {
  const MaroviaSkinSaveData* data = _skinData();
  return data && std::find(data->OwnSkins.begin(), data->OwnSkins.end(), type) != data->OwnSkins.end();
}

// The order of the checks matters: an owned skin at level 5 gives Use, because ownership is tested
// before level. An unowned Frog gives Lock at level 9 and Acquire at level 10.
MaroviaSkinStatus MaroviaSkinManager::QueryStatus(const MaroviaSkinConfig& config) const {
  const MaroviaSkinSaveData* data = _skinData();
  if (config.Id == S::Lock) return MaroviaSkinStatus::Lock;
  if (data && data->CurSkin == config.Id) return MaroviaSkinStatus::InUse;
  if (IsOwn(config.Id)) return MaroviaSkinStatus::Use;
  if (Level() <= 9) return MaroviaSkinStatus::Lock;
  if (config.Id != S::Halloween2024) return MaroviaSkinStatus::Acquire;
  // Without the Halloween manager the activity counts as not open.
  switch (halloween_ ? halloween_->State() : ActivityState::HalloweenSwitchNotOpen) {
    case ActivityState::HalloweenSwitchNotOpen: return MaroviaSkinStatus::ActivityNotOpen;
    case ActivityState::JoinEnd:
    case ActivityState::NotJoinEnd: return MaroviaSkinStatus::ActivityEnd;
    default: return MaroviaSkinStatus::Acquire;
  }
}

bool MaroviaSkinManager::IsShowShipLvUp() const {
  const MaroviaSkinSaveData* data = _skinData();
  return data && data->CurSkin == S::Original && Level() < 11;
}

void MaroviaSkinManager::PutOn(SkinType type) {
  // The record changes first because MaroviaSkin takes the skin to show from CurSkin. Nothing is
  // saved here; the callers do that.
  if (MaroviaSkinSaveData* data = _skinData()) data->CurSkin = type;
  MaroviaManager::I().HandleBGM();
  ShipAndWharfManager::I().SetShipSkin();
}

void MaroviaSkinManager::AddSkin(SkinType type, MaroviaCommon::PropertyType propertyType,
                                 MaroviaCommon::AddPropertyType addType, bool isMergeGift) {
  MaroviaSkinSaveData* data = _skinData();
  // A skin already owned stops here, so a repeated grant adds no duplicate, tracks nothing and
  // leaves the worn skin alone.
  if (!data || IsOwn(type)) return;
  data->OwnSkins.push_back(type);
  // A merge gift only adds ownership, and CurSkin stays as it was.
  if (!isMergeGift) PutOn(type);
  if (type == S::Xmas || type == S::Hallowmas || type == S::Frog) GiftManager::I().SetExteralGiftState(GiftType::ShinMergeGift);
  if (track_) track_->ResGet(propertyType, addType, 1, std::string());
  SaveData();
}

void MaroviaSkinManager::ChangeSkin(SkinType type) {
  PutOn(type);
  SaveData();
}

void MaroviaSkinManager::SaveData() {
  if (saveModel_) saveModel_->SaveMaroviaSkinData();
}

// Halloween2024 isn't among the required skins.
bool MaroviaSkinManager::IsTakeTurnSkinStart() const {
  return IsOwn(S::Hallowmas) && IsOwn(S::Frog) && IsOwn(S::Xmas) && IsOwn(S::BreakIce);
}

void MaroviaSkinManager::StartAuroraSkin() {
  if (Level() > 9 && !IsOwn(S::BreakIce)) GiftManager::I().AddGift(GiftType::Aurora_Skin);
}

void MaroviaSkinManager::StartSkinGift(SkinType skin, GiftType gift) {
  if (Level() > 9 && !IsOwn(skin)) GiftManager::I().AddSkinGift(gift);
}

void MaroviaSkinManager::StartHallowmas() { StartSkinGift(S::Hallowmas, GiftType::Hallowmas_Skin); }
void MaroviaSkinManager::StartFrog() { StartSkinGift(S::Frog, GiftType::Frog_Skin); }
void MaroviaSkinManager::StartChristmas() { StartSkinGift(S::Xmas, GiftType::Christmas_Skin); }

}  // namespace Marovia
