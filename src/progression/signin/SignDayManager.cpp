#include "progression/signin/SignDayManager.h"

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

SignDayManager::~SignDayManager() = default;

bool SignDayManager::IsNeedAutoPopUI() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SignDaySaveData) return false;
  return save->SignDaySaveData->LastSignTime.Date() != sys::DateTime::Today();
}

bool SignDayManager::IsArriveLimitLv() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (!save || !assets) return false;
  for (const auto& [level, row] : assets->GetMaroviaLvInfos()) {
    (void)level;
    if (row && row->signinUnlock) return save->GetLv() >= row->Level;
  }
  return false;
}

}  // namespace Marovia
