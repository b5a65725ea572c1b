// The whole-save map's entries: the services' records and the analytics and advert preferences.
// Listed apart from the others so that the record types' readers and writers do not all
// compile in one unit.
#include "online/cloudsave/CloudSaveMap.h"
#include "store/offers/StoreIAPManager.h"

namespace Marovia {

using namespace cloudmap;

// Adds the entries whose records belong to separate managers. Each CloudRecord carries a pair of
// functions: the first fetches the current record, the second puts a restored one in its place.
// Managers looked up with Find may be absent; the fetch then yields null and the restore does
// nothing.
void RemoteGameSavingManager::AppendServicesEntries(std::vector<Entry>& v) {
  using K = CloudEntryKind;
  using I = CloudEntryInclude;
  v.push_back(CloudRecord<NotificationSaveData>(
      NotificationSaveData::SaveKey,
      [](CloudSaver& m) {
        auto* n = m.Find<NotificationManager>();
        return n ? n->Data() : nullptr;
      },
      [](CloudSaver& m, std::shared_ptr<NotificationSaveData> r) {
        // SetData also writes the record to storage, so no save call follows here, unlike in the
        // store and track entries below.
        if (auto* n = m.Find<NotificationManager>()) n->SetData(std::move(r));
      }));
  v.push_back(CloudRecord<OfflineIAPData>(
      "OfflineIAPSaveData", [](CloudSaver&) { return OfflineIAPManager::I().OfflineIAPData_; },
      [](CloudSaver&, std::shared_ptr<OfflineIAPData> r) {
        // The record is replaced before SaveData runs, so that the restored record is the one
        // saved and not the old one.
        OfflineIAPManager::I().OfflineIAPData_ = std::move(r);
        OfflineIAPManager::I().SaveData();
      }));
  v.push_back(CloudRecord<::Marovia::StoreRecordData>(
      "StoreRecordDataPath", [](CloudSaver& m) { auto* s = m.Find<StoreManager>(); return s ? s->StoreRecordData : nullptr; },
      [](CloudSaver& m, std::shared_ptr<::Marovia::StoreRecordData> r) {
        if (auto* s = m.Find<StoreManager>()) {
          // The pointer itself is replaced, so code that still holds the earlier record no longer
          // sees the manager's data.
          s->StoreRecordData = std::move(r);
          s->SaveData();
        }
      }));
  // The only preference in this list under the PrefNotEmpty rule; the others use PrefPresent.
  v.push_back(CloudPref("ABTestInfoSaveKey", K::PrefText, I::PrefNotEmpty));
  v.push_back(CloudPref("USDREVENUE", K::PrefText, I::PrefPresent));
  // The kind fixes how the value is held: text, whole number or float. It has to match the type
  // under which the game stores the key.
  v.push_back(CloudPref("first_channel", K::PrefInt, I::PrefPresent));
  v.push_back(CloudPref("first_ad_game_time", K::PrefInt, I::PrefPresent));
  v.push_back(CloudPref("MaroviaLevelUpTrackKey", K::PrefInt, I::PrefPresent));
  v.push_back(CloudPref("sum_video", K::PrefInt, I::PrefPresent));
  v.push_back(CloudPref("sum_money", K::PrefFloat, I::PrefPresent));
  v.push_back(CloudPref("PlayerAdjustADRevenue", K::PrefInt, I::PrefPresent));
  v.push_back(CloudPref(UserManager::GameTimerKey, K::PrefFloat, I::PrefPresent));
  v.push_back(CloudRecord<::Marovia::TrackSaveData>(
      "TrackSaveDataPath", [](CloudSaver& m) { auto* t = m.Find<TrackManager>(); return t ? t->Data() : nullptr; },
      [](CloudSaver& m, std::shared_ptr<::Marovia::TrackSaveData> r) {
        if (auto* t = m.Find<TrackManager>()) {
          // Here setting and saving are two steps, and the order matters as it does for the
          // offline purchases.
          t->SetData(std::move(r));
          t->SaveData();
        }
      }));
  v.push_back(CLOUD_SAVE_MODEL_RECORD("GuestLotterySaveDataPath", GuestLotterySaveData, GuestLotterySaveData,
                                      SaveGuestLotteryData));
  v.push_back(CloudRecord<::Marovia::HalloweenSaveData>(
      HalloweenModelManager::HalloweenSaveDataPath,
      [](CloudSaver& m) {
        auto* h = m.Find<HalloweenModelManager>();
        // Fetching goes through SharedSaveData and restoring through ReplaceSaveData, so this
        // entry does not touch the manager's member directly.
        return h ? h->SharedSaveData() : nullptr;
      },
      [](CloudSaver& m, std::shared_ptr<::Marovia::HalloweenSaveData> r) {
        if (auto* h = m.Find<HalloweenModelManager>()) {
          h->ReplaceSaveData(std::move(r));
          h->SaveData();
        }
      }));
  v.push_back(CloudRecord<ChristmasActivitySaveData>(
      ChristmasActivitySaveData::SaveKey,
      [](CloudSaver& m) -> std::shared_ptr<ChristmasActivitySaveData> {
        auto* c = m.Find<ChristmasActivityManager>();
        // This manager keeps its record as a plain object, so the fetch wraps a copy in a new
        // shared pointer. Changes to that copy do not reach the manager.
        return c ? std::make_shared<ChristmasActivitySaveData>(c->ChristmasActivityData()) : nullptr;
      },
      [](CloudSaver& m, std::shared_ptr<ChristmasActivitySaveData> r) {
        if (auto* c = m.Find<ChristmasActivityManager>()) {
          // The restored values are assigned into the manager's own object, which stays at the
          // same address, so references to it remain valid. The record must not be null here,
          // because it is dereferenced.
          c->ChristmasActivityData() = *r;
          c->SaveData();
        }
      }));
  // The paid orders travel with the goods they granted. A restored record is merged into this
  // device's: the orders granted here or there are never granted again, the waiting ones of
  // either still wait.
  v.push_back(CloudRecord<PurchaseLedgerData>(
      PurchaseLedger::SavePath,
      [](CloudSaver&) { return std::make_shared<PurchaseLedgerData>(StoreIAPManager::I().Ledger().Data()); },
      [](CloudSaver&, std::shared_ptr<PurchaseLedgerData> r) { StoreIAPManager::I().Ledger().MergeRestored(*r); }));
}

}  // namespace Marovia
