// The sailing events the collection book records: the first meeting of a special event and the
// first find of a lost item.
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "events/EventManager.h"
#include "framework/scope/ILifeScope.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "data/assets/CollectionTables.h"

namespace Marovia {

namespace {

// Gives null when the scope, the save model or its event record is absent, and the callers then
// record nothing.
VisitorEventSaveData* EventRecord(Vosk::ILifeScope* scope) {
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  return save ? save->VisitorEventSaveData.get() : nullptr;
}

}  // namespace

// The presence of the key is the mark and the stored value is always true. A repeat of the same
// type returns before the book is told and before the save.
void EventManager::AddSailingEvent(SailingEventType tempType) {
  if (tempType == SailingEventType::None) return;
  VisitorEventSaveData* record = EventRecord(ThisScope());
  if (!record) return;
  // The dictionary is made on the first entry, so other readers of the save must expect it to be
  // null until then.
  if (!record->SailingEventDic) record->SailingEventDic = std::make_shared<sys::Dictionary<SailingEventType, bool>>();
  if (record->SailingEventDic->ContainsKey(tempType)) return;
  record->SailingEventDic->Set(tempType, true);
  // ThisScope() needs no null test here, because a null scope gives no record and has already
  // returned.
  if (auto* book = ThisScope()->Get<EventCollectionManager>(false)) book->OnUnlockedNewEvent(tempType);
  SaveData();
}

void EventManager::AddFindGoodsEvent(SailingEventType tempType) {
  if (tempType == SailingEventType::None) return;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const EventControlGroup* group = assets ? assets->Collections().EventDetailGroupDic.Find(tempType) : nullptr;
  // A type with no row in the group table is turned away just like one of another group. This
  // check comes before the save is touched, so a rejected type leaves no empty dictionary behind.
  if (!group || *group != EventControlGroup::FindTreasure) return;
  VisitorEventSaveData* record = EventRecord(ThisScope());
  if (!record) return;
  if (!record->FindGoodsDic) record->FindGoodsDic = std::make_shared<sys::Dictionary<SailingEventType, bool>>();
  if (record->FindGoodsDic->ContainsKey(tempType)) return;
  record->FindGoodsDic->Set(tempType, true);
  if (auto* book = ThisScope()->Get<FindGoodsCollectionManager>(false)) book->OnUnlockedNewFindGoods(tempType);
  SaveData();
}

}  // namespace Marovia
