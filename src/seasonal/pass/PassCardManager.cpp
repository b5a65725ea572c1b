#include "seasonal/pass/PassCardManager.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/state/MaroviaManager.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

PassCardManager::~PassCardManager() = default;

void PassCardManager::ShowPassCardPanel() {}

void PassCardManager::OnUserBuyPassCardSucceed(PassCardType type) {
  MaroviaSaveModel* saveModel = MaroviaManager::I().SaveModel;
  if (type == PassCardType::Normal || !saveModel || !saveModel->PropertySaveData) return;
  if (type == PassCardType::SVipCard) saveModel->PropertySaveData->isSVip = true;
  else saveModel->PropertySaveData->isVip = true;
  saveModel->SaveProperty();
}

bool PassCardManager::GetEnterState() {
  const MaroviaSaveModel* saveModel = MaroviaManager::I().SaveModel;
  if (!saveModel || !saveModel->SailingSaveData || !saveModel->PropertySaveData) return false;
  if (saveModel->SailingSaveData->CompleteSailCount < EnterSailCount || saveModel->GetLv() < EnterLevel) return false;
  GiftManager::I().AddGift(GiftType::gift_Pass);
  return true;
}

}  // namespace Marovia
