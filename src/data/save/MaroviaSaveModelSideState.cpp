// What the save model keeps beside itself, by its address: the visitors parked this start and the
// subscription that tells the player when saving fails; and the check of a stored record that
// holds none of its members.
#include <set>
#include <unordered_map>

#include "data/save/MaroviaSaveModelIo.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageBackground.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {

struct ModelSide {
  std::set<int32_t> parked;
  sys::Subscription savingNotice;
};

struct ModelSideTable {
  std::unordered_map<const MaroviaSaveModel*, ModelSide> models;
};

ModelSide& SideOf(const MaroviaSaveModel& model) { return sys::Singleton<ModelSideTable>::I().models[&model]; }

}  // namespace

void ParkVisitor(MaroviaSaveModel& model, int32_t id) { SideOf(model).parked.insert(id); }

bool IsParkedVisitor(const MaroviaSaveModel& model, int32_t id) {
  if (!sys::Singleton<ModelSideTable>::Exists()) return false;
  auto& models = sys::Singleton<ModelSideTable>::I().models;
  auto it = models.find(&model);
  return it != models.end() && it->second.parked.count(id) > 0;
}

void ForgetModelSideState(const MaroviaSaveModel& model) {
  if (sys::Singleton<ModelSideTable>::Exists()) sys::Singleton<ModelSideTable>::I().models.erase(&model);
}

void WatchSaving(MaroviaSaveModel& model, Vosk::StorageSystem& storage) {
  // The player hears once that saving fails (a full or read-only disk) and once that it works
  // again; what changed meanwhile waits, queued, and is not lost.
  MaroviaSaveModel* self = &model;
  SideOf(model).savingNotice = Vosk::OnSavingWorksChanged(storage, [self](bool works) { self->RaiseSavingWorks(works); });
}

bool StoredLacksEveryMember(const std::string& key, const std::vector<std::string>& members) {
  std::optional<std::string> text;
  try {
    text = Vosk::FileUtils::ReadData(key, RecordMode(), Vosk::EEncrypt::None);
  } catch (const std::exception&) {
    return false;
  }
  if (!text) return false;
  const sys::Json json = sys::TryParseJson(*text);
  if (json.is_discarded() || !json.is_object()) return false;
  for (const std::string& name : members)
    if (json.contains(name)) return false;
  return true;
}

}  // namespace Marovia
