/*
 * Describes the whole save as a table of entries, each tying a map key to a way of turning its
 * value into text and back. CloudRecord closes over a getter and a setter and makes the build and
 * parse functions from them; the two macros supply those for the save model's and the gift
 * manager's fields. Preference and nested entries carry no functions, so the manager handles them
 * by kind. Reading back takes two steps: parse only converts and hands over a write, and the write
 * changes the game when it is run later.
 */
#pragma once
// The whole-save map's entries, shared by the sources that list them (RemoteGameSavingMap*.cpp):
// an entry per record or preference, in table order, with the build and parse of its text.
// Only the cloud save's own sources include this.
#include <utility>

#include "online/cloudsave/RemoteGameSavingManager.h"

#include "backend/core/FirebaseAccount.h"
#include "common/bridges/BriselLogin.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/events/LNotificationCenter.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "common/records/SavedRecords.h"
#include "common/time/TimeSystem.h"
#include "common/timers/LTimer.h"
#include "common/utils/Utils.h"
#include "data/profile/UserManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/json/JsonUtils.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/notification/NotificationManager.h"
#include "online/track/TrackManager.h"
#include "online/track/TrackVocabulary.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/NumberFormat.h"
#include "runtime/text/NumberParse.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreManager.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "utility/dispatch/MainThreadDispatch.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace Marovia {

using CloudSaver = RemoteGameSavingManager;

// The kind selects the branch in AddAllValue and in ParsingValues, so a new kind needs a case in
// both switches. Nested values are maps of record texts; the three Pref kinds use the entry's key
// as the preference key.
enum class CloudEntryKind { Record, Nested, PrefInt, PrefFloat, PrefText, Ignored };
// Decides what happens to a value the device does not hold. Always still writes something, a
// record's defaults or an integer 0; the others leave the key out, so a restore from that map does
// not touch it.
enum class CloudEntryInclude { Always, RecordStored, PrefPresent, PrefNotEmpty };

// One row of the table. The key names the value in the map, and for a RecordStored entry it is
// also the storage key that is tested.
struct RemoteGameSavingManager::Entry {
  std::string key;
  CloudEntryKind kind = CloudEntryKind::Record;
  CloudEntryInclude include = CloudEntryInclude::Always;
  // Record entries: the owner's record as JSON text.
  std::function<std::string(CloudSaver&)> build;
  // Record entries: the write of a parsed value; empty when the value does not read as the record.
  std::function<std::function<void()>(CloudSaver&, const std::string&)> parse;
};

// Returns null when there is no scope, so callers test the result before using it.
template <class T>
T* RemoteGameSavingManager::Find() const {
  Vosk::ILifeScope* scope = ThisScope();
  return scope ? scope->Get<T>(true) : nullptr;
}

namespace cloudmap {

// The getter and setter are copied into the entry's functions, because the table outlives the call
// that builds it. The getter may return null; the setter gets a record that was read successfully.
template <class T>
CloudSaver::Entry CloudRecord(const char* key, std::function<std::shared_ptr<T>(CloudSaver&)> get,
                     std::function<void(CloudSaver&, std::shared_ptr<T>)> put,
                     CloudEntryInclude include = CloudEntryInclude::Always) {
  CloudSaver::Entry e;
  e.key = key;
  e.include = include;
  // A missing record is written as its defaults, so the map always reads back whole.
  e.build = [get](CloudSaver& m) {
    // Example: with no record in memory the text is that of a default-constructed T, so T needs a
    // default constructor.
    std::shared_ptr<T> record = get(m);
    return record ? Vosk::JsonUtils::ToJson(*record) : Vosk::JsonUtils::ToJson(T{});
  };
  e.parse = [put](CloudSaver& m, const std::string& value) -> std::function<void()> {
    // Only reads the text. ParsingValues can therefore check each value of a map before the first
    // record is replaced.
    std::shared_ptr<T> record = Vosk::JsonUtils::ToObject<std::shared_ptr<T>>(value);
    // An empty function is the failure signal; ParsingValues then drops the whole map.
    if (!record) return {};
    // The manager is captured by reference, so the write must run while it is alive. ApplyMap does
    // so within the same call.
    return [&m, put, record] { put(m, record); };
  };
  return e;
}

// Leaves build and parse empty: calling either on such an entry would throw.
inline CloudSaver::Entry CloudPref(const char* key, CloudEntryKind kind, CloudEntryInclude include) {
  CloudSaver::Entry e;
  e.key = key;
  e.kind = kind;
  e.include = include;
  return e;
}

// For a kind that takes no inclusion test. With Nested, BuildNestedMap chooses the records by this
// key.
inline CloudSaver::Entry CloudSpecial(const char* key, CloudEntryKind kind) { return CloudPref(key, kind, CloudEntryInclude::Always); }

}  // namespace cloudmap

// The save model's own records: the field that holds it and the operation that writes it.
#define CLOUD_SAVE_MODEL_RECORD(key, Type, field, save)                                                        \
  cloudmap::CloudRecord<::Marovia::Type>(                                                                               \
      key, [](CloudSaver& m) { auto* s = m.Find<MaroviaSaveModel>(); return s ? s->field : nullptr; },                 \
      [](CloudSaver& m, std::shared_ptr<::Marovia::Type> r) {                                                          \
        if (auto* s = m.Find<MaroviaSaveModel>()) {                                                           \
          s->field = std::move(r);                                                                            \
          s->save();                                                                                          \
        }                                                                                                     \
      })

// The offers' records, reached through their singleton.
#define CLOUD_GIFT_RECORD(key, Type, field, save, include)                                                   \
  cloudmap::CloudRecord<::Marovia::Type>(                                                                               \
      key, [](CloudSaver&) { return GiftManager::I().field; },                                                         \
      [](CloudSaver&, std::shared_ptr<::Marovia::Type> r) {                                                            \
        GiftManager::I().field = std::move(r);                                                                \
        GiftManager::I().save();                                                                              \
      },                                                                                                      \
      include)

}  // namespace Marovia
